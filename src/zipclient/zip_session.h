// The session with the ZIP+4 engine for one open list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dialogue/screen.h"
#include "resident/zip4_blocks.h"

namespace lettrova {

class ZipEngine;

// The first field of the layout for each part of an address.
struct AddressRoles {
    using Role = std::optional<FieldDescriptor>;

    Role additionalLine, deliveryAddress, alternateLine, suite;
    Role city, state, urbanization;
    Role zip;  // the ZIP+4 field, or else the ZIP field
    Role carrierRoute, deliveryPoint, checkDigit, county, district;
    Role returnCode, footnotes, recordType;
};
AddressRoles MapAddressRoles(const Screen& layout);

// The statistics of a session.
struct CodingCounts {
    static constexpr int FirstCode = 10;
    static constexpr int LastCode = 34;

    std::int32_t keptAddOns = 0;
    std::array<std::int32_t, LastCode - FirstCode + 1> returnCodes{};
    std::array<std::int32_t, 26> footnotes{};                         // A to Z
    std::array<std::int32_t, RangeTypeLetters.size()> recordTypes{};  // as RangeTypeLetters
};
inline CodingCounts CodingCounters;

struct ZipSessionState {
    ZipEngine* engine = nullptr;  // while a session is open
    AddressRoles roles;
    bool missingAddressFields = false;  // the layout lacks an address, a city or a ZIP code
};
inline ZipSessionState ZipSession;

// The last answer of FindZipEngine.
inline bool ZipEnginePresent = false;

bool FindZipEngine();

// Reads the coding options, zeroes the counters and locates the layout's special fields. Without an
// engine no session opens, and nothing will be coded.
void OpenZipSession(Screen& layout);
void CloseZipSession();

// A session is open and the engine has its ranges. A faulty range file is told to the operator.
bool ZipEngineReady();

// "06/01/95"; empty without a session.
std::string GetZipDatabaseDate();

}  // namespace lettrova
