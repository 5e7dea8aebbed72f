/*
 * Turns ZIP codes marked in a print line into postal bar codes. RenderBarcodeLine takes the codes
 * out of the line, prints the remaining text, and then either puts bar characters into the line or
 * sends the bars itself. False means that the line, perhaps changed, is still to be printed by the
 * caller; true means that it has been dealt with.
 */
#include "print/barcode.h"

#include <utility>

#include "console/numbers.h"
#include "console/text.h"
#include "console/text_file.h"
#include "console/zip_codes.h"
#include "datastore/list_directory.h"
#include "print/print_job.h"
#include "print/printer_port.h"
#include "print/printers.h"

namespace lettrova {

namespace {

constexpr std::size_t MaxCodesPerLine = 5;

bool IsCodeLength(std::size_t digits) {
    return digits == ZipWidth || digits == ZipPlus4Width ||
           digits == ZipPlus4Width + DeliveryPointWidth;
}

double ReadBarSize() {
    std::string line;
    TextReader("barsize").ReadLine(line);
    return static_cast<double>(ParseAmount(line));
}

// On paper the bars follow on the same line; a file has no carriage to return.
void PrintBesideBars(std::string_view text) {
    if (DiskOutputActive)
        PrintLine(text);
    else
        PrintText(Concat(text, '\r'));
}

void Perform(const PrintStep& step) {
    switch (step.kind) {
        case PrintStep::Text: PrintText(step.text); break;
        case PrintStep::Line: PrintLine(step.text); break;
        case PrintStep::Raw: SendRawBytes(step.text); break;
        case PrintStep::ToColumn: PrintToColumn(step.column); break;
        // Sends nothing; it just moves the job's own position to the start of the next line.
        case PrintStep::CountLine:
            ++PrintJob.line;
            PrintJob.column = 1;
            break;
    }
}

}  // namespace

char ZipTextCheckDigit(std::string_view text) {
    std::string digits(text);
    if (const std::size_t hyphen = digits.find('-'); hyphen != std::string::npos)
        digits.erase(hyphen, 1);
    int sum = 0;
    for (char c : digits)
        sum += IsDigit(c) ? c - '0' : 0;
    // The digit that brings the sum up to a multiple of 10: 12345 adds up to 15 and gives 5. The
    // outer % 10 turns 10 into 0 when the sum is a multiple already. Other lengths give '\0'.
    return IsCodeLength(digits.size()) ? static_cast<char>('0' + (10 - sum % 10) % 10) : '\0';
}

std::vector<Barcode> TakeBarcodes(std::string& line) {
    std::vector<Barcode> codes;
    for (std::size_t marker = 0; (marker = line.find(BarcodeMarker)) != std::string::npos;) {
        // A code that runs to the end of the line gives npos, which min turns into the line's
        // size.
        const std::size_t end =
            std::min(line.find_first_not_of("0123456789-", marker + 1), line.size());
        std::string digits = line.substr(marker + 1, end - marker - 1);
        std::erase(digits, '-');
        // Blanks of the same length keep the other text in its columns, and removing the marker
        // lets the search from the start go on to the next one. Codes of a wrong length, or beyond
        // the fifth, are blanked as well but not returned.
        line.replace(marker, end - marker, end - marker, ' ');
        if (IsCodeLength(digits.size()) && codes.size() < MaxCodesPerLine)
            codes.push_back({static_cast<int>(marker) + 1, std::move(digits)});
    }
    return codes;
}

bool RenderBarcodeLine(std::string& line) {
    static const double barSize = ReadBarSize();
    static bool fontIsSetUp = false;
    const PrinterDefinition& printer = CurrentPrinter;
    if (printer.name == "MCS Inkjet" || !DrawsBars(printer.barcodeType))
        return false;
    const std::vector<Barcode> codes = TakeBarcodes(line);
    if (codes.empty())
        return false;

    const DeferredCancel deferred;
    if (const std::string_view text = WithoutTrailingBlanks(line); !text.empty())
        PrintBesideBars(text);
    // The text has been printed by now, so the line is given over to the bars, and false has the
    // caller print them.
    if (printer.barcodeType == BarcodeType::BarCharacters) {
        line = BarCharacterLine(codes, printer, PrintJob.pitch);
        return false;
    }

    const BarcodeSetting setting{.pitch = PrintJob.pitch,
                                 .linesPerInch = PrintJob.linesPerInch,
                                 .atTopOfPage = PrintJob.line == 1,
                                 .firstVariant = Directory.firstBarcodeVariant,
                                 .secondVariant = Directory.secondBarcodeVariant,
                                 .barSize = barSize,
                                 .fontIsSetUp = fontIsSetUp};
    // Set after `setting` was filled in, so the first drawing still sees false and can set the
    // font up; later ones see true.
    fontIsSetUp |= printer.barcodeType == BarcodeType::BarCharactersPrinted;
    for (const PrintStep& step : DrawBarcodes(codes, printer, setting))
        Perform(step);
    return true;
}

}  // namespace lettrova
