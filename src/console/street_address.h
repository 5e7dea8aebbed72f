// Reading the house number and the street of an address line.
//
// Four readers take an address line apart: the index keys file a street by its name, the coding
// order by its consonants, the ZIP+4 engine matches it against street ranges, and the street-range
// picker checks its house number against the range chosen. All of them read the first word as the
// house number when it holds a digit; the first three take the street from the word after it, and
// look at the street's first word for a direction. Where they differ, an AddressRule says how. Only
// the blank separates words here.
#pragma once

#include <algorithm>
#include <string_view>

#include "console/text.h"

namespace lettrova {

// Directions as the stored index keys and the coding order test them: any word that stands in
// this text with a blank behind it counts, so ST and TH do too. Stored keys depend on it.
inline constexpr std::string_view StreetDirections = "N S E W NW SW NE SE NORTH SOUTH EAST WEST ";

// The word itself when StreetDirections holds it, else empty.
std::string_view KeyDirection(std::string_view word);

struct AddressRule {
    // Besides a digit, these make the first word a house number.
    std::string_view numberMarks;

    // The direction that a word stands for, or empty when it is none.
    std::string_view (*direction)(std::string_view word) = KeyDirection;
};

// A text divided after its first word. Views into that text, except a direction in the form that
// the rule gives it.
struct AddressSplit {
    std::string_view word;  // empty when the first word is not of the kind sought
    std::string_view rest;  // from the next word on; the text as it was when no word was taken
};

// The first word, and the text from the word after it on. Blanks in front are passed over.
inline AddressSplit SplitFirstWord(std::string_view text) {
    // Plain loops: the words are short, and keys are built by the million.
    std::size_t begin = 0;
    while (begin < text.size() && text[begin] == ' ')
        ++begin;
    std::size_t end = begin;
    while (end < text.size() && text[end] != ' ')
        ++end;
    std::size_t next = end;
    while (next < text.size() && text[next] == ' ')
        ++next;
    return {text.substr(begin, end - begin), text.substr(next)};
}

// "123 N MAIN ST" gives 123 and "N MAIN ST"; "RR 2 BOX 5" gives no number.
inline AddressSplit TakeHouseNumber(std::string_view line, const AddressRule& rule) {
    const AddressSplit first = SplitFirstWord(line);
    if (std::ranges::none_of(first.word, IsDigit) &&
        first.word.find_first_of(rule.numberMarks) == std::string_view::npos)
        return {{}, line};
    return first;
}

// "N MAIN ST" gives N and "MAIN ST"; "MAIN ST" gives no direction.
inline AddressSplit TakeDirection(std::string_view street, const AddressRule& rule) {
    AddressSplit first = SplitFirstWord(street);
    first.word = rule.direction(first.word);
    if (first.word.empty())
        return {{}, street};
    return first;
}

}  // namespace lettrova
