// What is typed on the statement and permit screens, and the lists that some entries pick from.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/numbers.h"
#include "dialogue/screen.h"

namespace lettrova::postage {

using Lines = std::vector<std::string>;

// The texts of a screen's input fields. One that was never set is empty.
class Entries {
public:
    std::string& operator[](FieldNumber field) { return texts_[field]; }
    std::string_view operator[](FieldNumber field) const {
        const auto found = texts_.find(field);
        return found == texts_.end() ? std::string_view() : found->second;
    }

private:
    std::map<FieldNumber, std::string> texts_;
};

// A box of lettered items, which count from 1.
struct ItemList {
    std::string_view title;
    std::span<const std::string_view> items;
    int width;

    bool Has(int number) const { return number >= 1 && number <= std::ssize(items); }

    // Empty for a number that names no item.
    std::string_view Item(int number) const { return Has(number) ? items[number - 1] : ""; }

    // The item whose number an entry holds; the first, when it holds anything else.
    int NumberIn(std::string_view entry) const {
        const int number = ParseNumber(entry);
        return Has(number) ? number : 1;
    }
};

inline constexpr std::array<std::string_view, 6> ProcessingCategoryItems{
    "Letters               (DMM C050)", "Flats                 (DMM C050)",
    "Auto-Compatible Flats (DMM C820)", "Machinable Parcels    (DMM C050)",
    "Irregular Parcels     (DMM C050)", "Outside Parcels       (DMM C050)"};

}  // namespace lettrova::postage
