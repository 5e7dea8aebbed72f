/*
 * Brings script lines into a regular form and finds words and values in them. NormaliseScriptLine
 * comes first: the look-ups take a word to end at a blank and expect its value directly after the
 * equals sign. WordHolding does the matching for keys as well as for the lists of names that
 * callers pass in. Positions and word numbers count from 1, and 0 means not found.
 */
#include "batch/script_line.h"

#include <algorithm>

#include "console/numbers.h"
#include "console/text.h"
#include "console/words.h"

namespace lettrova {

namespace {

constexpr int MaxValueLength = 40;
constexpr char Quote = '"';

// Copies a line with each stretch outside quotation marks passed through `change`. A last mark
// without a partner quotes nothing.
template <typename Change>
std::string ChangeUnquoted(std::string_view line, Change change) {
    std::string result;
    while (!line.empty()) {
        const std::size_t open = line.find(Quote);
        // With no closing mark, the whole rest of the line counts as plain text and the loop ends
        // after this pass.
        const std::size_t close = open == line.npos ? line.npos : line.find(Quote, open + 1);
        const std::size_t plain = close == line.npos ? line.size() : open;
        const std::size_t taken = close == line.npos ? line.size() : close + 1;
        result += change(line.substr(0, plain));
        result += line.substr(plain, taken - plain);
        line.remove_prefix(taken);
    }
    return result;
}

// Blanks are dropped on both sides of the joining characters, so INPUT = A / O becomes INPUT=A/O
// and stays one word.
std::string Tighten(std::string_view text) {
    const auto joins = [](char c) { return c == '=' || c == '/'; };
    std::string result;
    for (char c : text) {
        if (joins(c))
            result = TrimChar(result, TextEnd::Trailing, ' ');
        if (c != ' ' || result.empty() || !joins(result.back()))
            result += c;
    }
    // Commas turn into blanks only after the closing up, so A=,B becomes A= B, with an empty
    // value, and not A=B.
    std::ranges::replace(result, ',', ' ');
    return result;
}

std::string CharacterOfCode(std::string_view value) {
    const std::string digits = SliceText(value, 2, Length(value) - 2);
    // A code with anything but digits gives an empty string, and ScriptValue then uses its
    // fallback.
    if (!std::ranges::all_of(digits, IsDigit))
        return {};
    return {static_cast<char>(ParseNumber(digits))};
}

std::string WrittenValue(std::string_view line, std::string_view key) {
    const int word = WordHolding(key, line);
    if (word == 0)
        return {};
    const std::string pair = TakeWord(line, word);
    const int equals = FindTextFrom("=", pair);
    if (equals == 0)
        return {};

    std::string value = SliceText(pair, equals + 1);
    if (!value.starts_with(Quote))
        return value;
    // A word ends at the first blank, so a quoted value is read again from the line itself. For
    // TEXT="A B" starting at 4, the equals sign is the word's fifth character and the value begins
    // at 4 + 5 + 1 = 10.
    const std::string quoted = SliceText(line, FindWordStart(line, word) + equals + 1);
    // An empty pair of marks comes back as written, so it does not count as a missing value.
    return quoted.starts_with(Quote) ? value : quoted.substr(0, quoted.find(Quote));
}

}  // namespace

std::string NormaliseScriptLine(std::string_view line) {
    // Upper-casing covers the whole line, so quoted text keeps its blanks and commas but not its
    // small letters.
    return ChangeUnquoted(UpperCaseAscii(line), Tighten);
}

std::string ScriptValue(std::string_view line, std::string_view key, std::string_view fallback,
                        ScriptDialect dialect) {
    std::string value = WrittenValue(line, key.substr(0, MaxValueLength));
    if (dialect == ScriptDialect::Maintenance && value.starts_with('<'))
        value = CharacterOfCode(value);
    // A key without a value gets the fallback just as a missing key does. Only a written value is
    // cut to 40 characters.
    return value.empty() ? std::string(fallback) : SliceText(value, 1, MaxValueLength);
}

std::string ScriptKeyword(std::string_view line, int wordNumber) {
    const std::string word = TakeWord(line, wordNumber);
    return word.substr(0, word.find('='));
}

int WordHolding(std::string_view text, std::string_view words) {
    // LOW in "CORRECT LOWEST NEITHER" is found at position 9, which lies in word 2.
    return FindWordNumber(words, FindTextFrom(text, words));
}

}  // namespace lettrova
