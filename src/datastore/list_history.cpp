/*
 * Keeps a list's history as a fixed page of 55 text lines, in which each kind of work owns a set
 * range of lines. The constructor writes the title and headings and then lays the stored lines
 * over them. Add picks the section by the program's name, formats one line from the run and pushes
 * it in on top, so the oldest line of that section drops out. A presort instead overwrites its own
 * block, which holds just the latest one. Lines gives the page back for storing, and the result of
 * Add tells whether it has changed.
 */
#include "datastore/list_history.h"

#include <algorithm>
#include <array>

#include "console/dates.h"
#include "console/file_names.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/hand_off.h"
#include "platform/codepage.h"

namespace lettrova {

namespace {

constexpr std::size_t LineCount = 55;
constexpr std::size_t LongestLine = 80;
constexpr int FirstPresortLine = 21;
// Just holds a 12-character file name with a merge suffix from ImportName, which is 12 characters
// too: CUSTOMER.DBF-Index Merge.
constexpr int NameWidth = 24;

constexpr std::string_view PresortProgram = "QZ-BULK1.EXE";
constexpr std::string_view ReportProgram = "QZ-REPT.EXE";
constexpr std::string_view FormRunProgram = "QZ-FORMS.EXE";
constexpr std::string_view ImportProgram = "QZ-TRNSF.EXE";
constexpr std::string_view ExportProgram = "QZ-MERGE.EXE";

std::string Count(std::int32_t count) {
    return FormatLongCommas(count, 9);
}

std::string Amount(int count, std::string_view unit) {
    return Concat(count, ' ', unit, count > 1 ? "s" : "");
}

std::string When(const FinishedRun& run) {
    return Concat(run.date, ' ', run.time);
}

std::string Duration(const FinishedRun& run) {
    return ElapsedTimeText(run.session.startTime, run.session.endTime);
}

std::string ImportName(const RunResults& results) {
    const std::string name = UpperCaseAscii(StripPath(results.name));
    switch (results.merge) {
        case RunResults::Merge::ByRecordNumber: return name + "-Rec # Merge";
        case RunResults::Merge::ByIndex: return name + "-Index Merge";
        default: return name;
    }
}

std::string RangeLine(std::string_view label, PresortResults::Range range, int firstWidth = 4) {
    return Concat("   ", PadRight(label, 15), IntToText(range.minimum, firstWidth),
                  IntToText(range.maximum, 6));
}

}  // namespace

// The heading stands on the line before the first.
struct ListHistory::Section {
    // Counted from 1, as in SetLine, while the index into lines_ is one less.
    int firstLine;
    int lineCount;
    std::string_view heading;
};

const ListHistory::Section ListHistory::Maintenance = {
    4, 10, "   Date       Time       Adds   Changed  Deleted  Hidden   Time Spent"};
const ListHistory::Section ListHistory::Labels = {15, 5,
                                                  "Labels:             # Labels     Sequence"};
const ListHistory::Section ListHistory::Reports = {32, 5,
                                                   "Reports:           # Reports     Sequence"};
const ListHistory::Section ListHistory::Forms = {38, 5,
                                                 "Forms:               # Forms     Sequence"};
const ListHistory::Section ListHistory::Imports = {44, 5,
                                                   "Import:               # Recs   File Imported"};
const ListHistory::Section ListHistory::Exports = {50, 5,
                                                   "Export:               # Recs     Sequence"};

ListHistory::ListHistory(std::string_view description, const std::vector<std::string>& stored)
    : lines_(LineCount) {
    SetLine(1, Concat("              Status file for ", description));
    SetLine(2, "Maintenance Sessions");
    for (const Section& section : {Maintenance, Labels, Reports, Forms, Imports, Exports})
        SetLine(section.firstLine - 1, section.heading);
    // Stored lines replace the title and headings as well, so an old history keeps its own
    // wording. Lines beyond the 55th are dropped.
    for (std::size_t i = 0; i < std::min(stored.size(), LineCount); ++i)
        lines_[i] = stored[i].substr(0, LongestLine);
}

// Maintenance takes its numbers from run.session and the other programs from run.results, but the
// time spent comes from the session's start and end for all of them.
bool ListHistory::Add(const FinishedRun& run) {
    const RunResults& results = run.results;
    if (run.program == MaintenanceProgram)
        return AddMaintenanceLine(run);
    if (run.program == LabelRunProgram)
        return AddSectionLine(Labels, run, results.count, results.name);
    if (run.program == ReportProgram)
        return AddSectionLine(Reports, run, results.count, results.name);
    if (run.program == FormRunProgram)
        return AddSectionLine(Forms, run, results.count, results.name);
    if (run.program == ImportProgram)
        return AddSectionLine(Imports, run, results.count, ImportName(results));
    // A count of 501 is entered as 500, and a count of 1 adds no line.
    if (run.program == ExportProgram)  // whose count runs one ahead
        return AddSectionLine(Exports, run, results.count - 1, results.name);
    if (run.program == PresortProgram)
        SetPresortLines(run);
    return run.program == PresortProgram;
}

void ListHistory::SetLine(int number, std::string_view text) {
    lines_[number - 1] = text.substr(0, LongestLine);
}

// The oldest line makes way.
void ListHistory::Push(const Section& section, std::string_view line) {
    const auto first = lines_.begin() + section.firstLine - 1;
    std::shift_right(first, first + section.lineCount, 1);
    SetLine(section.firstLine, line);
}

bool ListHistory::AddMaintenanceLine(const FinishedRun& run) {
    const SessionCounts& counts = run.session;
    // A session that changed nothing must not push an older line out.
    if (counts.added == 0 && counts.changed == 0 && counts.deleted == 0 && counts.hidden == 0)
        return false;
    Push(Maintenance, Concat("  ", When(run), Count(counts.added), Count(counts.changed),
                             Count(counts.deleted), Count(counts.hidden), "   ", Duration(run)));
    return true;
}

bool ListHistory::AddSectionLine(const Section& section, const FinishedRun& run, std::int32_t count,
                                 std::string_view name) {
    if (count <= 0)
        return false;
    // The arrows that show the direction of a sort are control characters in a text file.
    const std::string plain = TranslateChars(name, Concat(Glyph(U'↑'), Glyph(U'↓')), "/\\");
    // The name is padded or cut to its column, so that the durations line up below each other.
    Push(section, Concat("  ", When(run), Count(count), ' ', PadRight(plain, NameWidth), " in ",
                         Duration(run)));
    return true;
}

void ListHistory::SetPresortLines(const FinishedRun& run) {
    const PresortResults& presort = run.results.presort;
    // Each element has to be a std::string for the array's type to be deduced, which is why even
    // the constant heading goes through Concat.
    const std::array lines = {
        Concat(" Presort completed on ", When(run), " sorted in ", Duration(run)),
        Concat(" Names Included: ", run.results.count, "  Non-USPS: ", presort.nonPostalNames),
        Concat("                   Min   Max"),
        RangeLine("Pack Size", presort.packSize, 3),
        RangeLine("Carrier Route", presort.carrierRoute),
        Concat(RangeLine("Mixed Route", presort.mixedRoute), "         Output: ", run.results.name,
               " Order"),
        RangeLine("5 Digit", presort.fiveDigit),
        RangeLine("3 Digit", presort.threeDigit),
        RangeLine("State", presort.state),
    };
    // The nine lines land on 21 to 29. There is room for one more; a second would overwrite the
    // heading of Reports.
    for (int number = FirstPresortLine; const std::string& line : lines)
        SetLine(number++, line);
}

// 125 minutes give "2 hours 5 minutes", and 120 give "2 hours" alone. Under an hour the text
// starts with a blank, as " 45 minutes" does, because the hours in front of it are empty.
std::string ElapsedTimeText(int startTime, int endTime) {
    int minutes = MinutesBetween(startTime, endTime);
    if (minutes == 0)
        return " < 1 minute";
    std::string text;
    if (minutes > MinutesPerHour) {
        text = Amount(minutes / MinutesPerHour, "hour");
        minutes %= MinutesPerHour;
    }
    return minutes == 0 ? text : Concat(text, ' ', Amount(minutes, "minute"));
}

}  // namespace lettrova
