/*
 * Loads a tab-separated table of address ranges and indexes it by ZIP code, street, city and
 * state. Load reads the header, then checks and completes one row after another, and stops at the
 * first fault with its line number. BuildIndex runs once all rows are in, sorts them and cuts them
 * into zones and streets. The ranges hold views into the loaded text and the tidied names, and the
 * indexes point into the ranges, so none of these may change or move afterwards.
 */
#include "resident/range_table.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "console/text.h"
#include "platform/codepage.h"
#include "resident/address_line.h"
#include "resident/postal_words.h"

namespace lettrova {

namespace {

// A line of the file before its type is known.
struct Row : Range {
    // Kept apart from Range, so it is dropped when the finished row is stored as a plain Range.
    std::string_view typeLetter;
};

struct Column {
    std::string_view name;
    // A pointer to a member lets ReadRow fill the fields in whatever order the header names them.
    std::string_view Row::*value;
    std::size_t width;
    // The header must name a required column, though its value in a row may still be empty.
    bool required = false;
};

constexpr std::array Columns = {
    Column{"ZIP", &Row::zip, 5, true},         Column{"CITY", &Row::city, 28, true},
    Column{"STATE", &Row::state, 2, true},     Column{"STREET", &Row::street, 28, true},
    Column{"LOW", &Row::low, 10, true},        Column{"HIGH", &Row::high, 10, true},
    Column{"PLUS4", &Row::addOn, 4, true},     Column{"TYPE", &Row::typeLetter, 1},
    Column{"PREDIR", &Row::preDirection, 9},   Column{"SUFFIX", &Row::suffix, 10},
    Column{"POSTDIR", &Row::postDirection, 9}, Column{"PARITY", &Row::parity, 4},
    Column{"UNIT", &Row::designator, 10},      Column{"UNIT_LOW", &Row::unitLow, 8},
    Column{"UNIT_HIGH", &Row::unitHigh, 8},    Column{"FIRM", &Row::firm, 40},
    Column{"ROUTE", &Row::route, 4},           Column{"COUNTY", &Row::county, 3},
    Column{"DISTRICT", &Row::district, 2},     Column{"URBANIZATION", &Row::urbanization, 28},
};

using Header = std::vector<const Column*>;
using Fault = std::optional<std::string>;

std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The separator is removed too; the last piece has none, so the step is held to the length of
    // the text.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

bool IsDigits(std::string_view text, std::size_t count) {
    return text.size() == count && std::ranges::all_of(text, IsDigit);
}

// Orders 9 before 10, and 1A before 1B.
auto NumberOrder(std::string_view number) {
    // Without leading zeros, the longer number is the greater, and text decides between equal
    // lengths: 9 has length 1 and comes before 10, and 007 equals 7.
    number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
    return std::pair(number.size(), number);
}

Fault ReadHeader(std::string_view line, Header& header) {
    while (!line.empty()) {
        const std::string_view name = WithoutOuterBlanks(TakeUpTo(line, '\t'));
        const auto* column = std::ranges::find(Columns, name, &Column::name);
        if (column == Columns.end())
            return Concat("unknown column ", LowerCaseAscii(name));
        header.push_back(column);
    }
    for (const Column& column : Columns) {
        if (column.required && std::ranges::find(header, &column) == header.end())
            return Concat("no column ", LowerCaseAscii(column.name));
    }
    return std::nullopt;
}

Fault ReadRow(std::string_view line, const Header& header, Row& row) {
    for (const Column* column : header) {
        // A row with fewer columns than the header leaves the remaining values empty, while text
        // left over after the last column is a fault.
        row.*column->value = WithoutOuterBlanks(TakeUpTo(line, '\t'));
        if ((row.*column->value).size() > column->width)
            return Concat(LowerCaseAscii(column->name), " is too long");
    }
    return line.empty() ? Fault() : "too many columns";
}

// A word that is not known may stay when it fits the engine's blocks.
bool Respell(std::string_view& word, std::string_view (*standard)(std::string_view),
             std::size_t width) {
    // An empty word has no standard form and passes, since its size is 0.
    if (const std::string_view form = standard(word); !form.empty())
        word = form;
    return word.size() <= width;
}

// The street is looked at before the firm, so a box range that names a firm is still a box range.
RangeType ImpliedType(const Range& range) {
    if (range.street == "PO BOX")
        return RangeType::PostOfficeBox;
    if (range.street.starts_with("RR ") || range.street.starts_with("HC "))
        return RangeType::Route;
    if (range.street == "GENERAL DELIVERY")
        return RangeType::GeneralDelivery;
    if (!range.firm.empty())
        return RangeType::Firm;
    return range.unitLow.empty() ? RangeType::Street : RangeType::Highrise;
}

Fault Complete(Row& row) {
    if (row.street == "P O BOX")
        row.street = "PO BOX";
    // The letter is taken over unchecked here and tested against the known letters below.
    row.type = row.typeLetter.empty() ? ImpliedType(row) : RangeType(row.typeLetter.front());
    row.parity = row.parity.substr(0, 1);
    // A low unit alone makes a range of that one unit.
    row.unitHigh = row.unitHigh.empty() ? row.unitLow : row.unitHigh;
    row.lowValue = DigitsValue(row.low);
    // The values are worked out before the checks, because the test that low does not exceed high
    // compares them.
    row.highValue = DigitsValue(row.high);

    if (!IsDigits(row.zip, 5))
        return "zip is not 5 digits";
    if (!row.addOn.empty() && !IsDigits(row.addOn, 4))
        return "plus4 is not 4 digits";
    if (row.city.empty() || row.state.size() != 2)
        return "city or state is missing";
    if (!Contains(RangeTypeLetters, static_cast<char>(row.type)))
        return Concat("type is not one of ", RangeTypeLetters);
    if (row.street.empty() && row.type != RangeType::UniqueZip)
        return "street is missing";
    if (!Contains("OEB", row.parity))
        return "parity is not O, E or B";
    // Either both ends are given or neither; a range without numbers holds addresses without a
    // number.
    if (row.low.empty() != row.high.empty() || row.lowValue > row.highValue)
        return "low and high are no range";
    if (!Respell(row.preDirection, StandardDirection, 2) ||
        !Respell(row.postDirection, StandardDirection, 2))
        return "unknown direction";
    if (!Respell(row.suffix, StandardSuffix, 4) || !Respell(row.designator, StandardUnit, 4))
        return "unknown suffix or unit";
    return std::nullopt;
}

// Calls `take` for each run of ranges that have the same value of a member.
template <typename Take>
void ForEachRun(std::span<const Range> ranges, std::string_view Range::*member, Take take) {
    // The ranges must be sorted so that equal values lie together, or one value would come up in
    // several runs.
    for (auto first = ranges.begin(); first != ranges.end();) {
        const auto last = std::find_if(first, ranges.end(), [&](const Range& range) {
            return range.*member != (*first).*member;
        });
        take(std::span(first, last));
        first = last;
    }
}

}  // namespace

bool Range::HoldsNumber(std::string_view number) const {
    if (low.empty() || number.empty())
        return low.empty() && number.empty();
    const std::uint64_t value = DigitsValue(number.substr(0, number.find(' ')));
    // 12 1/2 counts as 12. Parity O refuses even values and E refuses odd ones; with B both pass.
    return value >= lowValue && value <= highValue && parity != (value % 2 == 0 ? "O" : "E");
}

bool Range::HoldsUnit(std::string_view unit) const {
    // Units compare in number order, so 4 to 12 holds 9, which it would not as plain text.
    return !unit.empty() && !unitLow.empty() && NumberOrder(unit) >= NumberOrder(unitLow) &&
           NumberOrder(unit) <= NumberOrder(unitHigh);
}

const Street* Zone::FindStreet(std::string_view name) const {
    // The binary search relies on the streets being in name order, as BuildIndex leaves them.
    const auto street = std::ranges::lower_bound(streets, name, {}, &Street::name);
    return street != streets.end() && street->name == name ? &*street : nullptr;
}

std::optional<RangeFault> RangeTable::Load(std::string text) {
    // A file that is not UTF-8 is taken to be in the code page already.
    text_ = UpperCaseAscii(FromUtf8(text).value_or(text));
    ranges_.reserve(std::ranges::count(text_, '\n'));

    std::string tidy;
    const auto tidyName = [&](std::string_view& name) {
        TidyAddressText(name, tidy);
        // A name that is already tidy keeps its view into the text. A changed one needs storage of
        // its own, and tidied_ must not move its strings as it grows, since the ranges point at
        // them.
        if (tidy != name)
            name = tidied_.emplace_back(tidy);
    };

    std::string_view rest = text_;
    Header header;
    if (const Fault fault = ReadHeader(WithoutTrailingBlanks(TakeUpTo(rest, '\n')), header))
        return RangeFault{1, *fault};
    // Empty lines are counted as well, so that the number in a fault is the line's place in the
    // file.
    for (int number = 2; !rest.empty(); ++number) {
        const std::string_view line = WithoutTrailingBlanks(TakeUpTo(rest, '\n'));
        if (line.empty())
            continue;
        Row row;
        if (const Fault fault = ReadRow(line, header, row))
            return RangeFault{number, *fault};
        // Tidying comes before Complete, which knows the box street by its tidied spelling: P.O.
        // BOX becomes P O BOX here and PO BOX there.
        for (std::string_view* name : {&row.city, &row.street, &row.firm})
            tidyName(*name);
        if (const Fault fault = Complete(row))
            return RangeFault{number, *fault};
        ranges_.push_back(row);
    }
    // The index keeps spans and pointers into ranges_, so it can be built only when no more rows
    // will be added.
    BuildIndex();
    return std::nullopt;
}

void RangeTable::BuildIndex() {
    const auto order = [](const Range& range) {
        // ZIP code and street lead the order, because the runs below are cut by them; the rest
        // orders the ranges within a street.
        return std::tie(range.zip, range.street, range.suffix, range.preDirection,
                        range.postDirection, range.lowValue, range.addOn);
    };
    std::ranges::sort(ranges_, {}, order);

    ForEachRun(ranges_, &Range::zip, [this](std::span<const Range> ranges) {
        Zone& zone = zones_[ranges.front().zip];
        zone.ranges = ranges;
        ForEachRun(ranges, &Range::street, [&zone](std::span<const Range> street) {
            zone.streets.push_back({street.front().street, street});
        });

        std::vector<std::string_view> cities;
        for (const Range& range : ranges) {
            // Each city name goes in once per zone, so FindCity does not return a zone twice for
            // one name. A zone with two city names can be found by either.
            if (std::ranges::find(cities, range.city) != cities.end())
                continue;
            cities.push_back(range.city);
            cities_.emplace(range.city, &range);
            if (!HasState(range.state))
                states_.push_back(range.state);
        }
    });
}

const Zone* RangeTable::FindZone(std::string_view zip) const {
    const auto zone = zones_.find(zip);
    return zone == zones_.end() ? nullptr : &zone->second;
}

std::vector<const Zone*> RangeTable::FindCity(std::string_view city, std::string_view state) const {
    std::vector<const Zone*> zones;
    for (auto [entry, end] = cities_.equal_range(city); entry != end; ++entry) {
        // Without a state, every zone with that city name is returned, whichever state it is in.
        if (state.empty() || entry->second->state == state)
            zones.push_back(FindZone(entry->second->zip));
    }
    return zones;
}

bool RangeTable::HasState(std::string_view state) const {
    return std::ranges::find(states_, state) != states_.end();
}

}  // namespace lettrova
