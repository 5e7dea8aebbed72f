#include "fields/layout_change.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "datastore/list_directory.h"
#include "datastore/record_store.h"
#include "fields/layout_fields.h"
#include "platform/files.h"

namespace lettrova {

namespace {

std::uint64_t SlotSize(int recordLength) {
    return std::max<int>(recordLength, sizeof(StoreHeader));
}

std::optional<std::uint64_t> DataFileSize() {
    FileInfo file;
    return Failed(GetFileInfo(ListDataFile(), file)) ? std::nullopt : std::optional(file.size);
}

bool IsSameStoredField(const FieldDescriptor& one, const FieldDescriptor& other) {
    return one.offset == other.offset && one.width == other.width && one.type == other.type;
}

}  // namespace

// Asks the file, since the entry's counts are stale after a crash. A list whose disk is not there
// now is taken at its word.
bool ListFileHoldsRecords() {
    const std::optional<std::uint64_t> size = DataFileSize();
    if (CurrentList.dbase || !size)
        return CurrentList.dbase || CurrentList.recordCount > 0;
    return *size > SlotSize(CurrentList.recordLength);
}

bool LayoutSuitsRecords(const WindowRecord& offered) {
    if (offered.forDbase != CurrentList.dbase)
        return false;
    if (!ListFileHoldsRecords())
        return true;

    // A list that was defined on a file from elsewhere has only the file's size to go by.
    if (CurrentList.recordLength <= 0)
        return DataFileSize().value_or(0) % SlotSize(offered.recordLength) == 0;

    const std::optional<WindowRecord> present = ReadScreenHeader(LayoutFiles, CurrentList.layout);
    return offered.recordLength == CurrentList.recordLength &&
           (!present || offered.dateStamped == present->dateStamped);
}

bool KeepsFieldPlaces(const Screen& offered) {
    // The fields of a dBase layout take their places from the file.
    if (CurrentList.dbase || CurrentList.layout < 0 || !ListFileHoldsRecords())
        return true;
    const Screen present = LoadScreen(LayoutFiles, CurrentList.layout);
    const auto unmoved = [&](FieldNumber before, FieldNumber after) {
        return IsSameStoredField(present.GetField(before), offered.GetField(after));
    };
    return present.damaged ||
           std::ranges::equal(InputFields(present), InputFields(offered), unmoved);
}

bool KeepsIndexKeys(const Screen& offered, const Screen& present) {
    const auto unmoved = [&](const IndexPartDef& part) {
        const FieldDescriptor& before = present.GetField(part.field);
        const FieldDescriptor& after = offered.GetField(part.field);
        return !part.IsUsed() || (after.IsInput() && IsSameStoredField(before, after));
    };
    return std::ranges::all_of(CurrentList.indexes, [&](const IndexParts& parts) {
        return std::ranges::all_of(parts, unmoved);
    });
}

void AdoptLayout(const WindowRecord& layout, int number) {
    // An empty data file is a header as long as the old record.
    if (layout.recordLength != CurrentList.recordLength && !ListFileHoldsRecords())
        std::ignore = DeleteFile(ListDataFile());
    CurrentList.layout = static_cast<std::int16_t>(number);
    CurrentList.recordLength = layout.recordLength;
}

}  // namespace lettrova
