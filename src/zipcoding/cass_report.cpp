/*
 * Asks whether and how the report is wanted and prints it, either from the figures of a run just
 * made or from those kept in the list's file. Both ways meet in the same questions and the same
 * copy loop, while a batch skips the questions and goes straight to that loop. A cancel during
 * printing ends the remaining pages and copies.
 */
#include "zipcoding/cass_report.h"

#include <optional>

#include "batch/batch_settings.h"
#include "console/file_names.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "console/text_file.h"
#include "datastore/list_directory.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/script_answers.h"
#include "entry/form.h"
#include "print/destination.h"
#include "print/print_job.h"
#include "print/printers.h"
#include "texts/common.h"
#include "zipcoding/cass_pages.h"

namespace lettrova::zipcoding {

namespace {

// False when the printout was given up.
bool PrintPage(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        PrintLine(line);
    // Read before the page is ejected, which happens even after a cancel so that the sheet is not
    // left half fed.
    const bool printed = !CancelRequested;
    EjectPage();
    return printed;
}

bool CassReport(const CassStatistics& statistics, bool withSummary) {
    // A batch keeps its destination as a digit character, so '3' means destination 3.
    OpenPrintJob(BatchRunning ? Batch.outputCode - '0' : Directory.defaultOutput, PageNumbers::Off);
    const Frames frames = CurrentPrinter.graphicsCharacters ? Frames::Graphics : Frames::Plain;
    // The summary is not begun when the form was given up.
    return PrintPage(CassFormLines(statistics, ListDataPath() + ".DAT", frames)) &&
           (!withSummary || PrintPage(CassSummaryLines(statistics)));
}

void PrintCopies(const CassStatistics& statistics, int copies, bool withSummary) {
    for (int copy = 1; copy <= copies; ++copy) {
        // The summary goes with the first copy alone: three copies with summary give four pages.
        if (!CassReport(statistics, withSummary && copy == 1))
            break;
    }
    // Reached after a cancel too, so the output is closed once however the loop ended.
    CloseDestinationFile();
    CloseDeviceOutput();
}

// Nothing for F10.
std::optional<char> AskCharacter(std::string_view prompt, std::string_view offered,
                                 FieldClass fieldClass) {
    const std::optional<std::string> answer = PromptText({.prompt = prompt,
                                                          .width = 1,
                                                          .defaultText = offered,
                                                          .fieldClass = fieldClass,
                                                          .helpName = "CASS REPORT"});
    if (!answer)
        return std::nullopt;
    // An empty answer becomes a blank, which callers can tell from F10.
    return answer->empty() ? ' ' : UpperCaseAscii(answer->front());
}

void AskHowAndPrint(const CassStatistics& statistics) {
    std::optional<char> copies;
    do {
        copies = AskCharacter("How Many Copies", "1", FieldClass::Digits);
        if (!copies)
            return;
    } while (*copies < '1' || *copies > '9');

    // F10 prints nothing at all here, while any answer other than Y prints the form without the
    // summary.
    if (const std::optional<char> summary =
            AskCharacter("Print Summary Page", "Y", FieldClass::Flag))
        PrintCopies(statistics, *copies - '0', *summary == 'Y');
}

}  // namespace

void OfferCassReport(const CassStatistics& statistics) {
    if (BatchRunning) {
        if (TakeQueuedChoice() == 'Y')
            PrintCopies(statistics, 1, true);
    } else if (AskCharacter("Do You Want To Print Form 3553", "Y", FieldClass::Flag) == 'Y') {
        AskHowAndPrint(statistics);
    }
}

bool OfferCassReprint() {
    const std::string name = CasFileName();
    // The tests run from left to right, so a batch is never asked, nor is an operator whose list
    // has no file.
    if (BatchRunning || !PlainFileExists(name) || !AskYesNo(Message::ReprintCassReport))
        return false;
    std::vector<std::string> lines;
    Require(ReadTextLines(name, lines), name);
    AskHowAndPrint(ParseCasFile(lines));
    // Holds even if the operator left the questions with F10: no new run is to follow.
    return true;
}

}  // namespace lettrova::zipcoding
