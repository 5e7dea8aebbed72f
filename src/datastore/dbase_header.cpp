/*
 * Reads the first 12 bytes in the dBase III layout and, if the version byte is 2, reinterprets
 * them as dBase II, which works because both structures have the same size.
 */
#include "datastore/dbase_header.h"

#include <bit>
#include <limits>

namespace lettrova {

DosError ReadDbaseShape(const File& file, DbaseShape& shape) {
    Dbase3Header header;
    const DosError error = file.ReadRecord(0, header);
    if (header.version == Dbase2Header::Version) {
        // The dBase II layout has no header length field, so the constant is used.
        shape = {Dbase2Header::Length, std::bit_cast<Dbase2Header>(header).recordLength,
                 std::numeric_limits<std::uint16_t>::max()};
    } else {
        shape = {header.headerLength, header.recordLength,
                 std::numeric_limits<std::uint32_t>::max()};
    }
    return error;
}

DosError UpdateDbaseHeader(File& file, RecordNumber recordCount) {
    Dbase3Header header;
    if (const DosError error = file.ReadRecord(0, header); Failed(error))
        return error;

    const DateRecord today = Now();
    // Works on a copy of either layout, so fields not set here are written back as they were read.
    const auto write = [&](auto stored, int year) {
        stored.year = static_cast<Byte>(year);
        stored.month = static_cast<Byte>(today.month);
        stored.day = static_cast<Byte>(today.day);
        stored.recordCount = recordCount;
        return file.WriteRecord(0, stored);
    };
    // The year 2024 is stored as 24 in dBase II and as 124 in dBase III.
    return header.version == Dbase2Header::Version
               ? write(std::bit_cast<Dbase2Header>(header), today.year % 100)
               : write(header, today.year - 1900);
}

}  // namespace lettrova
