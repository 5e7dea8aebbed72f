/*
 * Checks the reading of dBase headers on byte strings put together here. One set of fields is
 * written in both the older and the newer layout, so that both must parse to the same list.
 * Damaged or oversized variants must give a fault and no fields.
 */
#include "layoutdef/dbf_file.h"

#include <gtest/gtest.h>

#include "console/stored.h"
#include "console/text.h"

namespace lettrova::layoutdef {
namespace {

// Offsets count from 1 and start at 2, as a record begins with its deletion mark. The lengths add
// up to 40, which makes a record of 41 bytes.
const std::vector<DbfField> Fields = {
    {"NAME ", 'C', 2, 10}, {"ELEVENCHARS", 'C', 12, 25}, {"ZIP ", 'N', 37, 5}};

std::string Word(int value) {
    return std::string(AsText(BytesOf(static_cast<const UInt16&>(UInt16(value)))));
}

// The two layouts differ in the size of a descriptor and in where its length byte stands; a
// carriage return ends the list.
std::string Descriptors(int lengthAt, int size) {
    std::string bytes;
    for (const DbfField& field : Fields) {
        const std::string start =
            PadRight(WithoutTrailingBlanks(field.name), 11, '\0') + field.type;
        bytes +=
            PadRight(PadRight(start, lengthAt, '\0') + static_cast<char>(field.length), size, '\0');
    }
    return bytes + '\r';
}

std::string Dbase3(int recordLength = 41, const std::string& afterTerminator = "") {
    const std::string rest = Descriptors(16, 32) + afterTerminator;
    const std::string start =
        "\x83YMD" + Word(7) + Word(0) + Word(32 + Length(rest)) + Word(recordLength);
    return PadRight(start, 32, '\0') + rest;
}

std::string Dbase2() {
    std::string header = "\x02" + Word(7) + "MDY" + Word(41) + Descriptors(12, 16);
    // The older header has a fixed size, whatever the number of fields.
    header.resize(521);
    return header;
}

TEST(DbfHeader, GivesTheFieldsUpToTheTerminator) {
    // The third header has 263 more bytes after the terminator. They count towards the header
    // length but must not be read as fields.
    for (const std::string& header : {Dbase2(), Dbase3(), Dbase3(41, std::string(263, 'x'))}) {
        const DbfFile file = ParseDbfHeader(header + "records");
        EXPECT_EQ(file.fields, Fields);
        EXPECT_EQ(file.recordCount, 7U);
        EXPECT_EQ(file.recordLength, 41);
        EXPECT_EQ(file.headerLength, Length(header));
    }
}

TEST(DbfHeader, IsNotBelievedWhenItCannotBeTrue) {
    // Cutting the newer header at 128 bytes takes off just its terminator. A record length of 40
    // is one short of the fields, while a longer one is accepted up to 3584.
    const std::pair<std::string, DbfFault> cases[] = {
        {"", DbfFault::Unreadable},
        {Dbase2().substr(0, 520), DbfFault::Unreadable},
        {Dbase3().substr(0, 128), DbfFault::Unreadable},
        {Dbase3(40), DbfFault::FieldsOverrun},
        {Dbase3(3584), DbfFault::None},
        {Dbase3(3585), DbfFault::RecordsTooLong},
    };
    for (const auto& [header, fault] : cases) {
        const DbfFile file = ParseDbfHeader(header);
        EXPECT_EQ(file.fault, fault) << header.size();
        EXPECT_EQ(file.fields.empty(), fault != DbfFault::None);
    }
}

}  // namespace
}  // namespace lettrova::layoutdef
