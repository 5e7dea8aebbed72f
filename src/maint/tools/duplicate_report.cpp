// Listing the groups of records with equal keys, on the screen or on paper.
#include <functional>
#include <optional>
#include <string>

#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/choice.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "entry/record_screen.h"
#include "maint/session.h"
#include "maint/stepping.h"
#include "maint/tools/duplicate_pages.h"
#include "maint/tools/galley.h"
#include "maint/tools/tool_run.h"
#include "maint/tools/tools.h"
#include "platform/codepage.h"
#include "print/destination.h"
#include "print/labels.h"
#include "print/print_job.h"
#include "print/printers.h"
#include "select/selection.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

constexpr RecordNumber EndOfGroup = DuplicatePages::EmptyLine;
constexpr Point SpinnerPosition{4, 2};

bool IsSelected(RecordNumber number) {
    if (!SelectionActive)
        return true;
    ReadListRecord(number);
    return RecordPassesSelection();
}

// Gives the records of each group and then EndOfGroup. `output` may hide records. False when there
// is no group.
bool DuplicateEntryReport(int slot, const std::function<void(RecordNumber)>& output) {
    const auto give = [&output](RecordNumber entry) {
        if (!CancelRequested)
            output(entry);
    };
    std::optional<IndexItem> previous;
    bool inGroup = false;
    bool anyFound = false;

    for (auto item = FirstPlace(slot, Direction::Forward); item && !CancelRequested;
         item = NextPlace(slot, *item, Direction::Forward)) {
        CheckDuplicateCancel();
        if (!IsSelected(item->record))
            continue;
        ShowSpinner(SpinnerPosition);
        const bool equal = previous && previous->key.view() == item->key.view();
        if (equal != inGroup)
            give(equal ? previous->record : EndOfGroup);
        if (equal)
            give(item->record);
        inGroup = equal;
        anyFound |= equal;
        previous = item;
    }
    if (inGroup)
        give(EndOfGroup);
    return anyFound;
}

std::string IndexName() {
    return BuildIndexCaptions(ListLayout, MaxKeyLength).at(Session.currentIndex);
}

// Makes an index the current one if none is. False when there is no index to go by.
bool HasIndexToReportOn() {
    if (ListIndexCount() == 0)
        ShowMessage(Message::NoIndexes);
    else if (Session.currentIndex == 0)
        Session.currentIndex = ChooseIndex("Duplicates Based On:", 25);
    return Session.currentIndex > 0 && IndexesCanBeTrusted();
}

class ReportWindow {
public:
    explicit ReportWindow(std::string_view remark = {}) {
        WriteVideoText(TextWindow.ToScreen({5, 1}), {White, Blue},
                       SliceText(Concat("Duplicate Report based on: ", IndexName(), remark), 1,
                                 RecordLines.width - 4));
    }

private:
    ToolRun run_;
    ScopedWindow window_{RecordLinesWindow("", "DUPE REPORT")};
};

std::string_view LastActionCode() {
    switch (ListLayout.window.dateStamped ? RecordBuffer.Prefix().lastAction : LastAction::None) {
        case LastAction::Added: return "Add";
        case LastAction::Changed: return "Mod";
        case LastAction::Hidden: return "Hid";
        case LastAction::Transferred: return "TRN";
        default: return "   ";
    }
}

void PrintDuplicateReport() {
    const ReportWindow window(Concat(Glyphs(U" ══> Routed to "), CurrentPrinter.name));
    SwitchKeyBar(Menu::Progress);
    const ColumnLayout columns = BuildReportHeadings(
        Concat("Duplicate Entry for: ", CurrentList.description, " Index: ", IndexName()));
    PrintPageHeader();

    const bool anyFound = DuplicateEntryReport(Session.currentIndex, [&](RecordNumber entry) {
        if (entry == EndOfGroup)
            return PrintSeparatorLine();
        ReadListRecord(entry);
        PrintGalleyLine(columns, entry, LastActionCode());
    });
    if (CancelRequested || !anyFound) {
        PrintLine();
        PrintLine(CentreText(CancelRequested ? "Duplicate Entry Report Cancelled"
                                             : "No Duplicates Found For This Index",
                             PrintJob.page.width));
    }
    EjectPage();
}

}  // namespace

void RunDuplicateReportOnScreen() {
    if (!HasIndexToReportOn())
        return;
    const ReportWindow window;
    DuplicatePages pages;
    const bool anyFound = DuplicateEntryReport(Session.currentIndex,
                                               [&pages](RecordNumber entry) { pages.Add(entry); });
    if (CancelRequested)
        return;
    pages.Finish();
    if (!anyFound) {
        ErrorBeep();
        ShowPrompt(NoDuplicatesPrompt);
        WaitForAnyKey();
    }
}

void RunDuplicateReportOnPrinter() {
    if (GalleyOn) {
        ShowMessage(Message::GalleyIsPrinting, "List On Printer");
        return;
    }
    const int printer = ChoosePrinter();
    if (printer == NoChoice)
        return;
    EditPageSettings(printer);
    if (!HasIndexToReportOn())
        return;
    PrintLabelRow();
    ForgetSlotSetUp(printer);
    OpenPrintJob(printer, PageNumbers::On);
    PrintDuplicateReport();
    CloseDestinationFile();
}

}  // namespace lettrova::maint
