/*
 * Opens the current list for maintenance, runs the menu on it and closes it again before the next
 * program takes over. OpenCurrentList takes the counter and the last position from the list's
 * directory entry, and CloseCurrentList puts them back there. Between the two, Session and
 * SessionTotals hold the state that the commands share. A list that cannot be opened ends the
 * program instead of returning to the caller.
 */
#include "maint/session.h"

#include <algorithm>

#include "batch/script.h"
#include "console/key_reader.h"
#include "console/zip_codes.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "datastore/status_file.h"
#include "dialogue/error_history.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "entry/entry_checks.h"
#include "entry/record_screen.h"
#include "fields/counter_field.h"
#include "maint/alt_keys.h"
#include "maint/main_menu.h"
#include "maint/tools/galley.h"
#include "platform/program.h"
#include "print/destination.h"
#include "print/labels.h"
#include "print/print_job.h"
#include "texts/common.h"
#include "texts/maint.h"
#include "zipclient/zip_lookups.h"
#include "zipclient/zip_session.h"

namespace lettrova::maint {

namespace {

// Set by OpenMainWindow and closed by CloseCurrentList.
WindowId MainWindow = WindowId::None;

[[noreturn]] void GiveUpOnList() {
    // batchActive is asked as well, because a script that is to be resumed starts only after the
    // list is open.
    if (BatchRunning || Directory.batchActive)
        EndBatchScript(BatchEnd::Error, "List Cannot Be Opened");
    ExitToProgram();
}

void OpenMainWindow() {
    // A copy, so that the title set here does not alter the layout's own window.
    WindowRecord window = ListLayout.window;
    window.title = "List Maintenance";
    MainWindow = OpenWindow(window);
    PaintScreen(ListLayout);
    ShowListLine();
    ShowDiskGauge(CurrentList.drive);
}

// The record that was current when the list was last closed, or else the last.
void ReturnToLastRecord() {
    const RecordNumber last = ListFile.LastRecord();
    const RecordNumber remembered = CurrentList.lastCurrentRecord;
    // A remembered record 120 in a list that now ends at 100 gives 100; with nothing remembered,
    // it is the last record. In an empty list the number is 0, nothing is read and PreviousRecord
    // stays blank.
    CurrentRecNo = PreviousRecNo = remembered > 0 ? std::min(remembered, last) : last;
    PreviousRecord = {};
    if (PreviousRecNo > 0)
        ListFile.ReadStoreRecord(PreviousRecNo, PreviousRecord.bytes);
}

void AllowHyphenInDbaseZip() {
    // The hyphen is added for the whole class of fields, so the conditions keep it to dBASE lists
    // whose ZIP field has the hyphenated width.
    if (CurrentList.dbase && SpecialFields.zip && SpecialFields.zip->width == HyphenatedZipWidth)
        AnswerSet(FieldClass::DigitsAndColon).set('-');
}

// The list is closed by then. On a full disk the colours, the place in the list and the counter
// are not kept, but the records are all there.
void RememberSession() {
    Directory.monochrome = MonochromeMode;
    DosError error = StoreDirectoryHeader();
    // The entry is stored only after the header has gone through, so error holds the first
    // failure.
    if (!Failed(error))
        error = StoreListEntry(Directory.currentList, CurrentList);
    if (error != DosError::DiskFull)
        Require(error, DirectoryFileName);
}

void ResumeScript() {
    FindScriptSection("[MAINT]");
    // The lines are counted from the start of the section, so the section has to be found first.
    SkipScriptLines(Directory.batchResumeLine);
    Directory.batchResumeLine = 0;
}

}  // namespace

void OpenCurrentList() {
    if (Directory.currentList <= 0) {
        ShowMessage(Message::NoCurrentList);
        GiveUpOnList();
    }
    // The layout is loaded first, and the list file is not opened when that fails.
    if (!LoadListLayout() || !OpenListFile())
        GiveUpOnList();

    SendCityFieldWidth(ListLayout);
    OpenZipSession(ListLayout);
    FindCounterField();
    NextCounterValue = CurrentList.counter;
    BeginLabelPrinting();
    AllowHyphenInDbaseZip();
    MarkGeneratedFieldsSkipped();
    OpenMainWindow();
    OpenListIndexes();
    WarnOfStaleIndexes();
    ReturnToLastRecord();
    LoadAltKeys();

    Session = {};
    // The counts start again from zero for this list, but the start time carries over. It is read
    // before the assignment replaces the totals.
    SessionTotals = {.startTime = SessionTotals.startTime};
}

void CloseCurrentList() {
    // The totals are printed while the printing and its destination are still open. The position
    // and the counter go into CurrentList before RememberSession stores it.
    PrintSessionTotals();
    CurrentList.lastCurrentRecord = CurrentRecNo;
    CurrentList.counter = NextCounterValue;
    CloseListFiles();
    CloseZipSession();

    RememberSession();
    CloseListDirectory();

    EndLabelPrinting();
    CloseDestinationFile();
    CloseDeviceOutput();
    CloseWindow(MainWindow);
    ShowListLine();
    ShowProcessingPrompt();
}

bool ListHasRecords() {
    if (ListFile.UsedRecordCount() == 0)
        ShowMessage(Message::ListIsEmpty);
    return ListFile.UsedRecordCount() > 0;
}

bool HasCurrentRecord() {
    // Asked first, so that an empty list gives one message and not two.
    if (!ListHasRecords())
        return false;
    if (StateOf(RecordBuffer) == RecordState::Free)
        ShowMessage(Message::RecordIsDeleted);
    return StateOf(RecordBuffer) != RecordState::Free;
}

void MarkGeneratedFieldsSkipped() {
    // Marks are only added: a field that was skipped already stays so.
    for (FieldDescriptor& field : ListLayout.fields)
        field.skipped = field.skipped || (field.IsInput() && IsGeneratedField(field));
}

void RunMaintenanceProgram() {
    InstallInternalErrorHandler();
    InitDataStore();
    InitListStatusFile();
    InstallZipLookupKeys();
    InitBatchScript({.dialect = ScriptDialect::Maintenance,
                     .markVariableNames = "MARK1 MARK2 MARK3 MARK4 MARK5 MARK6 MARK7 MARK8 MARK9"});

    OpenCurrentList();
    if (Directory.batchActive)
        ResumeScript();
    RunMaintenanceMenu();

    // Set before the list is closed, because RememberSession stores the directory header on the
    // way. The menu must have set nextProgram by then, since its value is used right after.
    Directory.batchActive = BatchRunning;
    CloseCurrentList();
    ExitToProgram(*Session.nextProgram);
}

}  // namespace lettrova::maint
