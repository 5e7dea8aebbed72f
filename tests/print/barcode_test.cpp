/*
 * Draws POSTNET digits by several printer methods, turns the printer bytes back into a string of
 * 1s and 0s, and compares that with the bars zint draws. Bytes runs DrawBarcodes on a printer set
 * up here and joins its steps into one string, and Decoded undoes each method's encoding with the
 * help of After and BarsOfPieces. The bar and space widths set in Bytes, 2 and 3, make five dots a
 * bar, and the decoders count on that sum. Printers that draw for themselves are held to exact
 * bytes instead.
 */
#include "print/barcode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "console/text.h"
#include "support/program_run.h"

namespace lettrova {
namespace {

using namespace std::literals;
using enum BarcodeType;

// One character a bar, 1 for a full one. zint's first row of modules has only the full bars.
std::string BarsByZint(const std::string& digits) {
    std::istringstream dump(
        test::RunCommand({"zint", "--barcode=POSTNET", "--dump", "--data=" + digits}).output);
    std::string row;
    std::getline(dump, row);
    RemoveBlanks(row);
    std::string bars;
    // Bars and spaces take turns, one module each, hence the step of 2. A hex digit holds four
    // modules, highest bit first: module 6 is bit 8 >> 2 of digit 1. Five digits give 5 * 5 + 7 =
    // 32 bars, the 7 being the check digit's five and the two frame bars.
    for (std::size_t module = 0; bars.size() < 5 * digits.size() + 7; module += 2)
        bars +=
            (std::stoi(row.substr(module / 4, 1), nullptr, 16) & 8 >> module % 4) != 0 ? '1' : '0';
    return bars;
}

std::string Bytes(std::string_view name, BarcodeType type, const std::vector<Barcode>& codes) {
    PrinterDefinition printer;
    printer.name = name;
    printer.barcodeType = type;
    printer.barWidth = 2;
    printer.spaceWidth = 3;
    printer.barCharacters = "ABCD";
    std::string bytes;
    for (const PrintStep& step : DrawBarcodes(codes, printer, {}))
        bytes += step.kind == PrintStep::ToColumn ? Concat('<', step.column, '>') : step.text;
    return bytes;
}

// Every fifth piece is the first of a bar.
std::string BarsOfPieces(std::string_view bytes, std::size_t count, std::string_view full,
                         std::size_t piece) {
    std::string bars;
    for (std::size_t i = 0; i < count; ++i)
        bars += bytes.substr(i * 5 * piece, piece).ends_with(full) ? '1' : '0';
    return bars;
}

std::string_view After(std::string_view bytes, std::string_view mark) {
    return bytes.substr(bytes.find(mark) + mark.size());
}

std::string Decoded(BarcodeType type, const std::string& digits) {
    // The views taken below point into this string, so it must outlive them.
    const std::string bytes = Bytes("", type, {{1, digits}});
    const std::size_t count = 5 * digits.size() + 7;
    std::string bars;
    if (type == Dots8 || type == Dots9 || type == Dots24) {
        const std::string_view full = type == Dots8   ? "\xFF"
                                      : type == Dots9 ? "\xFF\x80"
                                                      : "\xFF\xFF\xFF";
        const std::string_view data = After(bytes, "\x1A\x07");
        // The count is two bytes, low byte first, and must reach exactly to the end of the output.
        EXPECT_EQ(Byte(data[0]) + 256U * Byte(data[1]), data.size() - 2);
        bars = BarsOfPieces(data.substr(2), count, full, full.size());
    } else if (type == RasterUpright) {
        const std::string_view topRow = After(bytes, Concat("*b", count, 'W'));
        // Bar 3, counting from 0, starts at pixel 15, which is bit 0x80 >> 7 of byte 1.
        for (std::size_t pixel = 0; bars.size() < count; pixel += 5)
            bars += (topRow[pixel / 8] & 0x80 >> pixel % 8) != 0 ? '1' : '0';
    } else if (type == RasterLying) {
        // Only the last two bytes of a seven-byte piece are dots. The rows come with the last bar
        // first, hence the reversal.
        bars = BarsOfPieces(After(bytes, "*r1A"), count, "\xFF\xF0", 7);
        std::ranges::reverse(bars);
    } else if (type == Sixels) {
        bars = BarsOfPieces(After(bytes, "P\r"), count, "?", 1);
    } else {
        // A character stands for two bars, which works out because digit strings of odd length
        // give an even number of bars. Any other byte makes at() throw.
        for (char pair : bytes)
            bars += std::array{"00", "01", "10", "11"}.at(pair - 'A');
    }
    return bars;
}

TEST(Postnet, EveryMethodThatDrawsBarsAgreesWithZint) {
    for (const std::string digits : {"12345", "056029702", "90817456301"}) {
        const std::string expected = BarsByZint(digits);
        for (BarcodeType type :
             {Dots8, Dots9, Dots24, RasterUpright, RasterLying, BarCharactersPrinted, Sixels})
            EXPECT_EQ(Decoded(type, digits), expected) << digits << " by method " << int(type);
    }
}

TEST(Postnet, PrintersThatDrawForThemselvesGetTheDigits) {
    const std::vector<Barcode> codes = {{1, "12345"}, {41, "00000"}};
    EXPECT_EQ(Bytes("", Font, codes), "\x17\r\a12345\a\r<41>\a00000\a");
    // 1 + 2 + 3 + 4 + 5 is 15, so the check digit is 5, and this printer must be sent it.
    EXPECT_EQ(Bytes("Dataproducts LM", Font, {codes[0]}), "\x17\r\a@123455.\a");
    // An octal escape ends after three digits, so \006 does not swallow the 12345.
    EXPECT_EQ(Bytes("Okidata Pacemark", Font, {codes[0]}), "\x17\r\a\00612345\a");
    EXPECT_EQ(Bytes("Taneum/MT 661", Font, codes), "\033[3g\033[41u\a12345\t00000\a");
    EXPECT_EQ(Bytes("Printronix IBM Emulation", NativeDots, {codes[0]}), "\r\033|p*12345*");
    EXPECT_EQ(Bytes("DLP", LinePrinterCommand, codes),
              "\033y0;110;11;1;;2;;0;0;(123455);40;(000000)b");
}

TEST(Postnet, MarkersAreFoundAndBlanked) {
    // The marks stand in columns 3, 15 and 21. Four digits make no barcode, yet they are blanked
    // like the others.
    std::string line = "a \23512345-6789 \2351234 \23554321x";
    EXPECT_THAT(TakeBarcodes(line),
                testing::ElementsAre(Barcode{3, "123456789"}, Barcode{21, "54321"}));
    EXPECT_EQ(line, 'a' + BlankString(25) + 'x');
}

}  // namespace
}  // namespace lettrova
