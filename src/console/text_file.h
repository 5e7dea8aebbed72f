// Text files: read with CR LF, LF or CR line ends, written with CR LF.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace lettrova {

inline constexpr std::string_view LineEnd = "\r\n";

// Reads a file line by line. A line keeps its first 255 characters, and a Ctrl-Z that ends the
// file is not text. No failure stops the program.
class TextReader {
public:
    explicit TextReader(std::string_view path);

    // False, with `line` empty, at the end of the file or after an error.
    bool ReadLine(std::string& line);

    // The same for the next blank-separated word, however long its line is.
    bool ReadWord(std::string& word);

    bool AtEnd();

    // Why the file could not be opened or read; None at a plain end of file.
    DosError Error() const { return error_; }

private:
    bool Fill();

    File file_;
    DosError error_ = DosError::None;
    std::uint64_t offset_ = 0;  // of the next block
    std::string block_;
    std::size_t next_ = 0;  // in the block
};

DosError ReadTextLines(std::string_view path, std::vector<std::string>& lines);

// Replaces the file in one step.
DosError WriteTextLines(std::string_view path, std::span<const std::string> lines);

// 0 for a file that cannot be opened.
std::int32_t CountWordsInFile(std::string_view path);

}  // namespace lettrova
