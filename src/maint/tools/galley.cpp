#include "maint/tools/galley.h"

#include <string>
#include <utility>
#include <vector>

#include "console/dates.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/status_file.h"
#include "dialogue/masks.h"
#include "entry/record_screen.h"
#include "print/labels.h"
#include "print/print_job.h"

namespace lettrova::maint {

namespace {

constexpr std::string_view ColumnHead = "Code  Rec No ";
constexpr std::size_t MostHeadingLines = 9;

ColumnLayout GalleyColumns;
std::vector<std::string> GalleyHeadings;

void StartGalleyReport() {
    // Labels that are waiting would come out in the middle of the report.
    PrintLabelRow();
    ForgetSlotSetUp(Directory.defaultOutput);
    OpenPrintJob(Directory.defaultOutput, PageNumbers::On);

    GalleyOn = true;
    GalleyColumns = BuildReportHeadings(Concat("Gally Report for: ", CurrentList.description));
    GalleyHeadings = PageHeaderLines;
    SessionTotals.added = SessionTotals.changed = SessionTotals.deleted = 0;
    PrintPageHeader();
    if (PrintoutCancelled)
        PrintSessionTotals();
}

// Another printout, such as that of a lookup table, leaves its own headings and a fresh page.
void ResumeGalleyPage() {
    if (PageHeaderLines == GalleyHeadings)
        return;
    PageHeaderLines = GalleyHeadings;
    PrintPageHeader();
}

}  // namespace

void ToggleGalleyReport() {
    if (GalleyOn)
        PrintSessionTotals();
    else
        StartGalleyReport();
}

void PrintSessionTotals() {
    constexpr int CountWidth = 6;
    constexpr bool WithWeekday = true;
    if (!std::exchange(GalleyOn, false))
        return;
    ResumeGalleyPage();
    PrintLine();
    PrintLine();
    PrintLine(" Session Totals: ");
    PrintLine("    Number Added:   " + RightAligned(SessionTotals.added, CountWidth));
    PrintLine("    Number Changed: " + RightAligned(SessionTotals.changed, CountWidth));
    PrintLine("    Number Deleted: " + RightAligned(SessionTotals.deleted, CountWidth));
    PrintLine("    Number Hidden:  " + RightAligned(SessionTotals.hidden, CountWidth));
    PrintLine();
    PrintLine(Concat("Date: ", TodayText(WithWeekday), "   Time: ", CurrentTimeText()));
    EjectPage();
}

void NoteInGalley(std::string_view code, const Record& record) {
    if (!GalleyOn)
        return;
    ResumeGalleyPage();
    PrintGalleyLine(GalleyColumns, CurrentRecNo, code, record);
    // Nothing more would reach the printer, so the report must not be shown as on.
    if (PrintoutCancelled)
        PrintSessionTotals();
}

ColumnLayout BuildReportHeadings(std::string_view title) {
    ColumnLayout columns = BuildColumnLayout(Length(ColumnHead), PrintJob.page.width);
    std::vector<std::string> lines = {std::string(title), std::string(ColumnHead)};
    for (const Column& column : columns) {
        if (lines.size() >= MostHeadingLines)
            break;
        if (column.startsLine)
            lines.push_back(BlankString(Length(ColumnHead)));
        std::string caption = column.caption;
        TrimTrailingSymbols(caption);
        const int literals = CountMaskLiterals(column.field.mask, column.width);
        lines.back() += PadRight(caption, column.width + literals) + ' ';
    }
    lines.push_back(RepeatText("=", PrintJob.page.width));
    PageHeaderLines = std::move(lines);
    return columns;
}

void PrintGalleyLine(const ColumnLayout& columns, RecordNumber number, std::string_view code,
                     const Record& record) {
    // Eight places hold no more than six digits and their comma.
    std::string line =
        Concat(code, ' ', FormatLongCommas(number, number < 1'000'000 ? 8 : 10), ' ');
    for (const Column& column : columns) {
        if (column.startsLine)
            PrintLine(std::exchange(line, BlankString(Length(ColumnHead))));
        const std::string text =
            GetRecordFieldText(column.field, {.keepWidth = true, .flipName = true}, record);
        // A flipped name has lost its trailing blanks.
        line += ApplyFieldMask(column.field, PadRight(text, column.width)) + ' ';
    }
    PrintLine(line);
}

void PrintSeparatorLine() {
    PrintLine(RepeatText("-", PrintJob.page.width));
}

}  // namespace lettrova::maint
