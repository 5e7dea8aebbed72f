/*
 * Gathers printed lines into whole labels and sends them to the ink-jet controller.
 * SetUpInkJetHeads reads which heads are in use and how many lines their fonts print,
 * SetInkJetLines says how many lines make a label, and TakeInkJetLine collects lines until that
 * many are there. InkJetLabelBytes then deals them out to the heads. All of this but the last
 * works on the one State, and nothing is collected until both the heads and the line count are
 * set.
 */
#include "print/ink_jet.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "console/file_names.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/text_file.h"
#include "print/barcode.h"
#include "print/print_job.h"
#include "print/printer_port.h"
#include "print/printers.h"

namespace lettrova {

namespace {

constexpr std::string_view HeadTableName = "MCSIJ.TBL";
constexpr int MaxLineLength = 80;
// Counted before the non-digits are removed, so the marker and any blanks use up part of it.
constexpr int BarcodeLineLength = 20;

struct InkJetState {
    InkJetHeads heads;
    std::vector<std::string> lines;
    // At 0 no label is being collected and TakeInkJetLine refuses lines.
    int linesPerLabel = 0;
    bool skipReadyWait = false;
    // Lets the first label after StartInkJet go out without waiting for an answer.
    bool justSetUp = false;
} State;

// After a title line: twelve parameters of four heads each, then the settings of the control lines.
class HeadTable {
public:
    enum Parameter { Name = 1, Font = 2, FirstCommand = 3 };

    HeadTable() { Require(ReadTextLines(HeadTableName, lines_), HeadTableName); }

    std::string Value(int parameter, int head) const {
        return Line(FirstParameterLine + (parameter - 1) * Heads + head);
    }
    int ControlPort() const { return ParseNumber(Line(ControlPortLine)); }
    bool RaisesControlLines() const { return Line(RaiseLinesLine).starts_with('Y'); }

private:
    static constexpr int Heads = std::tuple_size_v<InkJetHeads>;
    static constexpr int FirstParameterLine = 2;
    static constexpr int ControlPortLine = 50;
    static constexpr int RaiseLinesLine = 51;

    // Lines count from 1 and only their first four characters matter. A table that ends early
    // gives empty values.
    std::string Line(int number) const {
        return number <= std::ssize(lines_) ? SliceText(lines_[number - 1], 1, 4) : "";
    }

    std::vector<std::string> lines_;
};

// The number of lines a head prints in a font. An unknown font gives 0, and such a head is dealt
// no lines. Font 95 must be tested before the range 90 to 99, or it would get 1 line instead of 3.
int LinesOfFont(int font) {
    if (font == 5)
        return 5;
    if (font == 7 || font == 8)
        return 4;
    if (font == 9 || font == 95)
        return 3;
    if (font == 15 || font == 16)
        return 2;
    return (font >= 31 && font <= 36) || (font >= 90 && font <= 99) ? 1 : 0;
}

std::string WithoutBlanks(std::string text) {
    RemoveBlanks(text);
    return text;
}

void SetUpHead(const HeadTable& table, int head) {
    std::string name = SliceText(table.Value(HeadTable::Name, head), 1, 2);
    // A one-digit name gets a leading zero: " 3" becomes "03".
    if (name.starts_with(' '))
        name.front() = '0';
    State.heads[head].name = name;

    PrintText(Concat("HE", LetterAt(head), '\r'));
    // The ten commands below take parameters 3 to 12 in turn, so their order is that of the table.
    int parameter = HeadTable::FirstCommand;
    for (const char* command : {"BO", "WI", "SL", "PO", "DE", "GA", "IN", "RE", "LO", "SM"})
        PrintText(Concat(command, WithoutBlanks(table.Value(parameter++, head)), '\r'));
    PrintText(Concat("SE", name, "\rED", name, '\r'));

    const std::string font = WithoutBlanks(table.Value(HeadTable::Font, head));
    // The count is filed under the number in the name; a number outside 1 to 4 has no place in the
    // array and is passed over.
    if (const int number = ParseNumber(name); number >= 1 && number <= std::ssize(State.heads))
        State.heads[number - 1].lines = LinesOfFont(ParseNumber(font));
    SendRawBytes(Concat('\x06', font, '\r'));
}

}  // namespace

// Heads take their lines in order, and a head without a name takes none. Lines end with a line
// feed, the last one of a head with a form feed. Heads "01" with 2 lines and "02" with 1 turn A,
// B, C into ED01, A, B, ED02, C. When the lines run out, the rest are sent empty.
std::string InkJetLabelBytes(const InkJetHeads& heads, std::span<const std::string> lines) {
    std::string bytes;
    std::size_t next = 0;
    // A head that starts with a barcode line is not selected yet; the selection goes out before
    // its first line of text instead.
    bool selectionPending = false;
    for (const InkJetHead& head : heads) {
        for (int j = 1; !head.name.empty() && j <= head.lines; ++j) {
            std::string line = next < lines.size() ? lines[next++] : "";
            const bool barcode = Contains(line, BarcodeMarker);
            if (barcode) {
                line.resize(std::min(Length(line), BarcodeLineLength));
                std::erase_if(line, [](char c) { return !IsDigit(c); });
            }
            if (j == 1 || selectionPending) {
                selectionPending = barcode;
                bytes += barcode ? "" : Concat("ED", head.name, '\r');
            }
            bytes += line + (j < head.lines ? '\n' : '\f');
        }
    }
    return bytes;
}

bool IsInkJet() {
    return Contains(CurrentPrinter.name, "MCS");
}

void StartInkJet() {
    State.justSetUp = true;
    // The file only has to exist; its contents are not read.
    State.skipReadyWait = PlainFileExists("FOXJET.DBG");
    if (std::string commands; !Failed(ReadWholeFile("FOXJET.CFG", commands))) {
        std::erase(commands, '\n');
        SendPrintText(commands);
    }
}

void SetUpInkJetHeads() {
    const HeadTable table;
    // Heads that the table no longer names must not keep lines from an earlier set-up.
    State.heads = {};
    State.lines.clear();
    if (table.ControlPort() == 1 || table.ControlPort() == 2)
        Port(table.ControlPort() == 1 ? PortName::Com1 : PortName::Com2)
            .SetModemOutputs(table.RaisesControlLines(), table.RaisesControlLines());

    PrintText("\rCLY\rENY\rTRF\r");
    for (int head = 0; head < std::ssize(State.heads); ++head) {
        // A head numbered 0 or left out keeps its empty name and is passed over when lines are
        // dealt out.
        if (ParseNumber(table.Value(HeadTable::Name, head)) != 0)
            SetUpHead(table, head);
    }
}

// Starts a new label, so lines left over from another job are not mixed into it.
void SetInkJetLines(int lines) {
    State.linesPerLabel = lines;
    State.lines.clear();
}

bool TakeInkJetLine(std::string_view line) {
    const bool hasHeads =
        std::ranges::any_of(State.heads, [](const InkJetHead& head) { return head.lines > 0; });
    // On false the line has not been taken, and the caller still has to print it.
    if (State.linesPerLabel == 0 || !hasHeads || !IsInkJet())
        return false;
    State.lines.push_back(SliceText(line, 1, MaxLineLength));
    if (std::ssize(State.lines) < State.linesPerLabel)
        return true;

    // The collected lines are emptied as they are handed over, so the next line starts a new
    // label.
    SendPrintText(InkJetLabelBytes(State.heads, std::exchange(State.lines, {})));
    // The flag is cleared first in the condition, so it is used up by the first label even when
    // waiting is switched off.
    if (!std::exchange(State.justSetUp, false) && !State.skipReadyWait)
        AwaitFromPrinterPort("Bb");
    return true;
}

}  // namespace lettrova
