/*
 * Lets the operator type a part's piece counts cell by cell, with charges and totals following at
 * once. RatePartScreen settles the variant, opens the window and runs a PartEditor, which loops:
 * paint, edit the current cell's count, act on the key that ended the edit. Typed counts live in a
 * copy that reaches the statement on F2, while F3 changes the statement itself. Cells are numbered
 * from 1; cell_ is the one being edited and top_ the first in view.
 */
#include "postage/rate_part_screen.h"

#include <algorithm>
#include <numeric>

#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "entry/field_editor.h"
#include "platform/codepage.h"
#include "postage/painting.h"
#include "postage/questions.h"
#include "postage/rate_part.h"
#include "texts/common.h"

namespace lettrova::postage {

namespace {

constexpr int FirstCellRow = 3;
constexpr int VisibleLines = 18;
// Row 3 + 18 = 21 is the last row of the window that RatePartScreen opens (y 2 to 22), so a change
// here has to be matched there.
constexpr int TotalsRow = FirstCellRow + VisibleLines;

// Columns of the window.
constexpr int DescriptionAt = 11;
constexpr int RateEnd = 35;
constexpr int TimesAt = 37;
constexpr int CountAt = 39;
constexpr int ChargeAt = 56;
constexpr int CountWidth = 9;

// The rate is written as on the worksheet, .167 for less than a dollar, and never nearer to the
// text on its left, which ends before column `after`, than one blank.
void WriteFigures(int row, int after, Attribute colours, Mills rate, std::string_view quantity,
                  std::string_view unit, Dollars charge) {
    const std::string rateText = RateColumn(rate, 2);
    const std::string_view digits = WithoutLeadingBlanks(rateText);
    // Right-aligned to end in RateEnd: .167 starts in column 36 - 4 = 32. After a description that
    // fills its 20 characters `after` is 31, so a rate of five characters starts in 32 instead of
    // 31 and ends in 36, still clear of the x.
    WriteInWindow({std::max(after + 1, RateEnd + 1 - Length(digits)), row}, colours, digits);
    WriteInWindow({TimesAt, row}, NoteColours, "x");
    WriteInWindow({CountAt, row}, colours, quantity);
    WriteInWindow({CountAt + Length(quantity), row}, NoteColours, unit);
    WriteInWindow({ChargeAt, row}, FigureColours, MoneyColumn(charge));
}

// Writes on the bottom frame, in screen columns and not in window ones. When nothing more lies
// that way the frame is drawn over the mark, one glyph for each character, or an old mark would
// stay after scrolling.
void ShowMoreMark(int column, bool shown, std::u32string_view mark) {
    const Point at{column, CurrentWindow().y2 + 1};
    if (shown)
        WriteVideoText(at, {Blue, LightGrey}, Glyphs(mark));
    else
        WriteVideoText(at, FrameColours, std::string(mark.size(), Glyph(U'═')));
}

class PartEditor {
public:
    PartEditor(BulkStatement& statement, Part part)
        : statement_(statement),
          part_(part),
          rates_(statement, part),
          counts_(statement[part].counts) {}

    void Run() {
        while (true) {
            Paint();
            const Key key = EditCount();
            // EditCount has stored its figure before the key is looked at, so F2 also keeps the
            // count that was being typed.
            if (key == Key::F2)
                statement_[part_].counts = counts_;
            if (key == Key::F2 || key == Key::F10)
                return;
            Serve(key);
        }
    }

private:
    int VisibleCells() const { return VisibleLines / rates_.LinesPerCell(); }
    int RowOf(int cell) const { return FirstCellRow + (cell - top_) * rates_.LinesPerCell(); }

    Key EditCount() {
        const ScopedValue functionKeys(Editor.functionKeyExit, true);
        std::string text = CountText(counts_[cell_]);
        const Key key = EditCell({CountAt, RowOf(cell_)}, CountWidth, text);

        // The figure is tried in copies of the statement, because the check takes whole statements
        // and statement_ lacks the typed counts until F2. A refused figure leaves the cell's
        // former count, and the key is returned either way.
        BulkStatement unchanged = statement_;
        unchanged[part_].counts = counts_;
        BulkStatement changed = unchanged;
        changed[part_].counts[cell_] = ParseNumber(text);
        if (!RefuseFigureBeyondForm(changed, unchanged))
            counts_[cell_] = changed[part_].counts[cell_];
        return key;
    }

    void Serve(Key key) {
        const int last = rates_.CellCount();
        switch (key) {
            case Key::Enter:
            case Key::Down: Step(+1); break;
            case Key::Up: Step(-1); break;
            case Key::PgDn:
                cell_ = std::min(cell_ + rates_.ColumnHeight(),
                                 rates_.ChargesPounds() ? last : last - 1);
                break;
            case Key::PgUp: cell_ = std::max(cell_ - rates_.ColumnHeight(), 1); break;
            case Key::Home: cell_ = 1; break;
            case Key::End: cell_ = last; break;
            case Key::F3: SwitchRates(); break;
            default: break;
        }
        // Scrolls just far enough to bring cell_ into view: with 18 cells visible and top_ at 1,
        // moving to cell 20 gives top_ 3. It follows the switch because F3 replaces rates_, on
        // which VisibleCells depends.
        top_ = std::clamp(top_, cell_ - VisibleCells() + 1, cell_);
    }

    // Passes over a cell without a rate.
    void Step(int direction) {
        const auto step = [&] { cell_ = std::clamp(cell_ + direction, 1, rates_.CellCount()); };
        step();
        // One more step is enough, as a single cell parts the runs. At either end the clamp keeps
        // cell_ in range.
        if (rates_.Rate(cell_) == 0)
            step();
    }

    void SwitchRates() {
        if (statement_.form.RatesCanBeSwitched()) {
            statement_.nonProfit = !statement_.nonProfit;
            // The rates are looked up when a RatePart is made, so the new status needs a new one.
            rates_ = RatePart(statement_, part_);
        }
    }

    void Paint() const {
        SwitchKeyBar(Menu::Form,
                     {{ChoiceCode::F3, statement_.form.RatesCanBeSwitched() ? "NonProfit " : ""}});
        SetHelpContext(CurrentWindow().name);
        ClearWindow();
        WriteInWindow({1, 1}, HeadingColours,
                      "Entry     Presort               Net      Count      ");
        WriteInWindow({1, 2}, HeadingColours,
                      "Discount  Discounts             Rate     (Pcs)            Charge");
        ShowRateStatus(statement_.nonProfit);

        const int bottom = std::min(top_ + VisibleCells() - 1, rates_.CellCount());
        for (int cell = top_; cell <= bottom; ++cell)
            ShowCell(cell);
        ShowTotals();
        ShowMoreMark(CurrentWindow().x1 + 2, top_ > 1, U" More ↑");
        ShowMoreMark(CurrentWindow().x2 - 8, bottom < rates_.CellCount(), U" More ↓");
    }

    void ShowCell(int cell) const {
        const int row = RowOf(cell);
        WriteInWindow({1, row}, TotalColours, rates_.Label(cell));
        const std::string description = rates_.Description(cell);
        WriteInWindow({DescriptionAt, row}, FigureColours, description);
        if (rates_.Rate(cell) == 0)
            return;

        const Count count = counts_[cell];
        const int described = DescriptionAt + Length(WithoutTrailingBlanks(description));
        WriteFigures(row, described, FigureColours, rates_.Rate(cell),
                     CountColumn(count, CountWidth), " pcs=", rates_.PieceCharge(cell, count));
        if (rates_.ChargesPounds()) {
            constexpr std::string_view Plus = "plus";
            WriteInWindow({DescriptionAt + 2, row + 1}, NoteColours, Plus);
            WriteFigures(row + 1, DescriptionAt + 2 + Length(Plus), NoteColours,
                         rates_.PoundRate(cell),
                         AmountColumn(rates_.Pounds(count), CountWidth - 2, 1),
                         " lbs=", rates_.PoundCharge(cell, count));
        }
    }

    // Works from counts_ and not from the statement's counts, so that the totals show what has
    // been typed before F2 keeps it.
    void ShowTotals() const {
        WriteInWindow(
            {2, TotalsRow}, HeadingColours,
            Concat("Pc Wt ", AmountColumn(statement_.PieceOunces().Value(), 5, 1), " oz"));
        const Count pieces =
            std::reduce(counts_.values.begin(), counts_.values.begin() + rates_.CellCount());
        const std::string totals =
            Concat(" Part ", Letter(part_), " Totals ", CountColumn(pieces, CountWidth), "     $",
                   MoneyColumn(rates_.Postage(counts_), 12));
        // Starts in column 24, or further left when the line would pass the right edge: in 68
        // columns, 47 characters start in 69 - 47 = 22.
        WriteInWindow({std::min(24, TextWindow.area.width + 1 - Length(totals)), TotalsRow},
                      TotalColours, totals);
    }

    BulkStatement& statement_;
    const Part part_;
    RatePart rates_;
    CellCounts counts_;
    int cell_ = 1;
    int top_ = 1;  // the first cell in view
};

}  // namespace

void RatePartScreen(BulkStatement& statement, Part part) {
    // Has to come first, since the title and the rates are then taken from the statement.
    SettleVariant(statement, part);
    const ScopedWindow window({.title = WithoutTrailingBlanks(PartTitle(statement, part)),
                               .x1 = 5,
                               .x2 = 72,
                               .y1 = 2,
                               .y2 = 22,
                               .frame = FrameColours,
                               .text = FigureColours,
                               .name = "POSTAL"});
    PartEditor(statement, part).Run();
}

void SettleVariant(BulkStatement& statement, Part part) {
    int& variant = statement[part].variant;
    // 0 stands for not chosen yet, so a settled part is not asked about again. An answer below 1
    // is stored as 1, which keeps the part from staying without a kind.
    if (const auto variants = PartVariants(statement.form.postageClass, part);
        variants && variant == 0)
        variant = std::max(Choose(*variants, "POSTAL"), 1);
}

}  // namespace lettrova::postage
