#include "platform/codepage.h"

#include <bit>

namespace lettrova {

namespace {

constexpr unsigned char ContinuationMark = 0x80;
constexpr unsigned char ContinuationBits = 0x3F;
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr char32_t ReplacementCharacter = 0xFFFD;

// Takes one symbol off the front of a text that is not empty.
std::optional<char32_t> TakeSymbol(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return std::nullopt;

    char32_t symbol = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (utf8.empty() || std::countl_one(static_cast<unsigned char>(utf8.front())) != 1)
            return std::nullopt;
        symbol = symbol << 6 | (utf8.front() & ContinuationBits);
        utf8.remove_prefix(1);
    }
    return symbol;
}

// Where few characters lie below U+2000 (Chinese, Japanese, Korean), the line ends still tell:
// each LF of UTF-16 is a whole character, "\n\0" or "\0\n" at an even place. At least two of
// them, and half of all the file's LF bytes, are asked for, which a stray NUL after a line end of
// an ordinary file never gives.
std::optional<std::endian> Utf16OrderByLineEnds(std::string_view bytes) {
    std::size_t little = 0;
    std::size_t big = 0;
    std::size_t all = 0;
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos;
         at = bytes.find('\n', at + 1)) {
        ++all;
        if (at % 2 == 0 && at + 1 < bytes.size() && bytes[at + 1] == '\0')
            ++little;
        if (at % 2 == 1 && bytes[at - 1] == '\0')
            ++big;
    }
    if (little >= 2 && little * 2 >= all)
        return std::endian::little;
    if (big >= 2 && big * 2 >= all)
        return std::endian::big;
    return std::nullopt;
}

// Text holds no NUL byte and no control character but a tab and the line ends. In UTF-16, each
// character below U+2000 (Latin, Greek, Cyrillic, Hebrew, Arabic and more) has a high byte that is
// one: a NUL for ASCII, at odd places when the low byte comes first and at even places otherwise.
// So a quarter of such a file's bytes are NULs or controls even where few of its characters are
// ASCII, and its NULs keep to one side. A stray NUL or a zeroed block is damage to an ordinary
// file.
std::optional<std::endian> Utf16Order(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return std::endian::little;
    if (bytes.starts_with("\xFE\xFF"))
        return std::endian::big;
    std::size_t atEven = 0;
    std::size_t atOdd = 0;
    std::size_t controls = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte == '\0')
            ++(at % 2 == 0 ? atEven : atOdd);
        if (byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r')
            ++controls;
    }
    if (controls * 4 < bytes.size())
        return Utf16OrderByLineEnds(bytes);
    if (atOdd > 3 * atEven)
        return std::endian::little;
    if (atEven > 3 * atOdd)
        return std::endian::big;
    return std::nullopt;
}

std::string Utf16ToUtf8(std::string_view bytes, std::endian order) {
    if (bytes.starts_with(order == std::endian::little ? "\xFF\xFE" : "\xFE\xFF"))
        bytes.remove_prefix(2);
    std::string utf8;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        if (at + 1 == bytes.size()) {
            AppendUtf8(utf8, ReplacementCharacter);
            break;
        }
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        const char32_t unit =
            order == std::endian::little ? second << 8 | first : first << 8 | second;
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        AppendUtf8(utf8, surrogate ? ReplacementCharacter : unit);
    }
    return utf8;
}

}  // namespace

// No symbol of the code page needs more than three bytes.
void AppendUtf8(std::string& utf8, char32_t symbol) {
    const auto append = [&utf8](char32_t bits) { utf8 += static_cast<char>(bits); };
    if (symbol < 0x80)
        return append(symbol);
    if (symbol < 0x800) {
        append(0xC0 | symbol >> 6);
    } else {
        append(0xE0 | symbol >> 12);
        append(ContinuationMark | (symbol >> 6 & ContinuationBits));
    }
    append(ContinuationMark | (symbol & ContinuationBits));
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
    if (utf8.starts_with(Utf8Mark))
        utf8.remove_prefix(Utf8Mark.size());
    std::string text;
    while (!utf8.empty()) {
        const std::optional<char32_t> symbol = TakeSymbol(utf8);
        const std::optional<char> character = symbol ? ToCodePage(*symbol) : std::nullopt;
        if (!character)
            return std::nullopt;
        text += *character;
    }
    return text;
}

std::string TextFileAsUtf8(std::string contents) {
    if (const std::optional<std::endian> order = Utf16Order(contents))
        return Utf16ToUtf8(contents, *order);
    if (contents.starts_with(Utf8Mark))
        contents.erase(0, Utf8Mark.size());
    return contents;
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    for (char character : text) {
        const auto code = static_cast<unsigned char>(character);
        AppendUtf8(utf8, code < 0x80 ? code : CodePage437[code]);
    }
    return utf8;
}

}  // namespace lettrova
