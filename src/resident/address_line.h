// Taking an address line apart.
//
// "100 N PARK AVE" may be Park Avenue North, or a street called North Park: only the street ranges
// can tell. So a line gives every reading that its words allow, the longest street name first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scope.h"

namespace lettrova {

// Directions, suffix and designator are in their standard forms; empty when the line has none.
struct AddressReading {
    std::string_view number;  // of the house, or of the box
    std::string_view preDirection;
    std::string_view street;  // "PO BOX" and "RR 2" count as streets
    std::string_view suffix;
    std::string_view postDirection;
    std::string_view designator;
    std::string_view unit;
};

// One object can parse line after line without allocating. Its views last until the next line.
class AddressLine : Pinned {
public:
    void Parse(std::string_view line);

    const std::string& Text() const { return text_; }
    std::span<const AddressReading> Readings() const { return readings_; }

    bool IsPostOfficeBox() const;

    // A street address and a post office box in the one line.
    bool IsDual() const;

private:
    using Words = std::span<const std::string_view>;

    bool ReadBox();
    void ReadStreet(std::string_view number, std::string_view preDirection, Words words);

    std::string text_;
    std::string routeName_;
    std::string_view number_;  // the house number that the line begins with
    std::vector<std::string_view> words_;
    std::vector<AddressReading> readings_;
};

// Upper case, with single blanks between words, no "." or ",", and "#" as a word of its own.
void TidyAddressText(std::string_view text, std::string& tidy);

// The number that all the digits of a text make: 123A is 123, and 12-05 is 1205.
std::uint64_t DigitsValue(std::string_view text);

}  // namespace lettrova
