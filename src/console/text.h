// String primitives.
//
// Positions and word numbers count from 1; a position of 0 is taken as 1, and a search that finds
// nothing gives 0. No result is longer than MaxTextLength, the most that a stored string can hold.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace lettrova {

inline constexpr int MaxTextLength = 255;

inline int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

inline bool Contains(std::string_view text, char character) {
    return text.find(character) != std::string_view::npos;
}

// Joins texts, characters and whole numbers, without any limit: Concat("Line #", 12, ':').
template <typename... Parts>
std::string Concat(const Parts&... parts) {
    std::string text;
    const auto append = [&text]<typename Part>(const Part& part) {
        if constexpr (std::same_as<Part, char>)
            text += part;
        else if constexpr (std::convertible_to<Part, std::string_view>)
            text += std::string_view(part);
        else
            text += std::to_string(+part);
    };
    (append(parts), ...);
    return text;
}

// --- Characters

inline constexpr int LettersInAlphabet = 26;

// Counted from 0, which is 'A'.
constexpr char LetterAt(int place) {
    return static_cast<char>('A' + place);
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool IsLetter(char c) {
    return IsUpper(c) || IsLower(c);
}
constexpr bool IsControl(char c) {
    return static_cast<unsigned char>(c) < ' ';
}
constexpr bool IsBlankLike(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
constexpr char UpperCaseAscii(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// Also gives the accented letters of the code page their capitals.
char UpperCaseChar(char c);

// --- Filling to a width, cutting and building

// Exactly `width` characters. PadLeft keeps the end of a longer text, the others its start.
std::string PadRight(std::string_view text, int width, char fill = ' ');
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string CentreText(std::string_view text, int width, char fill = ' ');

std::string BlankString(int count);
std::string RepeatText(std::string_view text, int count);  // whole copies only
std::string MakeCharRange(char first, char last);          // descends when last is below first

std::string SliceText(std::string_view text, int position, int count = MaxTextLength);
std::string DeleteChars(std::string_view text, int position, int count);

// A position past the end is reached by filling.
std::string InsertText(std::string_view piece, std::string_view text, int position,
                       char fill = ' ');
std::string OverwriteText(std::string_view piece, std::string_view text, int position,
                          char fill = ' ');

enum class TextEnd { Leading, Trailing, Both };
std::string TrimChar(std::string_view text, TextEnd end, char character);

// --- Searching

int FindTextFrom(std::string_view sought, std::string_view text, int start = 1);

// The last occurrence that ends at or before `end`; 0 means the whole text.
int FindTextBack(std::string_view sought, std::string_view text, int end = 0);

enum class ScanFor { Member, NonMember };
int ScanCharSet(std::string_view text, std::string_view set, ScanFor wanted, int start = 1);

// --- Case, translation and comparison

std::string UpperCaseAscii(std::string_view text);
std::string UpperCaseText(std::string_view text);  // by UpperCaseChar
std::string LowerCaseAscii(std::string_view text);

// Each character found in `from` becomes the one at the same place in `to`; the first place wins.
std::string TranslateChars(std::string_view text, std::string_view from, std::string_view to);

// Negative, zero or positive, comparing by UpperCaseChar.
int CompareTextNoCase(std::string_view a, std::string_view b);

// --- Cleaning. Blank-like means the blank or any control character.

// Views of the same text, for callers that need no copy.
std::string_view WithoutTrailingBlanks(std::string_view text);
std::string_view WithoutLeadingBlanks(std::string_view text);
std::string_view WithoutOuterBlanks(std::string_view text);

void TrimTrailingBlanks(std::string& text);
void TrimLeadingBlanks(std::string& text);
void TrimBlanks(std::string& text);
void RemoveBlanks(std::string& text);
void RemoveControls(std::string& text);
void ControlsToBlanks(std::string& text);
void UpperCaseAndBlankControls(std::string& text);
void StripHighBits(std::string& text);

}  // namespace lettrova
