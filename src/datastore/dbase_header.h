// The start of a dBase file, in the layouts of dBase II and of dBase III.
#pragma once

#include <cstdint>

#include "console/stored.h"
#include "datastore/record.h"
#include "platform/files.h"

namespace lettrova {

struct Dbase2Header {
    static constexpr Byte Version = 2;
    static constexpr int Length = 521;  // with the field descriptors

    Byte version = Version;
    UInt16 recordCount;
    Byte month = 0;
    Byte day = 0;
    Byte year = 0;  // two digits
    UInt16 recordLength;
    Unused<4> descriptors{};  // the first of them begins here
};
static_assert(sizeof(Dbase2Header) == 12);

// Every version byte but 2 is taken to mean this layout.
struct Dbase3Header {
    Byte version = 3;
    Byte year = 0;  // since 1900
    Byte month = 0;
    Byte day = 0;
    UInt32 recordCount;
    UInt16 headerLength;
    UInt16 recordLength;
};
static_assert(sizeof(Dbase3Header) == 12);

// What either header says of the file.
struct DbaseShape {
    int headerLength = 0;
    int recordLength = 0;
    std::uint32_t mostRecords = 0;  // that it can count
};
DosError ReadDbaseShape(const File& file, DbaseShape& shape);

// Stores today's date and the number of records, and nothing else.
DosError UpdateDbaseHeader(File& file, RecordNumber recordCount);

}  // namespace lettrova
