/*
 * Reads text files block by block and hands them out as lines or words. ReadLine and ReadWord take
 * characters from block_ at next_, and AtEnd calls Fill when the block is used up. The first error
 * stays in error_ and ends all further reading, so callers ask for Error after the loop to tell a
 * failure from the end of the file.
 */
#include "console/text_file.h"

#include <algorithm>

#include "console/text.h"

namespace lettrova {

namespace {

constexpr std::size_t BlockSize = 8192;
constexpr char EndOfFileMark = '\x1A';

}  // namespace

TextReader::TextReader(std::string_view path) {
    error_ = file_.Open(path, OpenMode::Read);
}

bool TextReader::ReadLine(std::string& line) {
    line.clear();
    if (AtEnd())
        return false;

    while (!AtEnd()) {
        const char c = block_[next_++];
        // AtEnd may load the next block here, so a CR and LF divided between two blocks still end
        // one line.
        if (c == '\r' && !AtEnd() && block_[next_] == '\n')
            ++next_;
        if (c == '\r' || c == '\n')
            return true;
        // The rest of a longer line is read and dropped, so that it does not turn up as the next
        // line.
        if (Length(line) < MaxTextLength)
            line += c;
    }
    if (Failed(error_))
        line.clear();
    // A last line without a line end still counts, but not one broken off by an error.
    return !Failed(error_);
}

bool TextReader::ReadWord(std::string& word) {
    word.clear();
    while (!AtEnd()) {
        const char c = block_[next_++];
        const bool separates = c == ' ' || Contains(LineEnd, c);
        if (separates && !word.empty())
            return true;
        if (!separates && Length(word) < MaxTextLength)
            word += c;
    }
    if (Failed(error_))
        word.clear();
    return !word.empty();
}

bool TextReader::AtEnd() {
    return next_ == block_.size() && !Fill();
}

// Reads one byte more than it keeps, to know whether the block's last byte is also the file's.
bool TextReader::Fill() {
    if (Failed(error_))
        return false;

    std::size_t count = 0;
    block_.resize(BlockSize + 1);
    error_ = file_.ReadUpTo(offset_, block_, count);
    block_.resize(Failed(error_) ? 0 : std::min(count, BlockSize));
    // The extra byte is not counted, so the next block begins with it.
    offset_ += block_.size();
    next_ = 0;
    if (count <= BlockSize && block_.ends_with(EndOfFileMark))
        block_.pop_back();
    return !block_.empty();
}

// After an error, `lines` keeps those read before it.
DosError ReadTextLines(std::string_view path, std::vector<std::string>& lines) {
    lines.clear();
    TextReader reader(path);
    for (std::string line; reader.ReadLine(line);)
        lines.push_back(line);
    return reader.Error();
}

DosError WriteTextLines(std::string_view path, std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append(LineEnd);
    return WriteWholeFile(path, text);
}

std::int32_t CountWordsInFile(std::string_view path) {
    std::int32_t words = 0;
    TextReader reader(path);
    for (std::string word; reader.ReadWord(word);)
        ++words;
    return words;
}

}  // namespace lettrova
