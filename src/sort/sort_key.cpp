#include "sort/sort_key.h"

#include <algorithm>
#include <string>

#include "console/dates.h"
#include "console/numbers.h"
#include "console/street_address.h"
#include "console/text.h"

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

// Besides a digit, a hyphen makes a house number here.
constexpr AddressRule CodingOrderRule{.numberMarks = "-"};

// From the start of `first` up to that of `rest`, both views into `line`.
void EraseBetween(std::string& line, std::string_view first, std::string_view rest) {
    const auto from = static_cast<std::size_t>(first.data() - line.data());
    line.erase(from, static_cast<std::size_t>(rest.data() - first.data()));
}

// Gives the house number, right-aligned, and takes it out of the line with the blanks behind
// it; the blanks in front of it stay.
std::string CutHouseNumber(std::string& line) {
    const AddressSplit house = TakeHouseNumber(line, CodingOrderRule);
    if (house.word.empty()) {
        if (Contains(line, "BOX "))
            line.insert(line.begin(), BoxMark);
        return BlankString(HouseNumberWidth);
    }
    std::string number = PadLeft(house.word, HouseNumberWidth);
    EraseBetween(line, house.word, house.rest);
    return number;
}

void ReduceToConsonants(std::string& street) {
    // KeyDirection gives the word itself, so it can be cut out.
    if (const AddressSplit direction = TakeDirection(street, CodingOrderRule);
        !direction.word.empty())
        EraseBetween(street, direction.word, direction.rest);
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
    const std::string number = CutHouseNumber(line);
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
