#include "sort/sort_key.h"

#include <algorithm>
#include <string>

#include "console/dates.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/key_layout.h"

namespace lettrova {

namespace {

constexpr int OptimumStreetWidth = 30;
constexpr int HouseNumberWidth = 6;
constexpr int ThousandsWidth = 3;
constexpr std::size_t VowelReach = 15;

// Sorts behind every letter.
constexpr char BoxMark = '|';

// `into` is blank already.
void Place(std::string_view text, Bytes into) {
    text.copy(into.data(), into.size());
}

std::string_view FirstWord(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find(' '));
}

// With the blanks behind it.
void RemoveFirstWord(std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start != std::string::npos)
        text.erase(start, text.find_first_not_of(' ', text.find(' ', start)) - start);
}

// Gives the house number, right-aligned, and takes it out of the line.
std::string TakeHouseNumber(std::string& line) {
    const std::string_view word = FirstWord(line);
    if (std::ranges::none_of(word, [](char c) { return IsDigit(c) || c == '-'; })) {
        if (Contains(line, "BOX "))
            line.insert(line.begin(), BoxMark);
        return BlankString(HouseNumberWidth);
    }
    std::string number = PadLeft(word, HouseNumberWidth);
    RemoveFirstWord(line);
    return number;
}

void ReduceToConsonants(std::string& street) {
    if (Contains(StreetDirections, Concat(FirstWord(street), ' ')))
        RemoveFirstWord(street);
    for (std::size_t i = 1; i < std::min(street.size(), VowelReach); ++i) {
        if (Contains("AEIOU", street[i]))
            street[i] = ' ';
    }
    std::erase(street, ' ');
}

void PlaceStreet(std::string_view source, bool optimum, Bytes into) {
    static std::string line;  // keeps its room from one record to the next
    line = source;
    UpperCaseAndBlankControls(line);
    const std::string number = TakeHouseNumber(line);
    if (!optimum)
        return Place(line, into);

    ReduceToConsonants(line);
    const std::size_t nameWidth = into.size() - std::min<std::size_t>(into.size(), ThousandsWidth);
    Place(line, into.first(nameWidth));
    Place(number, into.subspan(nameWidth));
}

// 95/12/31
std::string YearFirstDate(std::string_view stored) {
    PackedDate date;
    Place(stored, BytesOf(date));
    const std::string text = PackedDateText(date);
    return Concat(text.substr(6), '/', text.substr(0, 5));
}

}  // namespace

void SortDefinition::BuildSortKey(const Record& record, RecordNumber number, Bytes key) const {
    std::ranges::fill(key, ' ');
    for (const SortKeyDef& part : parts) {
        const int length = std::min(part.length, keyLength - part.position + 1);
        if (length <= 0)
            continue;
        const Bytes into = key.subspan(part.position - 1, length);
        switch (part.type) {
            case FieldType::RecordNumber: Place(RightAligned(number, part.length), into); break;
            case FieldType::DateAdded:
            case FieldType::DateChanged:
                Place(YearFirstDate(record.Text(part.offset, sizeof(PackedDate))), into);
                break;
            case StreetKey:
                PlaceStreet(record.Text(part.offset, optimum ? OptimumStreetWidth : part.length),
                            optimum, into);
                break;
            default: Place(record.Text(part.offset, length), into); break;
        }
    }
    for (char& c : key)
        c = IsControl(c) ? ' ' : UpperCaseAscii(c);
}

}  // namespace lettrova
