/*
 * Cuts, pads, splices, searches and converts strings. Callers count positions from 1: IndexOf
 * turns these into string indexes, PositionOf turns search results back, and Count brings widths
 * and lengths into the range 0 to MaxTextLength. Most functions build a new string. The cleaning
 * functions at the end work in place or give views, and the trims are built on those views.
 */
#include "console/text.h"

#include <algorithm>
#include <array>

#include "platform/codepage.h"

namespace lettrova {

namespace {

constexpr std::size_t NotFound = std::string_view::npos;

// A negative count has to become 0 before the cast, which would otherwise make it huge.
std::size_t Count(int count) {
    return static_cast<std::size_t>(std::clamp(count, 0, MaxTextLength));
}

std::size_t IndexOf(int position) {
    return position > 1 ? static_cast<std::size_t>(position) - 1 : 0;
}

int PositionOf(std::size_t index) {
    return index == NotFound ? 0 : static_cast<int>(index) + 1;
}

// Puts `piece` at a position in place of `replaced` characters.
std::string Splice(std::string_view piece, std::string_view text, int position,
                   std::size_t replaced, char fill) {
    const std::size_t index = std::min(IndexOf(position), Count(MaxTextLength));
    std::string result(text);
    // The text must reach the index before replace is called, which throws beyond the end. "X" put
    // at position 5 of "AB" first fills it to four characters and gives "AB  X".
    result.resize(std::max(result.size(), index), fill);
    // Replacing stops at the end of the text but the whole piece goes in, so overwriting can
    // lengthen it: "XYZ" over "AB" at 2 gives "AXYZ".
    result.replace(index, replaced, piece);
    result.resize(Count(Length(result)));
    return result;
}

// Small and Large match place by place. Where the code page has no accented capital, the plain
// letter stands in: é becomes É, but ê becomes E.
constexpr std::array<char, 256> Capitals = [] {
    constexpr std::u32string_view Small = U"üéâäàåçêëèïîìæôöòûùÿáíóúñªº";
    constexpr std::u32string_view Large = U"ÜÉAÄAÅÇEEEIIIÆOÖOUUYAIOUÑAO";
    static_assert(Small.size() == Large.size());

    std::array<char, 256> table{};
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = UpperCaseAscii(static_cast<char>(code));
    for (std::size_t i = 0; i < Small.size(); ++i)
        table[CodePage437.find(Small[i])] = *ToCodePage(Large[i]);
    return table;
}();

}  // namespace

char UpperCaseChar(char c) {
    // Accented letters have codes above 127, which are negative where char is signed, hence the
    // cast before indexing.
    return Capitals[static_cast<unsigned char>(c)];
}

std::string PadRight(std::string_view text, int width, char fill) {
    std::string result(text.substr(0, Count(width)));
    result.resize(Count(width), fill);
    return result;
}

std::string PadLeft(std::string_view text, int width, char fill) {
    const std::size_t kept = std::min(text.size(), Count(width));
    std::string result(Count(width) - kept, fill);
    result += text.substr(text.size() - kept);
    return result;
}

std::string CentreText(std::string_view text, int width, char fill) {
    // An odd blank goes to the right: "AB" at width 5 gives " AB  ". For a text wider than the
    // field the difference is negative and Count makes it 0.
    std::string result(Count((width - Length(text)) / 2), fill);
    result += text;
    result.resize(Count(width), fill);
    return result;
}

std::string BlankString(int count) {
    return PadRight({}, count);
}

std::string RepeatText(std::string_view text, int count) {
    std::string result;
    // Also keeps the division below from dividing by zero.
    if (text.empty())
        return result;
    for (int copies = std::min(count, MaxTextLength / Length(text)); copies > 0; --copies)
        result += text;
    return result;
}

std::string MakeCharRange(char first, char last) {
    const int to = static_cast<unsigned char>(last);
    int code = static_cast<unsigned char>(first);
    const int step = to < code ? -1 : 1;
    std::string result;
    // The code is an int so that it can step past either end: a range up to 255 stops at 256, one
    // down to 0 at -1. As a char it would wrap round.
    for (; code != to + step && Length(result) < MaxTextLength; code += step)
        result += static_cast<char>(code);
    return result;
}

std::string SliceText(std::string_view text, int position, int count) {
    // substr throws when it starts beyond the end, so the index is held at the text's size and the
    // slice is then empty.
    return std::string(text.substr(std::min(IndexOf(position), text.size()), Count(count)));
}

std::string DeleteChars(std::string_view text, int position, int count) {
    std::string result(text);
    result.erase(std::min(IndexOf(position), text.size()), Count(count));
    return result;
}

std::string InsertText(std::string_view piece, std::string_view text, int position, char fill) {
    return Splice(piece, text, position, 0, fill);
}

std::string OverwriteText(std::string_view piece, std::string_view text, int position, char fill) {
    return Splice(piece, text, position, piece.size(), fill);
}

std::string TrimChar(std::string_view text, TextEnd end, char character) {
    while (end != TextEnd::Trailing && text.starts_with(character))
        text.remove_prefix(1);
    while (end != TextEnd::Leading && text.ends_with(character))
        text.remove_suffix(1);
    return std::string(text);
}

int FindTextFrom(std::string_view sought, std::string_view text, int start) {
    return sought.empty() ? 0 : PositionOf(text.find(sought, IndexOf(start)));
}

int FindTextBack(std::string_view sought, std::string_view text, int end) {
    // Cutting the text first means that a match must lie wholly within `end`: "AB" in "ABAB" with
    // end 3 is found at 1, not 3.
    if (end > 0)
        text = text.substr(0, static_cast<std::size_t>(end));
    return sought.empty() ? 0 : PositionOf(text.rfind(sought));
}

int ScanCharSet(std::string_view text, std::string_view set, ScanFor wanted, int start) {
    // Without this, a search for a non-member would stop at the first character looked at.
    if (set.empty())
        return 0;
    return PositionOf(wanted == ScanFor::Member ? text.find_first_of(set, IndexOf(start))
                                                : text.find_first_not_of(set, IndexOf(start)));
}

std::string UpperCaseAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = UpperCaseAscii(c);
    return result;
}

std::string UpperCaseText(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperCaseChar);
    return result;
}

std::string LowerCaseAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
    return result;
}

std::string TranslateChars(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    for (char& c : result) {
        // One test covers two cases: a character not in `from` gives npos, and one without a
        // partner in `to` lies past its end. Both stay as they are.
        if (const std::size_t place = from.find(c); place < to.size())
            c = to[place];
    }
    return result;
}

int CompareTextNoCase(std::string_view a, std::string_view b) {
    // Ranks are unsigned, so accented letters come after the ASCII ones instead of before them.
    const auto rank = [](char c) { return static_cast<unsigned char>(UpperCaseChar(c)); };
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (const int difference = rank(a[i]) - rank(b[i]); difference != 0)
            return difference;
    }
    // When one text begins with the other, the shorter comes first.
    return Length(a) - Length(b);
}

// The view points into the caller's text and must not outlive it.
std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && IsBlankLike(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && IsBlankLike(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view WithoutOuterBlanks(std::string_view text) {
    return WithoutLeadingBlanks(WithoutTrailingBlanks(text));
}

void TrimTrailingBlanks(std::string& text) {
    text.resize(WithoutTrailingBlanks(text).size());
}

void TrimLeadingBlanks(std::string& text) {
    text.erase(0, text.size() - WithoutLeadingBlanks(text).size());
}

void TrimBlanks(std::string& text) {
    TrimTrailingBlanks(text);
    TrimLeadingBlanks(text);
}

void RemoveBlanks(std::string& text) {
    std::erase_if(text, [](char c) { return IsBlankLike(c); });
}

void RemoveControls(std::string& text) {
    std::erase_if(text, [](char c) { return IsControl(c); });
}

void ControlsToBlanks(std::string& text) {
    for (char& c : text)
        c = IsControl(c) ? ' ' : c;
}

void UpperCaseAndBlankControls(std::string& text) {
    for (char& c : text)
        c = IsControl(c) ? ' ' : UpperCaseAscii(c);
}

void StripHighBits(std::string& text) {
    // This does not give an accented letter its plain form: é, code 130, becomes control code 2.
    for (char& c : text)
        c &= 0x7F;
}

}  // namespace lettrova
