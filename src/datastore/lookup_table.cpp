/*
 * Turns the entry number stored in a lookup field into that number followed by its text.
 * ReadLookupText parses the number, finds the table among those kept open or opens it, and reads
 * one slot of fixed size. The slot size comes from the field's width, so a table must be opened
 * for a field before its entries can be read or written.
 */
#include "datastore/lookup_table.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "console/numbers.h"
#include "console/text.h"

namespace lettrova {

namespace {

using Entry = ShortString<MaxTextLength>;  // the file holds as much of it as the field is wide

// By table number and field width. Opening a table for each record would slow a pass tenfold.
std::map<std::pair<int, int>, LookupTableFile> OpenTables;

std::optional<std::string> ReadEntryOf(const FieldDescriptor& field, int number) {
    if (!ListFile.IsOpen())
        CloseLookupTables();
    // A table that failed to open stays in the map as well, so it is not tried again until
    // CloseLookupTables.
    const auto [place, added] = OpenTables.try_emplace({field.tableOrFormat, field.width});
    if (added)  // A table that will not open has no entries.
        std::ignore = place->second.OpenLookupTable(field);
    return place->second.ReadEntry(number);
}

}  // namespace

std::string LookupTableFileName(int tableNumber) {
    return "QXLSLKU." + ZeroFilled(tableNumber, 3);
}

DosError LookupTableFile::OpenLookupTable(const FieldDescriptor& field) {
    textWidth_ = std::max(field.width - LookupNumberWidth, 0);
    const std::string name = LookupTableFileName(field.tableOrFormat);
    DosError error = file_.Open(name, OpenMode::Update);
    // A table that may not be written can still be looked up.
    if (error == DosError::AccessDenied)
        return file_.Open(name, OpenMode::Read);
    if (error != DosError::FileNotFound)
        return error;
    error = file_.Open(name, OpenMode::UpdateOrCreate);
    // Entries count from 1, so a new file begins with one zeroed slot in the place of entry 0.
    return Failed(error) ? error : file_.WriteAt(0, std::string(OffsetOf(1), '\0'));
}

// One length byte and the text: at a text width of 20 a slot takes 21 bytes, and entry 3 starts at
// 63.
std::uint64_t LookupTableFile::OffsetOf(int number) const {
    return static_cast<std::uint64_t>(number) * (textWidth_ + 1);
}

int LookupTableFile::LastEntry() const {
    std::uint64_t size = 0;
    if (Failed(file_.Size(size)))
        return 0;
    // 210 bytes in slots of 21 make 10, less the unused slot 0: entry 9 is the last. The clamp
    // gives 0 for a file shorter than one slot.
    return static_cast<int>(std::clamp<std::uint64_t>(size / OffsetOf(1), 1, MaxLookupEntry + 1)) -
           1;
}

std::optional<std::string> LookupTableFile::ReadEntry(int number) const {
    Entry entry;
    // A length above the width would take in characters that were not read, so the entry counts as
    // damaged.
    if (number < 1 || Failed(file_.ReadAt(OffsetOf(number), BytesOf(entry).first(OffsetOf(1)))) ||
        Length(entry) > textWidth_)
        return std::nullopt;
    return entry.str();
}

DosError LookupTableFile::WriteEntry(int number, std::string_view text) {
    if (number < 1 || number > MaxLookupEntry)
        return DosError::InvalidData;
    Entry entry;
    entry = text.substr(0, textWidth_);
    return file_.WriteAt(OffsetOf(number), BytesOf(entry).first(OffsetOf(1)));
}

std::string ReadLookupText(const FieldDescriptor& field, const Record& record) {
    const std::string number =
        PadRight(record.Text(field.offset, LookupNumberWidth), LookupNumberWidth);
    std::string digits = number;
    // Only the copy for parsing is altered; the number is returned as stored, padded if short.
    ControlsToBlanks(digits);
    const std::optional<std::string> text = ReadEntryOf(field, ParseNumber(digits));
    // A text that is found is not padded, so the result can be shorter than the field.
    return number + (text ? *text : BlankString(field.width - LookupNumberWidth));
}

void CloseLookupTables() {
    OpenTables.clear();
}

}  // namespace lettrova
