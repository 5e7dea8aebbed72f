// Finding the range that an address belongs to.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resident/address_line.h"
#include "resident/range_table.h"

namespace lettrova {

struct AddressQuery {
    std::string_view address;
    std::string_view secondLine = {};
    std::string_view city = {};
    std::string_view state = {};
    std::string_view zip = {};
};

struct AddressMatch {
    ZipResult result = ZipResult::AddressNotFound;
    std::vector<const Range*> ranges;  // the one that matched, or the candidates
    std::string footnotes;

    // After a match.
    std::string address;
    std::string_view designator;
    std::string deliveryPoint;

    void Note(Footnote footnote) { footnotes += static_cast<char>(footnote); }
};

// The ZIP code is believed first; when the address is not there, the other zones of its city are
// tried, and last a street whose name is one slip of the finger away.
class AddressMatcher : Pinned {
public:
    explicit AddressMatcher(const RangeTable& table) : table_(table) {}

    // The answer lasts until the next call.
    const AddressMatch& Match(const AddressQuery& query);

private:
    enum class Spelling { Exact, Close };
    using Zones = std::span<const Zone* const>;

    bool FindStreet(Zones zones, Spelling spelling);
    bool Search(const Zone* zone);
    void KeepBestComponents();
    void ChooseRange();
    void AnswerNotFound(const Zone* zone);
    void Describe(std::string_view zip);
    void NoteSecondAddress(const Zone& zone);

    const RangeTable& table_;
    AddressLine line_;
    AddressLine secondLine_;
    std::string city_;
    std::string state_;
    std::vector<const Zone*> cityZones_;
    AddressReading reading_;  // the one that found a street
    AddressMatch match_;
};

// An address as the Postal Service writes it: "100 N MAIN ST APT 4", "RR 2 BOX 14".
std::string StandardAddress(const Range& range, std::string_view number,
                            std::string_view designator = {}, std::string_view unit = {});

}  // namespace lettrova
