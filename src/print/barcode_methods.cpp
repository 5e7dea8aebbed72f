/*
 * Turns POSTNET codes into steps for a print job, or into one line of bar characters. DrawBarcodes
 * makes a temporary Drawing, whose Steps picks a With method by the printer's barcodeType; that
 * method appends to steps_, which is then moved out. Where the program draws the bars, they come
 * from Bars, as '1' for a full bar and '0' for a half one; where the printer makes them, it gets
 * the text of DigitsForPrinter. PrinterCode pieces go out as Text steps, the printer's own escape
 * sequences as Raw ones.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

#include "console/text.h"
#include "print/barcode.h"
#include "print/print_job.h"

namespace lettrova {

namespace {

using namespace std::literals;

constexpr char FullBar = '1';

// The code must hold 5, 9 or 11 digits and no "-". For another count the check digit is '\0',
// which is no index into the patterns of Bars.
std::string WithCheckDigit(const Barcode& code) {
    return code.digits + ZipTextCheckDigit(code.digits);
}

// One character a bar, the two frame bars included.
std::string Bars(const Barcode& code) {
    // Indexed by the digit. Two of the five bars are full, and their places weigh 7, 4, 2, 1 and
    // 0: "01010" is 4 + 1 = 5. Zero is the exception, written as 7 + 4.
    constexpr std::array<std::string_view, 10> Patterns = {
        "11000", "00011", "00101", "00110", "01001", "01010", "01100", "10001", "10010", "10100"};
    // Five digits and the check digit give 2 + 6 * 5 = 32 bars, nine give 52 and eleven 62. The
    // count is even, so BarCharacterLine can take the bars in pairs.
    std::string bars{FullBar};
    for (char digit : WithCheckDigit(code))
        bars += Patterns[digit - '0'];
    return bars + FullBar;
}

// As RepeatText, but graphics may be longer than a text.
std::string Repeated(std::string_view bytes, int count) {
    // A count of zero or less gives an empty string.
    std::string all;
    for (; count > 0; --count)
        all += bytes;
    return all;
}

std::string Esc(std::string_view sequence) {
    return Concat('\x1B', sequence);
}

int Nearest(double value) {
    // Clamping comes before rounding, so the result fits an int and is not negative.
    return static_cast<int>(std::lround(std::clamp<double>(value, 0, MaxTextLength)));
}

// One column of dots, or one row of pixels.
struct BarPieces {
    std::string_view full;
    std::string_view half;

    std::string_view For(char bar) const { return bar == FullBar ? full : half; }
};

BarPieces PiecesOf(BarcodeType type) {
    switch (type) {
        case BarcodeType::Dots8: return {"\xFF", "\x07"};
        case BarcodeType::Dots9: return {"\xFF\x80", "\xE0\x80"};
        // The half piece begins with a zero byte, where a plain literal would end as a
        // string_view; hence the sv. For each type both pieces have the same length, so a full and
        // a half bar take equally many bytes.
        case BarcodeType::Dots24: return {"\xFF\xFF\xFF", "\x00\xF0\xFF"sv};
        case BarcodeType::RasterLying: return {"\xFF\xF0", "\x01\xF0"};
        default: return {};
    }
}

class Drawing {
public:
    // Only references are kept, so the codes, the printer and the setting must outlive the object.
    Drawing(const std::vector<Barcode>& codes, const PrinterDefinition& printer,
            const BarcodeSetting& setting)
        : codes_(codes), printer_(printer), setting_(setting) {}

    std::vector<PrintStep> Steps() && {
        switch (printer_.barcodeType) {
            case BarcodeType::Font: WithFont(); break;
            case BarcodeType::RasterUpright: WithUprightRaster(); break;
            case BarcodeType::RasterLying: WithLyingRaster(); break;
            case BarcodeType::BarCharactersPrinted: WithBarCharacters(); break;
            case BarcodeType::LinePrinterCommand: WithLinePrinterCommand(); break;
            // Under firstVariant the printer gets digits instead of dots. Its type is still
            // Sixels, not Font, so DigitsForPrinter adds the check digit here.
            case BarcodeType::Sixels: setting_.firstVariant ? WithFont() : WithSixels(); break;
            default: WithDots();
        }
        return std::move(steps_);
    }

private:
    bool Is(std::string_view model) const { return printer_.name == model; }
    bool IsTaneum() const { return Is("Taneum/MT 660") || Is("Taneum/MT 661"); }
    bool IsGenicom() const { return Is("Genicom ANSI 3.64 Mode"); }

    void Text(std::string_view text) { steps_.push_back({PrintStep::Text, std::string(text)}); }
    void Line(std::string_view text = {}) {
        steps_.push_back({PrintStep::Line, std::string(text)});
    }
    void Raw(std::string_view bytes) { steps_.push_back({PrintStep::Raw, std::string(bytes)}); }
    // Column 1 gets no tab because SetTabStops sets no stop for it. The two tests must agree, or
    // the later codes would land on the wrong stops.
    void TabTo(const Barcode& code) { Raw(code.column > 1 ? "\t" : ""); }
    void ToColumn(int column) {
        if (column > 1)
            steps_.push_back({PrintStep::ToColumn, {}, column});
    }
    void ReturnTo(const Barcode& code) {
        Text("\r");
        ToColumn(code.column);
    }

    // By the pitch: 10, 12 or 16.
    template <typename T>
    T ByPitch(T ten, T twelve, T sixteen) const {
        // A pitch other than 10 and 12 takes the value for 16.
        return setting_.pitch == 10 ? ten : setting_.pitch == 12 ? twelve : sixteen;
    }

    // For a printer that makes the bars from the digits, and most often the check digit too.
    std::string DigitsForPrinter(const Barcode& code) const {
        if (Is("Dataproducts LM"))
            return SliceText(Concat('@', WithCheckDigit(code), '.'), 1, 13);
        const bool ownCheck =
            printer_.barcodeType == BarcodeType::Font || Is("Printronix IBM Emulation");
        const std::string digits = ownCheck ? code.digits : WithCheckDigit(code);
        // The leading byte counts itself as well: ten digits follow a byte of 11.
        return Is("Okidata Pacemark") ? static_cast<char>(digits.size() + 1) + digits : digits;
    }

    void SetTabStops() {
        const bool wide = setting_.firstVariant || setting_.secondVariant;
        // Stops are sent in the printer's units, not in columns. At pitch 10 without the switches,
        // column 21 gives 72 * (21 - 1) = 1440, and with firstVariant 72 * 21 = 1512. For the
        // Taneum models the stop is the column number itself.
        const int units = IsTaneum() ? 1 : ByPitch(72, wide ? 60 : 50, wide ? 43 : 36);
        const int offset = IsTaneum() || setting_.firstVariant ? 0 : 1;
        if (!IsTaneum() && setting_.firstVariant)
            Raw(Esc("[;60 G") + Esc("[0;9480s"));

        std::string stops;
        for (const Barcode& code : codes_) {
            if (code.column > 1)
                stops += Concat(stops.empty() ? "" : ";", units * (code.column - offset));
        }
        // Old stops are cleared before the new ones are set. When all codes stand in column 1,
        // nothing is sent and the old stops stay.
        if (!stops.empty())
            Raw(Esc("[3g") + Esc('[' + stops + 'u'));
    }

    void WithFont() {
        if (IsTaneum() || IsGenicom())
            WithFontAtTabStops();
        else
            WithFontAtColumns();
        Line();
        if (IsGenicom())
            Raw(Esc(Concat("[;", ByPitch(72, 60, 43), " G")) + Esc("[s"));
    }

    void WithFontAtTabStops() {
        // One Taneum model has the graphics code once around the whole line, the other around each
        // code, and the Genicom has its own sequences instead. What is sent before the digits has
        // its counterpart after them, so a change to one side needs the same on the other.
        const std::string_view aroundAll = Is("Taneum/MT 661") ? PrinterCode::Graphics : "";
        const std::string_view aroundEach = Is("Taneum/MT 660") ? PrinterCode::Graphics : "";
        SetTabStops();
        Raw(IsGenicom() ? Esc("[50}") + Esc("[3t") : "");
        Text(aroundAll);
        for (const Barcode& code : codes_) {
            TabTo(code);
            Text(aroundEach);
            Raw(DigitsForPrinter(code));
            Text(aroundEach);
        }
        Raw(IsGenicom() ? Esc("[0t") : "");
        Text(aroundAll);
    }

    void WithFontAtColumns() {
        Text(setting_.pitch == 10 ? PrinterCode::Pitch10 : PrinterCode::Pitch12);
        // Without a bar size each code is placed from the left margin in normal characters,
        // outside the graphics code. With one, the whole line is inside it, and columns are
        // converted to that size: with barSize 2, column 21 becomes 42 at pitch 10, and 42 /
        // 1.167, rounded to 36, at the others.
        if (setting_.barSize == 0) {
            for (const Barcode& code : codes_) {
                ReturnTo(code);
                Text(PrinterCode::Graphics);
                Raw(DigitsForPrinter(code));
                Text(PrinterCode::Graphics);
            }
            return;
        }
        Text(PrinterCode::Graphics);
        for (const Barcode& code : codes_) {
            if (code.column > 1)
                ToColumn(
                    Nearest(code.column * setting_.barSize / (setting_.pitch == 10 ? 1.0 : 1.167)));
            Raw(DigitsForPrinter(code));
        }
        Text(PrinterCode::Graphics);
    }

    void WithDots() {
        const BarPieces pieces = PiecesOf(printer_.barcodeType);
        for (const Barcode& code : codes_) {
            ReturnTo(code);
            if (Is("Printronix IBM Emulation")) {
                Raw(Esc("|p*" + DigitsForPrinter(code) + '*'));
                continue;
            }
            std::string dots;
            // A space is made of zero bytes, as many to a column as a bar has. With barWidth 2,
            // spaceWidth 3 and three bytes a column, 32 bars take 32 * 5 * 3 = 480 bytes. The
            // length sent ahead counts these bytes, not the columns.
            for (char bar : Bars(code))
                dots += Repeated(pieces.For(bar), printer_.barWidth)
                            .append(printer_.spaceWidth * pieces.full.size(), '\0');
            const UInt16 length = static_cast<std::uint16_t>(dots.size());
            Text(Concat(PrinterCode::BeforeGraphics, PrinterCode::Graphics));
            Raw(Concat(AsText(BytesOf(length)), dots));
        }
        Line();
    }

    static std::string RasterRow(std::string_view pixels) {
        return Concat(Esc("*b"), pixels.size(), 'W', pixels);
    }

    std::string UprightRow(const std::string& bars, bool withHalfBars) const {
        // One byte, or eight pixels, is reserved for each bar, so the row is long enough while a
        // bar and its space take at most eight pixels; pixels beyond the row are left out. With
        // widths 2 and 3, bar 3 starts at pixel 15, the lowest bit of byte 1.
        std::string pixels(bars.size(), '\0');
        for (std::size_t bar = 0; bar < bars.size(); ++bar) {
            for (int i = 0; i < printer_.barWidth && (withHalfBars || bars[bar] == FullBar); ++i) {
                const std::size_t pixel = bar * (printer_.barWidth + printer_.spaceWidth) + i;
                if (pixel / 8 < pixels.size())
                    pixels[pixel / 8] = static_cast<char>(pixels[pixel / 8] | 0x80 >> pixel % 8);
            }
        }
        return RasterRow(pixels);
    }

    // At 100 dots an inch, one row up, with the position put back afterwards.
    void Raster(const Barcode& code, std::string_view move, std::string_view rows) {
        ReturnTo(code);
        // The position is saved before the first move and restored after the raster ends, so the
        // next code's ReturnTo starts from the text line again.
        Raw(Concat(Esc("&f0S"), Esc("&a-1R"), move, Esc("*t100R"), Esc("*r1A"), rows, Esc("*rB"),
                   Esc("&f1S")));
    }

    void WithUprightRaster() {
        // Seven rows show the full bars alone and five more show all bars, so at 100 dots an inch
        // full bars are 0.12 inch high and half bars 0.05.
        for (const Barcode& code : codes_)
            Raster(code, {},
                   Repeated(UprightRow(Bars(code), false), 7) +
                       Repeated(UprightRow(Bars(code), true), 5));
        Line();
        Raw(Esc("&a+2V"));
    }

    void WithLyingRaster() {
        const BarPieces pieces = PiecesOf(BarcodeType::RasterLying);
        for (const Barcode& code : codes_) {
            const std::string bars = Bars(code);
            std::string rows;
            // Here one raster row is one dot of a bar's width, and its pixels run along the
            // height: 12 for a full bar, 5 for a half one. The last bar is sent first.
            for (char bar : bars | std::views::reverse)
                rows += Repeated(RasterRow(pieces.For(bar)), printer_.barWidth) +
                        Repeated(RasterRow("\0\0"sv), printer_.spaceWidth);
            // As the last bar comes first, drawing starts at the far end of the code. Six digits
            // move it by 2.6 * 6 = 15.6, rounded to 16 columns, or by 26 at pitch 12.
            const int columns =
                Nearest((setting_.pitch == 12 ? 4.33 : 2.6) * Length(WithCheckDigit(code)));
            Raster(code, Esc(Concat("&a+", columns, 'C')), rows);
        }
        Line();
    }

    void WithBarCharacters() {
        const std::string line = BarCharacterLine(codes_, printer_, setting_.pitch);
        if (!Is("HP 256XX/C235XA"))
            return Line(line);
        if (!setting_.fontIsSetUp)
            Raw(Esc(")1K") + Esc(")s11.3H"));
        // The shift-out and shift-in characters switch to the second font for the bars and back.
        // The line end is inside the raw bytes, so a CountLine step follows in place of a Line
        // step.
        Raw(Concat('\x0E', line, "\r\n\x0F", Esc(Concat("&a", ByPitch(132, 158, 220), 'M'))));
        steps_.push_back({PrintStep::CountLine});
    }

    void WithLinePrinterCommand() {
        const bool narrow = Contains(printer_.name, "DLP") && setting_.pitch == 12;
        // The codes must not be empty. A code in the first code's column opens the command; the
        // others are given relative to it, so columns 5 and 45 give 4 in the opening and then
        // ";40".
        const int first = codes_.front().column;
        for (const Barcode& code : codes_) {
            if (code.column == first)
                Raw(Esc(Concat('y', first - 1, ";110;1", narrow ? "3;1;;3" : "1;1;;2", ";;0;0")));
            else
                Raw(Concat(';', code.column - first));
            Raw(";(" + DigitsForPrinter(code) + ')');
        }
        Line("b");
    }

    // The first pass draws the upper part of the bars, the second the foot that they all have.
    void WithSixels() {
        const auto bar = [this](char dots) {
            return SliceText(std::string(printer_.barWidth, dots).append(printer_.spaceWidth, '@'),
                             1, 7);
        };
        const std::string eightLines = setting_.linesPerInch == 8 ? Esc("[30e") : "";
        Text("\r");
        Raw(eightLines.empty() && !setting_.atTopOfPage ? "\r\n" : eightLines);
        // The stops must be set before the drawing starts, since both passes return to the left
        // and tab to them; that puts the two parts of a bar in the same place across the line.
        SetTabStops();
        Raw(Esc("[0q") + Esc("P"));
        for (const BarPieces pass : {BarPieces{"?", "`"}, BarPieces{"G", "G"}}) {
            Raw("\r");
            for (const Barcode& code : codes_) {
                TabTo(code);
                for (char height : Bars(code))
                    Raw(bar(pass.For(height).front()));
            }
            Raw("\r\n");
        }
        Raw(Esc("\\\r") + eightLines);
        steps_.push_back({PrintStep::CountLine});
    }

    const std::vector<Barcode>& codes_;
    const PrinterDefinition& printer_;
    const BarcodeSetting& setting_;
    std::vector<PrintStep> steps_;
};

}  // namespace

// The result holds its own copies of the text, so the arguments are needed only during the call.
std::vector<PrintStep> DrawBarcodes(const std::vector<Barcode>& codes,
                                    const PrinterDefinition& printer,
                                    const BarcodeSetting& setting) {
    return Drawing(codes, printer, setting).Steps();
}

std::string BarCharacterLine(const std::vector<Barcode>& codes, const PrinterDefinition& printer,
                             int pitch) {
    // Padding to four makes each index below valid, even if the printer defines fewer characters.
    const std::string characters = PadRight(printer.barCharacters, 4);
    std::string line;
    for (const Barcode& code : codes) {
        // This printer's bar characters are 11.25 to the inch.
        int column = code.column;
        // The column is converted to this font's width: column 21 at pitch 10 is 21 * 11.25 / 10 =
        // 23.6, so 24. Pitch 16 is reckoned as 16.7.
        if (printer.name == "HP 256XX/C235XA" && column > 1)
            column = Nearest(column * 11.25 / (pitch == 16 ? 16.7 : pitch));
        // The line is only ever lengthened. A code whose column is already taken follows directly
        // on the one before.
        line.resize(std::max(Length(line), column - 1), ' ');

        const std::string bars = Bars(code);
        // Two bars make one character, the left one worth 2 and the right one 1. A code that
        // begins with the digit 0 starts with bars 11, 10, 00, and so with characters 3, 2 and 0.
        for (std::size_t i = 0; i + 1 < bars.size(); i += 2)
            line += characters[(bars[i] == FullBar ? 2 : 0) + (bars[i + 1] == FullBar ? 1 : 0)];
    }
    return line;
}

}  // namespace lettrova
