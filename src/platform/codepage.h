// Code page 437, the character set of every file and every text in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lettrova {

// What each of the 256 characters looks like on the screen.
inline constexpr std::u32string_view CodePage437 =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(CodePage437.size() == 256);

// ASCII, its control characters included, stands for itself.
constexpr std::optional<char> ToCodePage(char32_t symbol) {
    const std::size_t code = symbol < 0x80 ? symbol : CodePage437.find(symbol);
    if (code == std::u32string_view::npos)
        return std::nullopt;
    return static_cast<char>(code);
}

// One character written as it looks: Glyph(U'║').
consteval char Glyph(char32_t symbol) {
    return ToCodePage(symbol).value();
}

// A text written as it looks: Glyphs(U"┌─┐").
inline std::string Glyphs(std::u32string_view symbols) {
    std::string text;
    for (char32_t symbol : symbols)
        text += ToCodePage(symbol).value_or('?');
    return text;
}

void AppendUtf8(std::string& utf8, char32_t symbol);

// Nothing when the text is not UTF-8 or holds a character that the code page lacks.
std::optional<std::string> FromUtf8(std::string_view utf8);

// A text file as an editor may save it, as UTF-8 without a byte-order mark. UTF-16 ("Unicode") is
// known by its mark or, without one, by the NUL and control bytes that its characters below U+2000
// hold: a quarter of the file at least, with the NULs at every other place; or else by its line
// ends, whole characters "\n\0" or "\0\n" at even places. Each half of a character beyond 16 bits
// becomes U+FFFD, which the code page lacks, and so does an odd last byte. Anything else is taken
// to be UTF-8.
std::string TextFileAsUtf8(std::string contents);

// ASCII control characters are kept as they are.
std::string ToUtf8(std::string_view text);

}  // namespace lettrova
