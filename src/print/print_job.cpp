/*
 * Carries text to a printer port or the destination file and keeps the paper position in PrintJob.
 * Opening a job resets that state and sets the port up when the slot differs from the last one;
 * SendPrintText then chooses between file, port and refusal. PrintText and PrintLine first turn a
 * full page, whose header is printed through the same two functions. For a printer the translator
 * moves line and column, while for a file SendToDestination moves the column.
 */
#include "print/print_job.h"

#include <optional>

#include "console/dates.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/text_file.h"
#include "dialogue/progress.h"
#include "platform/codepage.h"
#include "print/destination.h"
#include "print/ink_jet.h"
#include "print/printer_codes.h"
#include "print/printer_port.h"
#include "print/printers.h"

namespace lettrova {

namespace {

// At width 36 "Page 1" starts in column 31 and the date in 31 / 2 - 13 = 2, so narrower pages
// leave the date out.
constexpr int NarrowestDatedPage = 36;
constexpr int HalfDateWidth = 13;

std::optional<int> SlotSetUp;
CodeTranslator Translator;
// While this is set TurnFullPage does nothing; otherwise a header that overran the page would call
// NewPage from within itself.
bool InPageHeader = false;

int LastPrintLine() {
    return PrintJob.page.length - PrintJob.page.bottomMargin;
}

void SetUpSlot(int slot) {
    SlotSetUp = slot;
    ClosePrinterPort();
    // A new translator starts with all its codes switched off and drops any changes made through
    // CodesOfPrintJob.
    Translator = CodeTranslator(CurrentPrinter);
    if (slot >= DiskSlot)
        return;
    OpenPrinterPort(slot);
    SendPrintText(PrinterCode::StartUp);
    if (IsInkJet())
        StartInkJet();
}

void SendToDestination(std::string_view text) {
    // Each leading line feed ends a line in the file: "\n\nab" writes two line ends, then "ab"
    // without one, and leaves the column at 3.
    for (; text.starts_with('\n'); text.remove_prefix(1)) {
        WriteDestinationLine({}, true);
        PrintJob.column = 1;
    }
    const std::string plain = WithoutPrinterCodes(text);
    const bool endsLine = text.ends_with('\n');
    if (endsLine || !plain.empty())
        WriteDestinationLine(plain, endsLine);
    PrintJob.column = endsLine ? 1 : PrintJob.column + Length(plain);
    PrintoutCancelled |= CancelRequested;
}

void FeedThrough(int line) {
    if (line < PrintJob.line)
        return;
    SendPrintText(std::string(line - PrintJob.line + 1, '\n'));
    // Here a line feed also returns the carriage, but the translator keeps the column on a line
    // feed, so the print position is brought back to the recorded column.
    if (ReturnsAtLineFeed(SlotSettings(PrintJob.slot)))
        PrintToColumn(PrintJob.column);
}

bool IsInsidePage() {
    return PrintJob.line > 1 && PrintJob.line <= PrintJob.page.length;
}

void FeedPageOut() {
    SendPrintText("\r");
    FeedThrough(PrintJob.page.length);
}

void TurnFullPage() {
    if (PrintJob.line > LastPrintLine() && !InPageHeader)
        NewPage();
}

}  // namespace

void OpenPrintJob(int slot, PageNumbers numbers) {
    LoadPrinterDefinition(slot);
    const PrinterDefinition& printer = CurrentPrinter;
    OpenPrintJobWithSettings(
        slot, {printer.pageLength, printer.pageWidth, printer.topMargin, printer.bottomMargin},
        numbers);
}

void OpenPrintJobWithSettings(int slot, const PageSettings& page, PageNumbers numbers) {
    LoadPrinterDefinition(slot);
    const bool graphics = CurrentPrinter.graphicsCharacters;
    // The old pitch is read before the assignment and survives into the new job, while line,
    // column, page number and line spacing return to their defaults.
    PrintJob = {.slot = slot,
                .page = page,
                .numbers = numbers,
                .pitch = PrintJob.pitch,
                .doubleRule = graphics ? Glyph(U'═') : '=',
                .singleRule = graphics ? Glyph(U'─') : '-'};
    PrintoutCancelled = CancelRequested = false;
    DiskOutputActive = slot == DiskSlot || slot == FixedLengthSlot;
    PageHeaderLines.clear();
    SetInkJetLines(0);
    // Must come last: the start-up code goes through SendPrintText, which reads the slot, the
    // cancel flag and the disk flag set above.
    if (SlotSetUp != slot)
        SetUpSlot(slot);
}

PrinterDefinition& CodesOfPrintJob() {
    return Translator.Printer();
}

void ForgetSlotSetUp(int slot) {
    if (SlotSetUp == slot)
        SlotSetUp.reset();
}

void CloseDeviceOutput() {
    SlotSetUp.reset();
    ClosePrinterPort();
}

void SendPrintText(std::string_view text) {
    if (PrintoutCancelled)
        return;
    if (DiskOutputActive)
        SendToDestination(text);
    else if (PrintJob.slot < DiskSlot)
        SendToPrinterPort(Translator.Translate(text, PrintJob));
    else
        RefuseDevice(CurrentPrinter.name);
}

void SendRawBytes(std::string_view bytes) {
    // Bytes for a port skip the translator, so line and column do not move.
    if (PrintJob.slot < DiskSlot && !DiskOutputActive)
        SendToPrinterPort(bytes);
    else
        SendPrintText(bytes);
}

void PrintText(std::string_view text) {
    TurnFullPage();
    SendPrintText(text);
    PollPrintCancel();
}

void PrintLine(std::string_view text) {
    TurnFullPage();
    if (!TakeInkJetLine(text))
        SendPrintText(Concat(text, LineEnd));
    PollPrintCancel();
}

void PrintPageEnd(std::string_view text) {
    SendPrintText(text);
    PollPrintCancel();
}

void PrintPageHeader() {
    const ScopedValue inHeader(InPageHeader, true);
    SkipToLine(PrintJob.page.topMargin);
    if (PrintJob.numbers == PageNumbers::On) {
        const std::string page = Concat("Page ", PrintJob.pageNumber);
        const int column = PrintJob.page.width - Length(page) + 1;
        if (PrintJob.page.width >= NarrowestDatedPage) {
            PrintToColumn(column / 2 - HalfDateWidth);
            PrintText(Concat(TodayText(true), "    ", CurrentTimeText()));
        }
        PrintToColumn(column);
        PrintLine(page);
    }
    for (const std::string& line : PageHeaderLines)
        PrintLine(line);
}

void NewPage() {
    if (IsInsidePage())
        FeedPageOut();
    ++PrintJob.pageNumber;
    PrintJob.line = 1;
    PrintPageHeader();
}

void EjectPage() {
    if (PrintJob.column > 1 || IsInsidePage()) {
        FeedPageOut();
        ++PrintJob.pageNumber;
    }
    PrintJob.column = PrintJob.line = 1;
    PrintoutCancelled = false;
}

void SkipToLine(int line) {
    if (line <= LastPrintLine() && line - PrintJob.line + 1 < PrintJob.page.length)
        FeedThrough(line);
}

void PrintToColumn(int column) {
    // A file loses the carriage return and keeps the blanks.
    if (column > PrintJob.column)
        SendPrintText(BlankString(column - PrintJob.column));
    else
        SendPrintText('\r' + BlankString(column - 1));
}

}  // namespace lettrova
