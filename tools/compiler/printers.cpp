/*
 * Turns a printer block into one printer record and puts it into the output. Options on the @ line
 * fill the settings, with defaults for those left out, and the detail lines fill two tables of
 * control codes. The code texts are decoded to raw bytes before they are stored. Faulty input
 * throws through Block::Fail, so a block with an error puts no record.
 */
#include <charconv>

#include "compiler/compiler.h"
#include "console/text.h"
#include "print/printer_definition.h"

namespace lettrova::compiler {

namespace {

// A backslash and two hexadecimal digits stand for a byte, and \e for Esc.
std::string Unescaped(const Block& block, std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const std::string_view digits = text.substr(1, 2);
        unsigned code = static_cast<Byte>(text.front());
        std::size_t length = 1;
        // Tested before the hexadecimal form, because e is also a hexadecimal digit: \e0 gives Esc
        // and "0", while \E0 gives the single byte 224.
        if (text.starts_with("\\e")) {
            code = '\x1B';
            length = 2;
        } else if (text.starts_with('\\')) {
            // The end pointer must reach the second digit's end, so \1B gives 27 while \4G fails.
            if (digits.size() < 2 ||
                std::from_chars(digits.begin(), digits.end(), code, 16).ptr != digits.end())
                block.Fail(Concat("not two hexadecimal digits: ", text));
            length = 3;
        }
        bytes += static_cast<char>(code);
        text.remove_prefix(length);
    }
    return bytes;
}

}  // namespace

void CompilePrinter(const Block& block, Output& output) {
    const Arguments& arguments = block.arguments;
    const auto number = [&](std::string_view name, std::string_view fallback) {
        return static_cast<Byte>(block.Number(arguments.Option(name, fallback), 0, 255));
    };
    PrinterDefinition printer;
    block.Put(printer.name, block.Word(1));
    printer.graphicsCharacters = arguments.Has("graphics");
    printer.formFeed = arguments.Has("formfeed");
    printer.fourLineLabels = arguments.Has("fourline");
    printer.lineWidth = number("line", "80");
    printer.pageWidth = number("width", "80");
    printer.pageLength = number("length", "66");
    printer.topMargin = number("top", "0");
    printer.bottomMargin = number("bottom", "3");
    printer.barcodeType = static_cast<BarcodeType>(number("barcode", "12"));
    printer.barWidth = number("bar", "0");
    printer.spaceWidth = number("space", "0");
    block.Put(printer.barCharacters, arguments.Option("bars"));
    block.Put(printer.otherBarCharacters[0], arguments.Option("bars1"));
    block.Put(printer.otherBarCharacters[1], arguments.Option("bars2"));

    // "B=" is the code that switches B on, and "b=" the one that switches it off.
    for (const Arguments& detail : block.details) {
        for (const auto& [letter, code] : detail.options) {
            if (letter.size() != 1 || !IsLetter(letter.front()))
                block.Fail("not a code letter: " + letter);
            // The case of the letter picks the table and its place in the alphabet the entry: "B"
            // goes to onCodes[1], "b" to offCodes[1].
            auto& codes = IsUpper(letter.front()) ? printer.onCodes : printer.offCodes;
            block.Put(codes.at(UpperCaseAscii(letter.front()) - 'A'), Unescaped(block, code));
        }
    }

    output.Claim(block, "printer " + block.Word(0));
    // The first word is "disk", with a file of its own, or the record number in the printer table.
    if (block.Word(0) == "disk")
        output.PutRecord(std::string(DiskPrinterName), 0, printer);
    else
        output.PutRecord(std::string(PrinterTableName), block.Number(block.Word(0), 0, 127),
                         printer);
}

}  // namespace lettrova::compiler
