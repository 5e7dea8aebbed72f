/*
 * Reports run-time errors and keeps the error history. Two reports can be hooked into
 * RuntimeErrorHooks: a plain one that only shows the error, and the internal-error exit, which
 * also writes a history line and falls back to the log without a terminal. The raised hook saves
 * the help context at the moment of the error for that line. AppendErrorHistory is the common way
 * into the file, for other callers too.
 */
#include "dialogue/error_history.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "console/dates.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "console/text_file.h"
#include "console/text_window.h"
#include "dialogue/help.h"
#include "platform/program.h"

namespace lettrova {

namespace {

constexpr int MaxProgramPathLength = 40;
constexpr Area ReportArea{1, 20, ScreenColumns, 6};
constexpr Attribute ReportColours{White, Red};

constexpr std::array<std::string_view, 3> Advice = {
    "                 You Will Not Be Able To Continue Processing.",
    "                 Make Note of Error # and Address And Function.",
    "      Make Note as thoroughly as possible Of Any Activities Preceding Error",
};

// By the time of the report every window has closed, and taken its context with it.
std::optional<std::string> ContextOfError;

// The upper 16 bits go before the colon and the lower 16 after it: 0x0012ABCD becomes "0012:ABCD".
// The array size counts the terminating zero that snprintf writes.
std::string HexAddress(std::uint32_t address) {
    std::array<char, sizeof "0000:0000"> text{};
    std::snprintf(text.data(), text.size(), "%04X:%04X", address >> 16, address & 0xFFFF);
    return text.data();
}

std::string Program() {
    return SliceText(ProgramPath(), 1, MaxProgramPathLength);
}

std::string Headline(const RuntimeError& error) {
    return Concat("Internal Error # ", error.code, " Has Occurred at Address ",
                  HexAddress(error.address), Program().empty() ? "" : " In Program ", Program());
}

// On as many rows above the report as it needs.
void ShowCause(std::string_view cause) {
    const std::string text = SliceText(cause, 1);
    // Rounds up to whole rows. With 80 columns, 85 characters need (85 + 79) / 80 = 2 rows, which
    // are 18 and 19, just above the report at row 20. An empty cause takes none.
    const int rows = (Length(text) + ScreenColumns - 1) / ScreenColumns;
    for (int row = 0; row < rows; ++row)
        WriteVideoText({1, ReportArea.row - rows + row}, ReportColours,
                       PadRight(text.substr(row * ScreenColumns), ScreenColumns));
}

void ShowErrorScreen(const RuntimeError& error) {
    SoundBell();
    ShowCause(error.what());
    TextWindow = {ReportArea, ReportColours};
    ClearTextWindow();
    WriteLine(Headline(error));
    for (std::string_view line : Advice)
        WriteLine(line);
    WriteText("                        Press Return To Exit Lettrova ");
    WaitForReturn();

    // Widens the text window to the whole screen and clears it, so that nothing of the red report
    // stays behind after Return.
    TextWindow = {{1, 1, ScreenColumns, StatusRow}, {White, Black}};
    ClearTextWindow();
}

void LogErrorScreen(const RuntimeError& error) {
    LogUnattended(Headline(error));
    for (std::string_view line : Advice)
        LogUnattended(WithoutLeadingBlanks(line));
}

void InternalErrorExit(const RuntimeError& error) {
    // Written first: the operator may close the terminal rather than press Return.
    const DosError history = AppendErrorHistory(
        Concat(error.code, ' ', HexAddress(error.address), ' ', Program(), ' ',
               ContextOfError.value_or(HelpContext), ' ', TodayText(), ' ', CurrentTimeText()));
    if (HasTerminal())
        ShowErrorScreen(error);
    else
        LogErrorScreen(error);
    // Only now, with the first error reported, may a failure to write the history raise its own.
    Require(history, HistoryFileName);
}

void ShowPlainReport(const RuntimeError& error) {
    SoundBell();
    ShowCause(error.what());
    TextWindow = {ReportArea, ReportColours};
    ClearTextWindow();
    WriteLine(Concat("Run-time error ", error.code, " has stopped ", Program(), '.'));
    WriteText("Its work is not finished. Press Return.");
    WaitForReturn();
}

}  // namespace

// Leaves a report that is already installed alone, so calling this after
// InstallInternalErrorHandler does not undo it.
void InstallPlainErrorReport() {
    if (!RuntimeErrorHooks.report)
        RuntimeErrorHooks.report = ShowPlainReport;
}

void InstallInternalErrorHandler() {
    HelpContext.clear();
    // value_or keeps a context that is already stored, so a second error raised during the first
    // one's clean-up does not replace it.
    RuntimeErrorHooks.raised = [] { ContextOfError = ContextOfError.value_or(HelpContext); };
    RuntimeErrorHooks.report = InternalErrorExit;
}

DosError AppendErrorHistory(std::string_view entry, int maxLength) {
    // The limit covers the version text and its blank but not the line end. With a limit of 60,
    // the six characters of "7.35d " leave 54 for the entry.
    const std::string line = SliceText(Concat(VersionText, ' ', entry), 1, maxLength);
    return AppendToFile(HistoryFileName, Concat(line, LineEnd));
}

}  // namespace lettrova
