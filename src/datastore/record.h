// One list record in memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "console/stored.h"

namespace lettrova {

using RecordNumber = std::int32_t;  // the first record is 1

inline constexpr int MaxRecordLength = 3584;

enum class LastAction : char {
    None = 0,
    Added = 'A',
    Changed = 'M',
    Hidden = 'H',
    Transferred = 'T'
};

// How a native record begins. Only a date-stamped layout has more than the status.
struct RecordPrefix {
    static constexpr std::int32_t Active = 0;
    static constexpr std::int32_t Hidden = 0xFFFFFD;

    Int24 status;  // any other value is the link of a free record
    LastAction lastAction = LastAction::None;
    PackedDate added;
    PackedDate changed;
    Unused<2> unused8{};

    bool IsFree() const { return status != Active && status != Hidden; }
};
static_assert(sizeof(RecordPrefix) == 10);

// The bytes in front of the first field of a native record.
constexpr int PrefixLength(bool dateStamped) {
    return dateStamped ? sizeof(RecordPrefix) : sizeof(RecordPrefix::status);
}

// The first byte of a dBase record.
inline constexpr char DbaseActive = ' ';
inline constexpr char DbaseHidden = '*';

struct Record {
    std::array<char, MaxRecordLength> bytes{};

    RecordPrefix& Prefix() { return *reinterpret_cast<RecordPrefix*>(bytes.data()); }
    const RecordPrefix& Prefix() const {
        return *reinterpret_cast<const RecordPrefix*>(bytes.data());
    }

    // The bytes from an offset that counts from 1, as fields do. What a damaged layout places
    // outside the record is left out.
    Bytes Slice(int offset, int length) {
        if (offset < 1 || offset > MaxRecordLength || length < 0)
            return {};
        return Bytes(bytes).subspan(offset - 1, std::min(length, MaxRecordLength - offset + 1));
    }
    std::string_view Text(int offset, int length) const {
        return AsText(const_cast<Record*>(this)->Slice(offset, length));
    }
};

}  // namespace lettrova
