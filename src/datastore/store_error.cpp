/*
 * Ends the program after a failed file access. The first failure is written to the error history,
 * passed to the unattended log and shown until Return is pressed; a later one goes almost straight
 * to the halt. StoreHasFailed carries that state from call to call.
 */
#include "datastore/store_error.h"

#include <string>
#include <tuple>
#include <utility>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/text_window.h"
#include "dialogue/error_history.h"
#include "dialogue/help.h"
#include "platform/program.h"

namespace lettrova {

namespace {

constexpr Area ReportArea{1, 23, ScreenColumns, 3};
constexpr int HistoryLineLength = 60;

void LogStoreError(std::string_view code, std::string_view fileName, RecordNumber record) {
    const std::string entry =
        Concat(code, ' ', FormatLongCommas(record, 10), ' ', fileName, ' ', HelpContext, " ACCESS");
    // The disk that has just failed may well refuse this too.
    std::ignore = AppendErrorHistory(entry, HistoryLineLength);
}

void ShowStoreError(std::string_view heading, std::string_view place) {
    ErrorBeep();
    SetTextWindow(ReportArea);
    TextWindow.colours = {White, Red};
    ClearTextWindow();
    WriteLine(heading);
    // One column short of a full row, which keeps a long file name from running on to the next
    // line.
    WriteLine(place.substr(0, ScreenColumns - 1));
    WriteText("Press Return, then run Rebuild Index Function in Maintenance Tools Window");
}

}  // namespace

void ReportStoreError(DosError error, std::string_view fileName, RecordNumber record) {
    NoteFailure();
    // The flag goes up before any output, so a failure met while this report is being made or the
    // files are being closed cannot start a second report.
    if (!std::exchange(StoreHasFailed, true)) {
        const std::string code = RightAligned(static_cast<int>(error), 4);
        const std::string heading = Concat("Data Base Access Error # ", code, ' ');
        const std::string place =
            Concat("Accessing File ", fileName, " At Rec ", RightAligned(record, 8));
        // Both logs come before the wait for Return, so the record exists even if nobody answers
        // the screen.
        LogStoreError(code, fileName, record);
        LogUnattended(
            Concat(heading, place, ": ", DescribeDosError(error), ". Rebuild the list's indexes."));
        ShowStoreError(Concat(heading, '(', DescribeDosError(error), ')'), place);
        WaitForReturn();
    }
    Halt(ExitStatus::Failure);
}

}  // namespace lettrova
