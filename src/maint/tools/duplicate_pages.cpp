/*
 * Shows a growing list of record numbers a page at a time and keeps them in a work file, so that
 * earlier pages can be looked at again. Add writes each entry to the file and draws it; a full
 * page starts Browse, which obeys keys until the operator lets the report go on. TurnTo loads
 * page_ from the file, and the highlight rests only on lines that hold a record. CancelRequested
 * tells the report outside to stop.
 */
#include "maint/tools/duplicate_pages.h"

#include <algorithm>
#include <tuple>

#include "console/key_reader.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "datastore/status_file.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "entry/record_screen.h"
#include "texts/tools.h"

namespace lettrova::maint {

DuplicatePages::DuplicatePages() : fileName_(ListDataPath() + ".DUP") {
    Require(file_.Open(fileName_, OpenMode::Create), fileName_);
    Draw();
}

DuplicatePages::~DuplicatePages() {
    // The file is closed before it is deleted. Failures are passed over, as it is of no use after
    // the report.
    std::ignore = file_.Close();
    std::ignore = DeleteFile(fileName_);
}

void DuplicatePages::Add(RecordNumber entry) {
    if (!Store(count_, entry))
        return;
    DrawRecordLine(BuildColumnLayout(), count_++ - newestPage_, entry);
    if (count_ - newestPage_ == PageLines)
        Browse();
}

void DuplicatePages::Finish() {
    // False when the last entry filled its page, which has then been browsed already.
    if (count_ > newestPage_)
        Browse();
}

void DuplicatePages::Browse() {
    {
        // Scrolling the columns lasts only as long as the browsing.
        const ScopedValue firstField(FirstShownField);
        line_ = 0;
        // A page without a record is not browsed at all, as TurnTo gives false.
        for (bool more = TurnTo(newestPage_); more; more = Obey(WaitForKey())) {
            Draw();
            // Laid over the page after Draw, which paints every line anew.
            SetVideoColours({RecordLines.column, RecordLines.row + line_, RecordLines.width, 1},
                            MonochromeMode ? Attribute{Black, LightGrey} : Attribute{Blue, Brown});
            SwitchKeyBar(Menu::Duplicates);
        }
    }
    newestPage_ = count_;
    page_ = {};
    Draw();
}

// False when the report is to go on, or to end.
bool DuplicatePages::Obey(Key key) {
    switch (key) {
        case Key::Up: StepUp(); break;
        case Key::Down: return StepDown();
        case Key::PgUp: return TurnTo(std::max(top_ - PageLines, 0));
        // Past the newest page there is nothing to turn to, and the false lets the report go on.
        case Key::PgDn: return top_ + PageLines < newestPage_ && TurnTo(top_ + PageLines);
        case Key::Home: line_ = 0; return TurnTo(0);
        case Key::End: line_ = PageLines - 1; return TurnTo(top_);
        case Key::Left: ScrollColumns(Direction::Backward); break;
        case Key::Right: ScrollColumns(Direction::Forward); break;
        case Key::F1: ShowHelp(); break;
        case Key::F3: AskScreenColumnWidth(); break;
        case Key::F4: ChooseShownFields(); break;
        case Key::F5: ShowHighlightedRecord(); break;
        // The page is read again without the hidden record. If that was its last one, the browsing
        // ends.
        case Key::F7: HideHighlightedRecord(); return TurnTo(top_);
        case Key::F10: CancelRequested = true; return false;
        default: break;
    }
    return true;
}

bool DuplicatePages::StepDown() {
    if (const int below = RecordLine(line_ + 1, 1); below >= 0) {
        line_ = below;
        return true;
    }
    line_ = PageLines - 1;
    // Below the last record the page moves up by one entry, with the highlight sought from the
    // bottom line. Once top_ has reached the newest page, Down ends the browsing.
    return top_ + 1 < newestPage_ && TurnTo(top_ + 1);
}

void DuplicatePages::StepUp() {
    if (const int above = RecordLine(line_ - 1, -1); above >= 0) {
        line_ = above;
    } else if (top_ > 0) {
        line_ = 0;
        // TurnTo has moved top_ already, so adding 1 goes back to the page that was shown.
        if (!TurnTo(top_ - 1))
            TurnTo(top_ + 1);
    }
}

// Leaves the highlight on the nearest record. False when the page has none.
bool DuplicatePages::TurnTo(int top) {
    top_ = top;
    for (int line = 0; line < PageLines; ++line) {
        Int32 entry;
        // Reading past the last entry fails and leaves the line empty, which is how a page that is
        // not full gets its blank end.
        page_[line] = Failed(file_.ReadRecord(top + line, entry)) ? EmptyLine : RecordNumber{entry};
    }
    const int below = RecordLine(line_, 1);
    const int nearest = below >= 0 ? below : RecordLine(line_, -1);
    // Keeps line_ a valid index even when the page has no record.
    line_ = std::max(nearest, 0);
    return nearest >= 0;
}

int DuplicatePages::RecordLine(int line, int step) const {
    // The range is tested before the first line too, so callers may start from -1 or PageLines.
    for (; line >= 0 && line < PageLines; line += step) {
        if (page_[line] != EmptyLine)
            return line;
    }
    return -1;
}

void DuplicatePages::ShowHighlightedRecord() const {
    const ScopedWindow window(ListLayout.window);
    PaintScreen(ListLayout);
    ReadListRecord(page_[line_]);
    ShowRecord();
    ShowPrompt("Press any key to continue");
    WaitForAnyKey();
}

void DuplicatePages::HideHighlightedRecord() {
    if (!ClaimListForChanges())
        return;
    ReadListRecord(page_[line_]);
    if (SetRecordHidden(true, CurrentRecNo)) {
        ++SessionTotals.hidden;
        // The entry is blanked rather than taken out, so the other entries keep their places. A
        // record that was not newly hidden keeps its line and is not counted.
        std::ignore = Store(top_ + line_, EmptyLine);
    }
}

void DuplicatePages::Draw() const {
    const ColumnLayout columns = BuildColumnLayout();
    DrawColumnHeadings(columns);
    for (int line = 0; line < PageLines; ++line)
        DrawRecordLine(columns, line, page_[line]);
}

bool DuplicatePages::Store(int place, RecordNumber entry) {
    if (WriteWentThrough(file_.WriteRecord(place, Int32(entry)), fileName_))
        return true;
    // Ends the report as F10 does.
    CancelRequested = true;
    return false;
}

}  // namespace lettrova::maint
