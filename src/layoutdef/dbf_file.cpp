/*
 * Turns the opening bytes of a dBase file into a DbfFile. ReadDbfFile fetches at most
 * MaxHeaderLength bytes, ParseDbfHeader tells the two header forms apart by how those bytes start,
 * and ReadFields walks the descriptors of the form it was instantiated for. Each fault is returned
 * in a fresh DbfFile, so a caller never sees half a field list.
 */
#include "layoutdef/dbf_file.h"

#include <array>
#include <cstddef>
#include <limits>

#include "console/stored.h"
#include "datastore/dbase_header.h"
#include "platform/files.h"

namespace lettrova::layoutdef {

namespace {

constexpr char DescriptorsEnd = '\r';
constexpr int FirstFieldOffset = 2;
constexpr int MaxHeaderLength = std::numeric_limits<std::int16_t>::max();  // as a list can note it

using FieldName = std::array<char, 11>;

struct Dbase2Descriptor {
    static constexpr std::size_t First = offsetof(Dbase2Header, descriptors);

    FieldName name;
    char type;
    Byte length;
    Unused<3> rest;
};
static_assert(sizeof(Dbase2Descriptor) == 16);

struct Dbase3Descriptor {
    static constexpr std::size_t First = 32;

    FieldName name;
    char type;
    Unused<4> address;
    Byte length;
    Unused<15> rest;
};
static_assert(sizeof(Dbase3Descriptor) == 32);

template <Stored T>
T RecordAt(std::string_view bytes, std::size_t offset) {
    T record{};
    // Copies only as many bytes as there are, so a short file leaves the tail of the record as it
    // was initialised.
    bytes.copy(BytesOf(record).data(), sizeof record, offset);
    return record;
}

std::string NameOf(const FieldName& stored) {
    const std::string_view text = AsText(stored);
    // A name of 11 characters fills the array and loses the added blank to the cut; one of 10
    // keeps it.
    return (std::string(text.substr(0, text.find('\0'))) + ' ').substr(0, stored.size());
}

template <typename Descriptor>
DbfFile ReadFields(DbfFile file, std::string_view start) {
    const std::size_t headerLength = file.headerLength;
    if (headerLength <= Descriptor::First || headerLength > start.size())
        return {DbfFault::Unreadable};
    if (file.recordLength > MaxRecordLength)
        return {DbfFault::RecordsTooLong};

    int offset = FirstFieldOffset;
    // The strict comparison leaves room for a byte after the descriptor: with a header of 97
    // bytes, dBase III descriptors are read at 32 and 64, and 96 ends the loop.
    for (std::size_t at = Descriptor::First;
         at + sizeof(Descriptor) < headerLength && start[at] != DescriptorsEnd;
         at += sizeof(Descriptor)) {
        const auto descriptor = RecordAt<Descriptor>(start, at);
        file.fields.push_back(
            {NameOf(descriptor.name), descriptor.type, offset, descriptor.length});
        offset += descriptor.length;
    }
    // Fields of 10 and 5 start at 2 and 12 and leave the offset at 17, which needs a record of 16.
    if (offset - 1 > file.recordLength)
        return {DbfFault::FieldsOverrun};
    return file;
}

}  // namespace

DbfFile ParseDbfHeader(std::string_view start) {
    if (start.starts_with(Dbase2Header::Version)) {
        const auto header = RecordAt<Dbase2Header>(start, 0);
        return ReadFields<Dbase2Descriptor>(
            {DbfFault::None, header.recordCount, Dbase2Header::Length, header.recordLength}, start);
    }
    const auto header = RecordAt<Dbase3Header>(start, 0);
    return ReadFields<Dbase3Descriptor>(
        {DbfFault::None, header.recordCount, header.headerLength, header.recordLength}, start);
}

DbfFile ReadDbfFile(std::string_view path) {
    File file;
    std::string start(MaxHeaderLength, '\0');
    std::size_t count = 0;
    if (Failed(file.Open(path, OpenMode::Read)) || Failed(file.ReadUpTo(0, start, count)))
        return {DbfFault::Unreadable};
    start.resize(count);
    return ParseDbfHeader(start);
}

}  // namespace lettrova::layoutdef
