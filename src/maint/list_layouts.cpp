#include "maint/list_layouts.h"

#include <algorithm>
#include <utility>

#include "console/key_reader.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "fields/change_types.h"
#include "maint/passwords.h"
#include "platform/files.h"
#include "texts/lists.h"

namespace lettrova::maint {

namespace {

// Asks the file, since the entry's counts are stale after a crash. A list whose disk is not there
// now is taken at its word.
bool HoldsRecords() {
    FileInfo file;
    if (CurrentList.dbase || Failed(GetFileInfo(ListDataFile(), file)))
        return CurrentList.dbase || CurrentList.recordCount > 0;
    return std::cmp_greater(file.size, +CurrentList.recordLength);
}

bool SuitsRecords(const WindowRecord& offered, const WindowRecord& present) {
    if (offered.forDbase != CurrentList.dbase)
        return false;
    return !HoldsRecords() || (offered.recordLength == CurrentList.recordLength &&
                               offered.dateStamped == present.dateStamped);
}

// Indexes name their fields by number, which in another layout may be other bytes of the record.
bool KeepsIndexKeys(const Screen& offered, const Screen& present) {
    const auto unmoved = [&](const IndexPartDef& part) {
        const FieldDescriptor& before = present.GetField(part.field);
        const FieldDescriptor& after = offered.GetField(part.field);
        return part.field == 0 || (after.IsInput() && after.offset == before.offset &&
                                   after.width == before.width && after.type == before.type);
    };
    return std::ranges::all_of(CurrentList.indexes, [&](const IndexParts& parts) {
        return std::ranges::all_of(parts, unmoved);
    });
}

void AssignLayout(const Screen& offered, int layoutNumber, int listNumber) {
    if (offered.damaged || layoutNumber == CurrentList.layout || !ListPasswordOk())
        return;
    const Screen present = LoadScreen(LayoutFiles, CurrentList.layout);
    if (!SuitsRecords(offered.window, present.window)) {
        ShowMessage(Message::LayoutWouldGarble);
        return;
    }

    // An empty data file is a header as long as the old record.
    if (offered.window.recordLength != CurrentList.recordLength)
        static_cast<void>(DeleteFile(ListDataFile()));
    const bool keysMove = !KeepsIndexKeys(offered, present);
    CurrentList.inUse = CurrentList.inUse || keysMove;
    CurrentList.layout = static_cast<std::int16_t>(layoutNumber);
    CurrentList.recordLength = offered.window.recordLength;
    WriteListEntry(listNumber);
    if (keysMove)
        ShowMessage(Message::IndexesNeedRedefining);
}

Key ShowLayout(Screen& layout) {
    const ScopedWindow window(layout.window);
    PaintScreen(layout);
    ShowPrompt("Press Any Key To Continue");
    return WaitForAnyKey();
}

}  // namespace

void ViewLayouts(int listNumber) {
    const int last = std::max(CountScreens(LayoutFiles) - 1, 0);
    for (int number = CurrentList.layout;;) {
        Screen layout = LoadScreen(LayoutFiles, number);
        switch (KeyCharacter(ShowLayout(layout))) {
            case '+': number = std::min(number + 1, last); break;
            case '-': number = std::max(number - 1, 0); break;
            case '*': return AssignLayout(layout, number, listNumber);
            default: return;
        }
    }
}

void ChangeListDatatypes() {
    if (!LoadListLayout())
        return;
    const ScopedWindow window(ListLayout.window);
    PaintScreen(ListLayout);
    ChangeFieldTypes();
}

}  // namespace lettrova::maint
