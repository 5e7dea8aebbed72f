#include "console/street_address.h"

#include <algorithm>

#include "console/text.h"

namespace lettrova {

namespace {

// Where the first word of a text begins and ends, and where the word after it begins.
struct FirstWord {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

FirstWord FindFirstWord(std::string_view text) {
    const std::size_t begin = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t end = std::min(text.find(' ', begin), text.size());
    return {begin, end, std::min(text.find_first_not_of(' ', end), text.size())};
}

std::string_view WordOf(std::string_view text, const FirstWord& first) {
    return text.substr(first.begin, first.end - first.begin);
}

}  // namespace

std::string_view KeyDirection(std::string_view word) {
    // As a plain substring, without building the word and its blank for every record.
    for (std::size_t at = StreetDirections.find(word); at != std::string_view::npos;
         at = StreetDirections.find(word, at + 1)) {
        if (at + word.size() < StreetDirections.size() && StreetDirections[at + word.size()] == ' ')
            return word;
    }
    return {};
}

AddressSplit TakeHouseNumber(std::string_view line, const AddressRule& rule) {
    const FirstWord first = FindFirstWord(line);
    const std::string_view word = WordOf(line, first);
    const bool isNumber = std::ranges::any_of(
        word, [&rule](char c) { return IsDigit(c) || Contains(rule.numberMarks, c); });
    if (!isNumber)
        return {{}, line};
    return {word, line.substr(first.next)};
}

AddressSplit TakeDirection(std::string_view street, const AddressRule& rule) {
    const FirstWord first = FindFirstWord(street);
    const std::string_view direction = rule.direction(WordOf(street, first));
    if (direction.empty())
        return {{}, street};
    return {direction, street.substr(first.next)};
}

}  // namespace lettrova
