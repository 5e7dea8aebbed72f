// The blocks that pass between the ZIP+4 engine and its clients.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "console/stored.h"
#include "console/text.h"
#include "console/zip_codes.h"

namespace lettrova {

// A text area without a length, filled out with blanks or zero bytes.
template <std::size_t N>
struct TextArea {
    std::array<char, N> characters{};

    void Set(std::string_view text, char fill = ' ') {
        std::fill(characters.begin() + text.copy(characters.data(), N), characters.end(), fill);
    }
    std::string_view Whole() const { return {characters.data(), N}; }
    std::string_view Text() const { return WithoutTrailingBlanks(Whole()); }
};

enum class ZipResult : Byte {
    NotTried = 0,
    InvalidDualAddress = 10,
    InvalidCityStateZip = 11,
    InvalidState = 12,
    InvalidCity = 13,
    AddressNotFound = 21,
    MultipleResponse = 22,
    Unique = 31,
    Default = 32,
    NonDeliverable = 33,  // the client's word for a match that has no add-on
    ValidCityOrZip = 34,  // the client's word for PlaceOnly
    PlaceOnly = 51,
};

// The address was found, though perhaps without an add-on.
constexpr bool IsMatch(ZipResult code) {
    return code >= ZipResult::Unique && code <= ZipResult::NonDeliverable;
}

constexpr bool IsCoded(ZipResult code) {
    return code == ZipResult::Unique || code == ZipResult::Default;
}

enum class Footnote : char {
    ZipCorrected = 'A',
    CityStateCorrected = 'B',
    InvalidPlace = 'C',
    NonDeliverable = 'D',
    MissingUnit = 'H',
    InsufficientData = 'I',
    DualUsedBox = 'J',
    DualUsedStreet = 'K',
    ComponentChanged = 'L',
    SpellingCorrected = 'M',
    Standardized = 'N',
    CityAbbreviated = 'R',
    IncorrectUnit = 'S',
    SmallTownDefault = 'W',
    OldAddOnKept = 'X',
    StreetTooLong = 'Y',
    StreetAbbreviated = 'Z',
};

enum class RangeType : char {
    None = 0,
    Street = 'S',
    PostOfficeBox = 'P',
    Route = 'R',
    Highrise = 'H',
    Firm = 'F',
    Postmaster = 'M',
    UniqueZip = 'U',
    GeneralDelivery = 'G',
};
inline constexpr std::string_view RangeTypeLetters = "SPRHFMUG";

using RangeKey = TextArea<6>;

// One street range, as a candidate or in a scan. Numbers are filled with zeros on the left.
struct StreetRange {
    Unused<1> unused0{};
    TextArea<5> zip;
    Unused<13> unused6{};
    RangeType type = RangeType::None;
    TextArea<4> route;
    Unused<1> unused24{};
    TextArea<2> preDirection;
    Unused<1> unused27{};
    TextArea<28> street;
    Unused<1> unused56{};
    TextArea<4> suffix;
    Unused<1> unused61{};
    TextArea<2> parity;
    Unused<1> unused64{};
    TextArea<10> low;
    Unused<1> unused75{};
    TextArea<10> high;
    Unused<2> unused86{};
    TextArea<40> firm;
    Unused<1> unused128{};
    TextArea<4> unit;  // the designator: APT, STE
    Unused<1> unused133{};
    TextArea<8> unitLow;
    Unused<1> unused142{};
    TextArea<8> unitHigh;
    Unused<2> unused151{};
    TextArea<4> addOn;
    Unused<8> unused157{};
    RangeKey key;
    Unused<8> unused171{};
    TextArea<2> district;
    UInt32 scanPosition;  // the engine's own
    Unused<18> unused185{};
};
static_assert(sizeof(StreetRange) == 203);
static_assert(offsetof(StreetRange, firm) == 88);
static_assert(offsetof(StreetRange, key) == 165);

struct ZipRecord {
    Unused<15> unused0{};
    TextArea<28> city;
    Unused<56> unused43{};
    RangeKey key;
    Unused<1> unused105{};
    TextArea<2> state;
    Unused<31> unused108{};
};
static_assert(sizeof(ZipRecord) == 139);
static_assert(offsetof(ZipRecord, key) == 99);

inline constexpr int CandidatesPerPage = 10;

struct ZipRequestBlock {
    static constexpr std::uint32_t Stamp = 0x342B505A;

    // In.
    UInt32 stamp;
    TextArea<50> address;
    Unused<1> unused54{};
    TextArea<50> secondLine;  // an additional address line, or a firm
    Unused<1> unused105{};
    TextArea<50> city;
    Unused<1> unused156{};
    TextArea<2> state;
    Unused<1> unused159{};
    TextArea<5> zip;
    Unused<6> unused165{};
    TextArea<28> urbanization;
    Unused<201> unused199{};

    // Out.
    TextArea<50> standardAddress;
    Unused<164> unused450{};
    TextArea<28> standardCity;
    Unused<1> unused642{};
    TextArea<13> shortCity;
    Unused<1> unused656{};
    TextArea<2> standardState;
    Unused<1> unused659{};
    TextArea<5> standardZip;
    Unused<1> unused665{};
    TextArea<4> addOn;
    Unused<1> unused670{};
    TextArea<2> deliveryPoint;
    Unused<2> unused673{};
    TextArea<4> route;
    Unused<1> unused679{};
    TextArea<3> county;
    Unused<1> unused683{};
    UInt16 candidateCount;
    ZipResult returnCode = ZipResult::NotTried;
    Unused<212> unused687{};
    TextArea<32> footnotes;
    std::array<StreetRange, CandidatesPerPage> candidates{};
    Unused<200> unused2961{};

    // After a match, the rest of the answer lies in the bytes of the first candidate.
    RangeType& RecordType() { return candidates[0].type; }
    TextArea<40>& StandardUrbanization() { return candidates[0].firm; }
    TextArea<4>& UnitDesignator() { return candidates[0].unit; }
    TextArea<2>& District() { return candidates[0].district; }
};
static_assert(sizeof(ZipRequestBlock) == 3161);
static_assert(offsetof(ZipRequestBlock, standardAddress) == 400);
static_assert(offsetof(ZipRequestBlock, returnCode) == 686);
static_assert(offsetof(ZipRequestBlock, candidates) + offsetof(StreetRange, district) == 1110);

}  // namespace lettrova
