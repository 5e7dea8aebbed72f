/*
 * Prints a statement by merging the edition's values into its form template and sending the pages
 * to the chosen destination. Print reads the template, passes the values through a file, opens the
 * print job, adjusts its codes and then merges and prints. The choice of printer lasts as long as
 * the object, and the values file is erased with it.
 */
#include "postage/statement_printer.h"

#include <algorithm>
#include <tuple>

#include "batch/script.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "console/text_file.h"
#include "datastore/list_directory.h"
#include "dialogue/help.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "postage/questions.h"
#include "print/destination.h"
#include "print/print_job.h"
#include "print/printers.h"

namespace lettrova::postage {

namespace {

// For templates that use printer codes: one kind of bold does not keep to the columns, and one
// kind of condensed print needs a code that ends it.
void AdjustPrinterCodes(PrinterDefinition& printer) {
    const auto setBoth = [&printer](char letter, std::string_view code) {
        printer.onCodes[letter - 'A'] = code;
        printer.offCodes[letter - 'A'] = code;
    };
    if (printer.onCodes['B' - 'A'] == "\x1B[10;1m")
        setBoth('B', "");
    if (printer.onCodes['C' - 'A'] == "\x1B\x0F")
        setBoth('Q', "\x12");
}

// A filled line is padded with blanks, which on narrow paper would run over into the next line.
std::string_view WithoutOverhang(std::string_view line) {
    // Text is not cut, only padding: at a width of 80, a line of 100 with text up to 60 is cut to
    // 80, and one with text up to 90 to 90.
    return line.substr(0, std::max(PrintJob.page.width, Length(WithoutTrailingBlanks(line))));
}

bool PrintPages(const Printout& pages) {
    ShowPrompt("Printing PS Form");
    for (const Page& page : pages) {
        for (const PrintedLine& line : page) {
            ShowSpinner({60, PromptRow});
            PrintJob.line = std::max(PrintJob.line - line.linesGained, 1);
            PrintLine(WithoutOverhang(line.text));
            if (CancelRequested)
                break;
        }
        // A cancelled page is ejected too, so that the next output does not start in the middle of
        // it.
        EjectPage();
        if (CancelRequested)
            return false;
    }
    return true;
}

}  // namespace

StatementPrinter::StatementPrinter() {
    // Gives ShowDestination a printer to name before anything has been chosen or printed.
    LoadPrinterDefinition(Directory.defaultOutput);
}

StatementPrinter::~StatementPrinter() {
    std::ignore = DeleteFile(valuesFile_);  // there is none until something is printed
}

void StatementPrinter::Choose() {
    const ScopedValue topic(ExplicitHelpTopic, 0);
    if (const int slot = ChoosePrinter(); slot != 0) {
        chosenSlot_ = slot;
        OpenPrintJob(slot, PageNumbers::On);
    }
}

void StatementPrinter::ShowDestination() const {
    const std::string line = Concat(" Output directed to : ", CurrentPrinter.name, ' ');
    WriteVideoText({30, 23}, {LightCyan, Magenta}, PadRight(line, 45, '-'));
}

int StatementPrinter::Slot() const {
    if (chosenSlot_)
        return *chosenSlot_;
    return BatchRunning ? ParseNumber(Concat(Batch.outputCode)) : Directory.defaultOutput;
}

bool StatementPrinter::Print(Edition& edition, Output output) {
    Lines formTemplate;
    const DosError error = ReadTextLines(edition.TemplateName(), formTemplate);
    // Checked before the values are prepared or a job is opened, so a bad template changes
    // neither. An empty one comes without an error of its own and is reported as InvalidData.
    if (Failed(error) || formTemplate.empty()) {
        ReportUnreadable(edition.TemplateName(), Failed(error) ? error : DosError::InvalidData);
        return false;
    }
    Lines values;
    Require(WriteTextLines(valuesFile_, edition.PrepareValues()), valuesFile_);
    Require(ReadTextLines(valuesFile_, values), valuesFile_);

    // Closing makes the job opened next start on the script's file; a Continued output leaves it
    // open and adds to it.
    if (BatchRunning && output == Output::New)
        CloseDestinationFile();
    OpenPrintJob(Slot(), PageNumbers::On);
    AdjustPrinterCodes(CodesOfPrintJob());
    ShowDestination();

    // Asked after OpenPrintJob, which may have changed the current printer.
    const BoxCharacters boxes =
        CurrentPrinter.graphicsCharacters ? BoxCharacters::Keep : BoxCharacters::Replace;
    return PrintPages(edition.Merge(formTemplate, values, boxes));
}

}  // namespace lettrova::postage
