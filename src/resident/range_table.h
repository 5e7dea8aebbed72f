// The street ranges of resident/zip4.tsv.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scope.h"
#include "resident/zip4_blocks.h"

namespace lettrova {

// One line of the file, in upper case and standard spellings.
struct Range {
    std::string_view zip, city, state;
    std::string_view preDirection, street, suffix, postDirection;
    std::string_view low, high, parity;
    std::string_view designator, unitLow, unitHigh, firm;
    std::string_view addOn, route, county, district, urbanization;
    RangeType type = RangeType::Street;
    std::uint64_t lowValue = 0;
    std::uint64_t highValue = 0;

    bool HoldsNumber(std::string_view number) const;
    bool HoldsUnit(std::string_view unit) const;
};

// The ranges of one street name, whatever their directions and suffixes.
struct Street {
    std::string_view name;
    std::span<const Range> ranges;
};

// One ZIP code.
struct Zone {
    std::span<const Range> ranges;
    std::vector<Street> streets;  // in the order of their names

    const Street* FindStreet(std::string_view name) const;
};

struct RangeFault {
    int line = 0;
    std::string reason;
};

class RangeTable : Pinned {
public:
    // Takes the text of the file. After a fault the table is of no use.
    std::optional<RangeFault> Load(std::string text);

    // In the order of ZIP code, street and number.
    std::span<const Range> Ranges() const { return ranges_; }

    const Zone* FindZone(std::string_view zip) const;

    // An empty state matches any.
    std::vector<const Zone*> FindCity(std::string_view city, std::string_view state) const;
    bool HasState(std::string_view state) const;

private:
    void BuildIndex();

    std::string text_;                // what the ranges are views of
    std::deque<std::string> tidied_;  // and the names that had to be respelled
    std::vector<Range> ranges_;
    std::unordered_map<std::string_view, Zone> zones_;
    std::multimap<std::string_view, const Range*> cities_;  // one range for each city of each zone
    std::vector<std::string_view> states_;
};

}  // namespace lettrova
