// From a text with printer codes to the bytes for a printer, or the plain text for a file.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "print/print_job.h"
#include "print/printer_definition.h"

namespace lettrova {

class CodeTranslator {
public:
    CodeTranslator() = default;
    explicit CodeTranslator(const PrinterDefinition& printer) : printer_(printer) {}

    // Keeps the job's line, column, page, pitch and line spacing up to date.
    std::string Translate(std::string_view text, PrintJobState& job);

    PrinterDefinition& Printer() { return printer_; }

private:
    std::string_view CodeFor(char name, PrintJobState& job);

    PrinterDefinition printer_;
    std::bitset<PrinterCodeCount> switchedOn_;
};

std::string WithoutPrinterCodes(std::string_view text);

}  // namespace lettrova
