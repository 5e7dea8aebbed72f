/*
 * Gives the current list a new layout and brings its directory entry into line. DefineLayout keeps
 * the old entry, lets the operator choose or paint a layout, adopts it, and compares old and new
 * to see whether the index files still hold the right keys. The entry is written only after that.
 * A DbfFile pointer runs through these steps: null stands for a native list, and a dBase list
 * passes the header read from its data file.
 */
#include "layoutdef/layout_program.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "console/key_reader.h"
#include "datastore/hand_off.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/error_history.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "entry/record_screen.h"
#include "fields/layout_change.h"
#include "layoutdef/directory.h"
#include "layoutdef/index_definition.h"
#include "layoutdef/index_rules.h"
#include "layoutdef/layout_entry.h"
#include "texts/common.h"
#include "texts/layoutdef.h"
#include "texts/lists.h"
#include "texts/maint.h"

namespace lettrova::layoutdef {

namespace {

// Refuses a layout that is damaged or does not fit the list's records; otherwise shows it and
// asks. The damage test comes first, as the later ones rely on the header.
bool ConfirmUse(int number, const DbfFile* dbf) {
    Screen layout = LoadScreen(LayoutFiles, number);
    const WindowRecord& header = layout.window;
    if (layout.damaged) {
        ShowMessage(Message::DefinitionDamaged, "layout");
    } else if (header.forDbase != CurrentList.dbase ||
               (dbf != nullptr && header.recordLength != dbf->recordLength)) {
        // Layout and list must be of the same kind, and for dBase the record lengths must be
        // equal: a layout of 120 bytes is refused for a file of 128.
        ShowMessage(Message::LayoutDoesNotSuit);
    } else if (dbf == nullptr && !LayoutSuitsRecords(header)) {
        ShowMessage(Message::LayoutWouldGarble);
    } else {
        const ScopedWindow open(header);
        PaintScreen(layout);
        // The second question comes up only when the first was answered with yes and fields have
        // moved.
        return AskYesNo(Message::UseLayout, CurrentList.description) &&
               (KeepsFieldPlaces(layout) || AskYesNo(Message::FieldsHaveMoved));
    }
    return false;
}

// Gives the number of what is then ListLayout; nothing when the list stays as it was.
std::optional<int> ChooseOrPaintLayout(const DbfFile* dbf) {
    const DirectoryChoice choice =
        ChooseLayout([dbf](int number) { return ConfirmUse(number, dbf); });
    switch (choice.action) {
        case DirectoryAction::New: return LayoutEntryScreen(BlankLayout(), dbf);
        case DirectoryAction::ChangeCopy:
            return LayoutEntryScreen(LoadScreen(LayoutFiles, choice.number), dbf);
        case DirectoryAction::Use:
            // Has to be in place before DefineIndexes, which is handed no layout and works with
            // ListLayout.
            ListLayout = LoadScreen(LayoutFiles, choice.number);
            if (dbf == nullptr)
                DefineIndexes();
            return choice.number;
        default: return std::nullopt;
    }
}

void TakeDbfShape(const DbfFile& dbf) {
    CurrentList.dbaseHeaderLength = static_cast<std::int16_t>(dbf.headerLength);
    // A count above Int24::None is stored as Int24::None.
    CurrentList.recordCount = std::min<std::uint32_t>(dbf.recordCount, Int24::None);
}

// Index files that do not hold the keys that CurrentList now defines are removed, and a list with
// records is marked as in need of a rebuild.
void DiscardOutdatedIndexes(const ListEntry& before, bool sameFields) {
    // Nothing is touched when the fields, the zip index and every byte of the index definitions
    // are as before.
    if (sameFields && before.zipIndex == CurrentList.zipIndex &&
        std::ranges::equal(BytesOf(before.indexes), BytesOf(CurrentList.indexes)))
        return;
    if (CurrentList.dbase)
        KeepIndexes({}, ListLayout, CurrentList);  // not defined here, they now name other fields
    // A list without indexes or without records has nothing to rebuild and is not marked.
    CurrentList.inUse = CurrentList.indexCount > 0 && ListFileHoldsRecords();
    // Goes through all possible indexes, since the old definition may have had more than the new
    // one. The result is ignored, so a file that was never there does not matter.
    for (int index = 1; index <= MaxIndexes; ++index)
        std::ignore = DeleteFile(ListIndexFile(index));
}

void DefineLayout(const DbfFile* dbf) {
    // Copied now, because choosing a layout may already change the indexes in CurrentList.
    const ListEntry before = CurrentList;
    const std::optional<int> number = ChooseOrPaintLayout(dbf);
    // Without a choice the directory entry is not written.
    if (!number)
        return;

    // A list that had no layout has a negative number here and counts as changed. The old layout
    // is read from the store, as ListLayout already holds the new one.
    const bool sameFields =
        before.layout >= 0 && KeepsIndexKeys(ListLayout, LoadScreen(LayoutFiles, before.layout));
    AdoptLayout(ListLayout.window, *number);
    CurrentList.activeLabel = CurrentList.activeReport = NoDefinition;
    if (dbf != nullptr)
        TakeDbfShape(*dbf);
    DiscardOutdatedIndexes(before, sameFields);
    WriteListEntry(Directory.currentList);
    // Told only when the mark is new, not when the list was already waiting for a rebuild.
    if (CurrentList.inUse && !before.inUse)
        ShowMessage(Message::NewIndexesAreEmpty);
}

void DefineDbaseLayout() {
    // The header is read before any layout is offered, because a file with a fault in it gets no
    // layout.
    const DbfFile dbf = ReadDbfFile(ListDataFile());
    if (dbf.fault == DbfFault::RecordsTooLong)
        ShowMessage(Message::DbfRecordsTooLong, ListDataFile());
    else if (dbf.fault == DbfFault::FieldsOverrun)
        ShowMessage(Message::DbfHeaderDamaged, ListDataFile());
    else
        DefineLayout(&dbf);
}

}  // namespace

void LayoutProgramMain() {
    // Comes first, so that errors while the data store starts are covered too.
    InstallInternalErrorHandler();
    InitDataStore();
    BatchRunning = false;  // no script answers this program
    KeyReader.batchRequestBlocked = true;
    {
        WindowRecord background = BaseWindow;
        background.style = FrameStyle::None;
        background.textColours.foreground = White;
        const ScopedWindow open(background);
        ShowListLine();
        if (Directory.currentList <= 0)
            ShowMessage(Message::NoCurrentList);
        else if (CurrentList.dbase)
            DefineDbaseLayout();
        else
            DefineLayout(nullptr);
    }
    // The block above has ended, so the background window is closed before control passes on.
    ExitToProgram();
}

}  // namespace lettrova::layoutdef
