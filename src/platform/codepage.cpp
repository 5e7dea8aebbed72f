#include "platform/codepage.h"

#include <bit>

namespace lettrova {

namespace {

constexpr unsigned char ContinuationMark = 0x80;
constexpr unsigned char ContinuationBits = 0x3F;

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
    if (constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF"; utf8.starts_with(ByteOrderMark))
        utf8.remove_prefix(ByteOrderMark.size());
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

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    for (char character : text) {
        const auto code = static_cast<unsigned char>(character);
        AppendUtf8(utf8, code < 0x80 ? code : CodePage437[code]);
    }
    return utf8;
}

}  // namespace lettrova
