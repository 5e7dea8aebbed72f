/*
 * Prints the active label of the current list, with several labels side by side where the
 * definition asks for it. BeginLabelPrinting sets up a LabelRun that lasts across calls, and
 * PrintLabel composes the copies for the record in hand into its rows. A row is printed when it is
 * full; labels short of that wait for later records, or for PrintLabelRow or EndLabelPrinting to
 * print them. The sequence number is kept both in the run and in the label file.
 */
#include "print/labels.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include "console/file_names.h"
#include "console/numbers.h"
#include "console/site_config.h"
#include "console/text.h"
#include "console/zip_codes.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/masks.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "entry/record_screen.h"
#include "print/barcode.h"
#include "print/composition.h"
#include "print/destination.h"
#include "print/ink_jet.h"
#include "print/output_items.h"
#include "print/print_job.h"
#include "print/printers.h"
#include "print/repeats.h"
#include "texts/common.h"
#include "texts/print.h"

namespace lettrova {

namespace {

// Goes with the wrap in TakeSequenceNumber, which makes 9999999 the highest number.
constexpr int CounterWidth = 7;
constexpr int EndlessPage = 255;

// Once a label has asked for capitals, the rest of the program's run has them.
bool Capitals = false;
// Set once the message about waiting labels has been shown, so it appears once in the program's
// run.
bool WaitingLabelsExplained = false;

class LabelRun {
public:
    // header_ is read from label_ and counter_ from header_, so the members must stay declared in
    // this order.
    explicit LabelRun(Screen label)
        : label_(std::move(label)),
          header_(std::bit_cast<LabelHeader>(label_.window)),
          counter_(ParseWholeNumber(header_.counter)) {
        LocateSpecialFields(label_);
        Capitals |= header_.capitals == 'Y';
    }

    // With 3 labels across, 5 copies print one row and leave 2 labels waiting; one more copy from
    // the next call completes that row. A cancel stops the composing too, so no sequence numbers
    // are used for the copies left out.
    void Print(std::int32_t copies) {
        StartJob();
        for (; copies > 0 && !CancelRequested; --copies) {
            Compose();
            if (inRow_ >= header_.across)
                PrintRow();
        }
        EndItemJob();
        // The exchange comes last, so the message counts as shown only when all other conditions
        // hold.
        if (inRow_ > 0 && header_.slot < DiskSlot && !Directory.printOnEntry &&
            !std::exchange(WaitingLabelsExplained, true))
            ShowMessage(Message::LabelsWaiting);
    }

    // Another job may have had the printer since the labels were composed, so the row goes back to
    // the label's own; the printer was set up for it, and put back, when the labels were printed.
    // The printer keeps the line spacing that it was left at, and bars are drawn for that.
    void PrintWaitingRow() {
        if (inRow_ == 0)
            return;
        // Must be read before OpenJob, which sets the job up anew.
        const int linesPerInch = PrintJob.linesPerInch;
        OpenJob();
        PrintJob.linesPerInch = linesPerInch;
        PrintRow();
    }

    std::string Sequence() const { return header_.counter.str(); }

    // Keeps the header, the running counter and the file in step; changing one alone would bring
    // back an old number.
    void SetSequence(std::string_view number) {
        header_.counter = number;
        counter_ = ParseWholeNumber(number);
        RewriteHeader(LabelFiles, CurrentList.activeLabel, std::bit_cast<WindowRecord>(header_));
    }

private:
    bool IsFixedLength() const { return header_.slot == FixedLengthSlot; }
    bool IsJetstream() const { return header_.slot == JetstreamSlot || header_.slot == Js2Slot; }
    bool HasInkJetHeads() const { return SlotSettings(header_.slot).printer == InkJetRecord; }
    int FullWidth() const { return header_.leftMargin + header_.across * header_.Width(); }

    // When true, trailing blanks are printed as well. It depends on closeUp_ and so is valid only
    // after OpenJob.
    bool KeepsFullWidth() const {
        return !closeUp_ || HasInkJetHeads() || (header_.slot == DiskSlot && header_.pitch == 12);
    }

    void OpenJob() {
        // Comes first because the width below, and much of what is printed later, is taken from
        // CurrentPrinter.
        LoadPrinterDefinition(header_.slot);
        // The smallest limit wins: a margin of 2 and three labels of 35 make 107 columns, which a
        // printer line of 80 cuts to 80. Pitch 12 leaves the printer's line width out of it.
        width_ = std::min<int>({header_.pitch == 12 ? MaxRowWidth : CurrentPrinter.lineWidth,
                                FullWidth(), MaxRowWidth});
        // On the disk slot the mere presence of Fixed.lbl switches off both the closing up of
        // lines and the trimming of blanks.
        closeUp_ = header_.slot != DiskSlot || !PlainFileExists(DataFilePath("Fixed.lbl"));
        OpenPrintJobWithSettings(header_.slot, {.length = EndlessPage, .width = width_},
                                 PageNumbers::Off);
        SetInkJetLines(header_.Lines());
    }

    void StartJob() {
        OpenJob();
        if (header_.slot >= DiskSlot)
            return;

        if (Contains(CurrentPrinter.name, "HP Laser")) {
            // The unary plus turns the field into an int, so that it is written as digits even if
            // its type is a character type. A value of 0 leaves the printer's setting as it is.
            if (header_.laserTopMargin > 0)
                SendRawBytes(Concat("\x1B&l", +header_.laserTopMargin, 'E'));
            if (header_.laserTextLength > 0)
                SendRawBytes(Concat("\x1B&l", +header_.laserTextLength, 'F'));
        }
        // This clears the collected lines but not the number of lines in a label, which OpenJob
        // has just set.
        if (HasInkJetHeads())
            SetUpInkJetHeads();
        else
            SendSpacingAndPitch(header_.spacing, header_.pitch);
    }

    // The number is on file before it is on paper, so none is ever printed twice.
    std::string TakeSequenceNumber(char fill) {
        // The number is formatted before SetSequence moves counter_ on: 42 gives "0000042" with
        // zeros, or the same width with blanks. SetSequence parses the new text back into
        // counter_, and after 9999999 comes 0.
        std::string number = PadLeft(LongToText(counter_), CounterWidth, fill);
        SetSequence(FormatCounter((counter_ + 1) % 10'000'000, CounterWidth));
        return number;
    }

    static std::string ZipItemValue(const FieldDescriptor& item) {
        std::string zip = ZipText(true);
        const bool wantsCheck =
            item.text.view().ends_with('C') && CodeOf(item) != ItemCode::PlainZipDigits;
        // The check digit is worked out while the hyphens are still in the text; a null character
        // means that there is none to add.
        if (const char check = ZipTextCheckDigit(zip); wantsCheck && check != '\0')
            zip += check;
        if (CodeOf(item) != ItemCode::Zip)
            std::erase(zip, '-');
        return zip;
    }

    // A printer without bar codes shows the digits in their place.
    static std::string PostnetPositionValue() {
        // Digits appear only for a complete zip in one of the three lengths. In all other cases
        // the value is empty, though the item can still hold its row in the composer.
        std::string zip = ZipText(true);
        const bool whole = Length(zip) == ZipWidth || Length(zip) == HyphenatedZipWidth ||
                           Length(zip) == HyphenatedZipWidth + DeliveryPointWidth;
        return CurrentPrinter.barcodeType == BarcodeType::None && whole && !IsForeignZip(zip) ? zip
                                                                                              : "";
    }

    // Call this once for each item of a label: it may take a sequence number, send the start-up
    // code or switch on line mode, which then lasts for the whole run.
    std::string ValueOf(const FieldDescriptor& item) {
        if (item.IsInput())
            return DataItemValue(item);
        if (item.kind == FieldKind::Prompt) {
            if (item.text.view().starts_with("{K") && header_.slot < DiskSlot)
                PrintText(PrinterCode::StartUp);
            lineMode_ |= item.text == std::string{Steering::LineMode};
            return item.text.str();
        }
        switch (CodeOf(item)) {
            case ItemCode::Zip:
            case ItemCode::ZipDigits:
            case ItemCode::PlainZipDigits: return ZipItemValue(item);
            case ItemCode::PostnetPosition: return PostnetPositionValue();
            case ItemCode::Sequence: return TakeSequenceNumber(' ');
            case ItemCode::ZeroFilledSequence: return TakeSequenceNumber('0');
            default: return CommonItemValue(CodeOf(item));
        }
    }

    void Compose() {
        // Only the first label of a row gets fresh rows; the others are added beside it.
        if (inRow_ == 0)
            rows_ = Rows(header_.Lines(), width_);
        std::vector<std::string> values;
        for (const FieldDescriptor& item : label_.fields) {
            values.push_back(ValueOf(item));
            // A fixed-length record goes out field by field while it is composed, and PrintRow
            // merely ends it.
            if (IsFixedLength())
                WriteFileField(item, values.back());
        }
        const BarcodeType bars = CurrentPrinter.barcodeType;
        // The base moves on by one label width each time: with margin 2 and width 35, the third
        // label starts from 2 + 35 * 2 = 72. The count goes up here, after its old value has been
        // used.
        ComposeLabel(rows_, label_.fields, values,
                     {.base = header_.leftMargin + header_.Width() * inRow_++,
                      .width = header_.Width(),
                      .gap = header_.gap,
                      .closeUp = closeUp_,
                      .postnetKeepsRow = DrawsBars(bars) || bars == BarcodeType::None,
                      .barrierIsMark = IsJetstream()});
        // Kept now because the row may be printed when another record is in hand.
        rowZip_ = ZipText(header_.deliveryPoint == 'Y');
    }

    // One field of a fixed-length record. A literal reaches it as it would reach a row.
    static void WriteFileField(const FieldDescriptor& item, std::string value) {
        if (item.kind == FieldKind::Prompt)
            SteerLiteral(value, false);
        // Padded to the display width so that every field takes up its full length, and sent
        // without a line end to keep the record on one line.
        RouteOutputLine(PadRight(value, DisplayWidth(item)), false);
    }

    static void RouteEmptyLines(int count, int width = 0) {
        for (; count > 0; --count)
            RouteOutputLine(BlankString(width));
    }

    void PrintTextRow(std::string row) const {
        if (!KeepsFullWidth())
            row = TrimChar(row, TextEnd::Trailing, ' ');
        // Capitals come before the printer codes are added, so that the codes are not altered.
        if (Capitals)
            row = UpperCaseAscii(row);
        if (CurrentPrinter.fourLineLabels && header_.Lines() == 4)
            row = Concat(PrinterCode::EightLines, row, PrinterCode::EndOfNarrow);
        // In line mode the row brings its own line feed and the router is told to add no line end.
        RouteOutputLine(lineMode_ ? row + '\n' : row, !lineMode_);
    }

    // True when the printer has drawn the bars itself.
    bool PrintBarcodeRow(std::string row) const {
        const bool barCharacters = CurrentPrinter.barcodeType == BarcodeType::BarCharacters;
        if (RenderBarcodeLine(row))
            return true;
        // Bar characters go out directly, padded to the full width, so that neither trimming nor
        // capitals touch them.
        if (barCharacters)
            RouteOutputLine(row.append(BlankString(FullWidth() - Length(row))));
        else
            PrintTextRow(std::move(row));
        return false;
    }

    void PrintLines() const {
        // This printer's bars are two lines high.
        const bool tallBars =
            CurrentPrinter.name == "Genicom ANSI 3.64 Mode" && !Directory.firstBarcodeVariant;
        for (int i = 1; i <= header_.Lines(); ++i) {
            const std::string& row = rows_.Lines()[i - 1];
            // With tall bars the row below is skipped: bars in row 3 take up row 4 as well. In
            // rows 1 and 2 this applies only at 8 lines per inch.
            if (!Contains(row, BarcodeMarker))
                PrintTextRow(row);
            else if (PrintBarcodeRow(row) && tallBars && (PrintJob.linesPerInch == 8 || i > 2))
                ++i;
        }
        // A separate bar code below the row, for printers that draw bars. It shows the zip of one
        // label, the last one composed.
        if (header_.barcodeLine == 'Y' && DrawsBars(CurrentPrinter.barcodeType)) {
            RouteEmptyLines(header_.linesBeforeBarcode);
            PrintJob.line = 1;
            PrintBarcodeRow(Concat(BlankString(header_.barcodeIndent), BarcodeMarker, rowZip_));
        }
    }

    void EndRow(bool formFeed) {
        if (formFeed)
            RouteOutputLine("\f\r", false);
        else if (lineMode_)
            RouteOutputLine(Concat(PrinterCode::EndOfLines, '\f'), false);
        else
            RouteEmptyLines(header_.linesBetween, KeepsFullWidth() ? width_ : 0);

        if (header_.spacing == Spacing::SixAndHalfLine && !DiskOutputActive)
            RouteOutputLine(PrinterCode::HalfLine, false);
        // The flag flips only with this spacing. It starts as true, so the first, third and fifth
        // rows get an extra line and those between them do not.
        if (header_.spacing == Spacing::EightAlternate &&
            std::exchange(alternateRow_, !alternateRow_))
            RouteEmptyLines(1);
    }

    void PrintRow() {
        // Reset before the early return below, so that the next label starts a new row in either
        // case.
        inRow_ = 0;
        const bool formFeed = CurrentPrinter.formFeed || header_.formFeed == 'Y';
        // Reserves two characters more than the width for each label line: 2 across, 40 wide and 6
        // lines high take 2 * 42 * 6 = 504.
        if (DiskOutputActive)
            ReserveDestinationSpace(header_.across * (header_.Width() + 2) * header_.Lines());
        if (IsFixedLength())
            return RouteEmptyLines(1);

        // With a form feed the lines between labels go above the text, as EndRow then sends none
        // below it.
        RouteEmptyLines(formFeed ? header_.linesBetween : 0);
        PrintLines();
        EndRow(formFeed);
        CheckOperatorKeys("Label");
    }

    Screen label_;
    LabelHeader header_;
    std::int32_t counter_;
    int width_ = 0;
    bool closeUp_ = true;
    bool lineMode_ = false;  // lines end with a line feed alone
    bool alternateRow_ = true;
    Rows rows_;
    int inRow_ = 0;
    std::string rowZip_;  // of the last label in the row
};

// Nothing when the list has no label, or one that cannot be printed.
std::optional<LabelRun> Run;

}  // namespace

void BeginLabelPrinting() {
    // Drops labels that are still waiting without printing them; PrintLabelRow has to come first
    // if they are wanted.
    Run.reset();
    Repeats.item.reset();
    if (CurrentList.activeLabel < 0 || CurrentList.activeLabel >= CountScreens(LabelFiles))
        return;
    // If the label does not fit, Run stays empty, and PrintLabel reports that instead of printing.
    if (Screen label = LoadScreen(LabelFiles, CurrentList.activeLabel); LabelFits(label))
        Run.emplace(std::move(label));
}

void EndLabelPrinting() {
    // Must come before the reset, which would lose the waiting row.
    PrintLabelRow();
    Run.reset();
}

void PrintLabel() {
    if (GalleyOn)
        ShowMessage(Message::GalleyIsPrinting, "Print Label");
    else if (CurrentList.activeLabel < 0)
        ShowMessage(Message::NoDefinition, "label");
    else if (!Run)
        ShowMessage(Message::DefinitionDoesNotFit, "label");
    else if (const std::int32_t copies = AskRepeatCount(); copies > 0)
        Run->Print(copies);
}

std::string LabelSequence() {
    return Run ? Run->Sequence() : "";
}

// Goes through the run and not straight to the file, as the run would otherwise carry on from its
// own counter.
void SetLabelSequence(std::string_view number) {
    if (Run)
        Run->SetSequence(number);
}

void PrintLabelRow() {
    if (Run)
        Run->PrintWaitingRow();
}

}  // namespace lettrova
