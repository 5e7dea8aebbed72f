// The header of a dBase II or dBase III file, which says what fields a dBase list has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lettrova::layoutdef {

struct DbfField {
    std::string name;  // ends in a blank when there is room for one, so it serves as a prompt
    char type = 0;
    int offset = 0;  // in the record, counted from 1; the deletion flag comes first
    int length = 0;

    bool operator==(const DbfField&) const = default;
};

enum class DbfFault {
    None,
    Unreadable,  // missing, or shorter than its header
    RecordsTooLong,
    FieldsOverrun,
};

// With a fault, everything else is empty.
struct DbfFile {
    DbfFault fault = DbfFault::None;
    std::uint32_t recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    std::vector<DbfField> fields = {};
};

// `start` is the beginning of the file.
DbfFile ParseDbfHeader(std::string_view start);

DbfFile ReadDbfFile(std::string_view path);

}  // namespace lettrova::layoutdef
