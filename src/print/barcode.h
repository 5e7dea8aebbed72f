// POSTNET bar codes. In a line of output, the marker and then 5, 9 or 11 digits stand for one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "print/printer_definition.h"

namespace lettrova {

inline constexpr char BarcodeMarker = '\x9D';

// For 5, 9 or 11 digits, among which one "-" is ignored; otherwise '\0'.
char ZipTextCheckDigit(std::string_view digits);

struct Barcode {
    int column = 1;
    std::string digits;  // without the check digit
    bool operator==(const Barcode&) const = default;
};

// Blanks the markers and their digits, and gives the first five codes.
std::vector<Barcode> TakeBarcodes(std::string& line);

// What the drawing methods need to know besides the printer.
struct BarcodeSetting {
    int pitch = 10;
    int linesPerInch = 6;
    bool atTopOfPage = true;
    bool firstVariant = false;  // the two switches of the list directory
    bool secondVariant = false;
    double barSize = 0;
    bool fontIsSetUp = false;
};

struct PrintStep {
    enum Kind { Text, Line, Raw, ToColumn, CountLine } kind;
    std::string text = {};
    int column = 0;
};

// What draws the codes on a printer.
std::vector<PrintStep> DrawBarcodes(const std::vector<Barcode>& codes,
                                    const PrinterDefinition& printer,
                                    const BarcodeSetting& setting);

// The codes as a line of the printer's bar characters.
std::string BarCharacterLine(const std::vector<Barcode>& codes, const PrinterDefinition& printer,
                             int pitch);

// Prints a line that holds bar codes on the current job; true when that is all there is to do. For
// a printer whose bars are plain text, the line becomes that text and is left to the caller.
bool RenderBarcodeLine(std::string& line);

}  // namespace lettrova
