/*
 * Lets the counts of a periodicals statement be typed in windows that show the resulting postage.
 * Each Enter function builds a CellWindow whose cells refer straight to the caller's figures, adds
 * a paint function that reads those same figures again, and runs it until it is closed. The order
 * in which cells are appended matters, because the page functions calculate with cell numbers.
 * Cell positions and painted columns are set separately and have to agree, or a figure would jump
 * when its cell is edited.
 */
#include "postage/count_windows.h"

#include <algorithm>

#include "console/text.h"
#include "postage/cell_window.h"
#include "postage/painting.h"
#include "postage/periodicals_lines.h"

namespace lettrova::postage {

namespace {

// --- Pound rate

constexpr std::array<std::string_view, Zones> ZoneLabels{"Del Unit", "  SCF   ", " 1 & 2  ",
                                                         "   3    ", "   4    ", "   5    ",
                                                         "   6    ", "   7    ", "   8    "};
constexpr std::array<std::string_view, CountyZones> CountyZoneLabels{"Del Unit ", "All Other"};
// Painted zone lines and entry cells both start from this row, which keeps them in line.
constexpr int FirstZoneRow = 4;

// An empty line still uses up a row, which is how callers leave gaps in their headings.
void WriteHeadings(int row, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines)
        WriteInWindow({1, row++}, FigureColours, line);
}

void WriteZones(const PoundPart& part, std::span<const std::string_view> labels,
                PoundLayout layout) {
    // The labels decide how many zones are painted, and label and figures share one index, so the
    // part needs a row for each label.
    for (int zone = 0; zone < std::ssize(labels); ++zone) {
        WriteInWindow({1, FirstZoneRow + zone}, FigureColours,
                      Concat(labels[zone], PoundRowLine(part.rows[zone], layout)));
    }
}

void PaintPoundPart(const PeriodicalsStatement& statement) {
    // The regular form has three typed counts to a zone and the other form two. EnterPoundCounts
    // makes the same distinction for its cells, so a change to the columns has to be made in both
    // places.
    if (statement.IsRegular()) {
        WriteHeadings(
            2, {"           Subscriber   Non-Sub/Non-Req   Total  Advert",
                " Zone      Requester  w/in 10%  Over 10%  Copies  Lbs    Rate      Postage"});
    } else {
        WriteHeadings(
            2, {"                        Non       Total  Total Advert",
                " Zone      Subscriber Subscriber  Copies Pounds Lbs      Rate      Postage"});
    }
    // The part is computed afresh at each paint, so an entry that was just stored already shows in
    // the subtotals.
    const PoundPart part = ComputePoundPart(statement, County::Outside);
    const PoundLayout layout =
        statement.IsRegular() ? PoundLayout::RegularInWindow : PoundLayout::Special;
    WriteZones(part, ZoneLabels, layout);
    // The nine labelled zones take rows 4 to 12, so the subtotal comes directly below them.
    WriteInWindow({1, 13}, TotalColours, "Subtotal" + PoundSubtotalLine(part, layout));
    WriteInWindow({1, 15}, TotalColours,
                  "   Nonadvertising Pounds (Total lbs-Adv lbs)" + NonAdvertisingPoundsLine(part));
    WriteInWindow({40, 16}, TotalColours,
                  "Total Pound Rate Postage " + AmountColumn(part.postage, 10, 4));
}

void PaintCountyPoundPart(const PeriodicalsStatement& statement) {
    WriteHeadings(2, {"                        Non       Total    Total   ",
                      "Entry      Subscriber Subscriber  Copies   Pounds  Rate      Postage"});
    const PoundPart part = ComputePoundPart(statement, County::Inside);
    WriteZones(part, CountyZoneLabels, PoundLayout::InCounty);
    WriteInWindow({22, 7}, TotalColours,
                  "Total In-County Pound Rate Postage " + AmountColumn(part.postage, 10, 4));
}

// --- Piece rate

struct PresortLevel {
    // A level without a code leaves these empty; LevelCaption then puts blanks there, so that the
    // descriptions still line up.
    std::string_view description;
    std::string_view regularCode = {};
    std::string_view specialCode = {};
    std::string_view countyCode = {};
};
// A level's place in this table is also its index in the computed levels and in the count matrix.
// Moving a row would put its figures beside another caption. In the groups of four rows, the
// group's code stands on the second.
constexpr std::array<PresortLevel, PresortLevels> Levels{{
    {"         Not ZIP+4 Barcoded   "},
    {"Basic    ZIP+4 Letters        ", "A", "G", "J1"},
    {"Presort  Barcoded    Letters  "},
    {"                     Flats    "},
    {"         Not ZIP+4 Barcoded   "},
    {"3-Digit  ZIP+4 Letters        ", "B3", "H3", "J3"},
    {"Presort  Barcoded    Letters  "},
    {"                     Flats    "},
    {"         Not ZIP+4 Barcoded   "},
    {"5-Digit  ZIP+4 Letters        ", "B5", "H5", "J5"},
    {"Presort  Barcoded    Letters  "},
    {"                     Flats    "},
    {"Carrier Route                 ", "C1", "I1", "K1"},
    {"125-pc W/S                    ", "C2", "I2", "K2"},
    {"Saturation W/S                ", "C3", "I3", "K3"},
}};
// Fifteen levels from here take rows 2 to 16, and the subtotals follow in row 17.
constexpr int FirstLevelRow = 2;
constexpr int DeliveryUnitRow = 19;
constexpr int SectionalCenterRow = 20;
// Code and description together fill 35 columns. MarkPieceRow uses the same two widths to colour
// them, so they must match the texts in Levels.
constexpr int LevelCodeWidth = 5;
constexpr int CaptionWidth = 30;
// Each level has two cells, so this is also the number of the first discount cell: with fifteen
// levels, 0 to 29 belong to levels and 30 is the delivery unit.
constexpr int LevelCells = 2 * PresortLevels;

std::string LevelCaption(const PeriodicalsStatement& statement, County county,
                         const PresortLevel& level) {
    std::string_view code = statement.IsRegular() ? level.regularCode : level.specialCode;
    // In-county copies have codes of their own, which replace the chosen one for regular and other
    // statements alike. The 3-digit ZIP+4 row shows B3, H3 or J3.
    if (county == County::Inside)
        code = level.countyCode;
    return Concat(PadRight(Concat(' ', code), LevelCodeWidth), level.description);
}

void PaintPiecePart(const PeriodicalsStatement& statement, County county) {
    const PiecePart part = ComputePiecePart(statement, county);
    WriteInWindow({1, 1}, NoteColours,
                  "Level         Description              Copies  Qualified  Rate     Postage");
    for (int level = 0; level < PresortLevels; ++level) {
        WriteInWindow(
            {1, FirstLevelRow + level}, FigureColours,
            LevelCaption(statement, county, Levels[level]) + PieceRowLine(part.levels[level]));
    }
    WriteInWindow({1, 17}, HeadingColours,
                  "    Subtotals                      " + PieceSubtotalLine(part));
    WriteInWindow({5, DeliveryUnitRow}, NoteColours,
                  "No of Addr Pcs at Del Unit zone rate" + EntryDiscountLine(part.deliveryUnit));
    // These two lines exist only outside the county. EnterPieceCounts adds the matching sectional
    // center cell under the same condition.
    if (county == County::Outside) {
        WriteInWindow({5, 18}, NoteColours,
                      "Nonadv Percentage       " + NonAdvertisingDiscountLine(statement, part));
        WriteInWindow(
            {5, SectionalCenterRow}, NoteColours,
            "No of Addr Pcs at SCF zone rate     " + EntryDiscountLine(part.sectionalCenter));
    }
    WriteInWindow({5, 21}, HeadingColours,
                  Concat("   Total Piece Rate Postage ", MoneyColumn(part.subtotal), " -",
                         MoneyColumn(part.Discount()), " =  ", MoneyColumn(part.Postage())));
}

// Shows which row is being edited by recolouring its caption, not by writing it again. The text
// must therefore have been painted before.
void MarkPieceRow(int row) {
    // The colours are set by screen position, while the row is counted within the window.
    const Point at = TextWindow.ToScreen({1, row});
    if (row < DeliveryUnitRow) {
        SetVideoColours({at.column, at.row, LevelCodeWidth, 1}, TotalColours);
        SetVideoColours({at.column + LevelCodeWidth, at.row, CaptionWidth, 1}, {Yellow, LightGrey});
    } else {
        // The captions of the discount rows start in window column 5 and are 36 columns long,
        // hence the shift by 4 and the 6 added to the width.
        SetVideoColours({at.column + 4, at.row, CaptionWidth + 6, 1}, {Yellow, LightGrey});
    }
}

// --- Foreign copies

constexpr std::array<Point, ForeignRegions> WeightPlaces{{{23, 2}, {32, 3}}};
// Indexed by region like WeightPlaces, so both lists must keep the same order.
constexpr std::array<std::string_view, ForeignRegions> RegionLabels{"Canada          ",
                                                                    "Other Countries "};
constexpr int FirstRegionRow = 7;

void PaintForeignPart(const PeriodicalsStatement& statement) {
    WriteHeadings(
        2, {"Weight/Copy (Canada)           lbs", "Weight/Copy (Other Countries)           lbs", "",
            " Rate              Subsriber    Non-Subs   Total    ",
            "Category           Requester    Non-Req    Copies       Rate      Postage"});
    const ForeignPart part = ComputeForeignPart(statement);
    for (int region = 0; region < ForeignRegions; ++region) {
        const ForeignRow& row = part[region];
        // The weight is painted 7 columns wide from one column left of its cell. For Canada that
        // is columns 22 to 28, and the cell of width 6 at column 23 ends in 28 as well.
        WriteInWindow({WeightPlaces[region].column - 1, WeightPlaces[region].row}, FigureColours,
                      AmountColumn(row.weight.Value(), 5, 4));
        // The widths are tied to the cells: a label of 16 and a count of 10 end in column 26, as
        // does the 7-digit cell at column 20. Four blanks and the next 10 end in column 40, as
        // does the cell at 34.
        WriteInWindow({1, FirstRegionRow + region}, FigureColours,
                      Concat(RegionLabels[region], CountColumn(row.subscribers, 10), "    ",
                             CountColumn(row.others, 10), CountColumn(row.Copies(), 12),
                             RateColumn(row.rate, 7), MoneyColumn(row.Postage(), 12)));
    }
    WriteInWindow({42, 9}, TotalColours,
                  "Total Foreign Postage " + MoneyColumn(ComputeTotals(statement).foreign));
}

// Three cells to a row, of which the row of weights lacks the last.
int ForeignCellOnNextRow(int cell, int direction) {
    // Cells 0 and 1 are the weights, 2 to 4 the first region and 5 to 7 the second. Place 2, the
    // third of the weights' row, has no cell.
    constexpr int Missing = 2;
    // The cell number is turned into a place in a full grid of three columns, moved by a row and
    // turned back. From cell 1, PgDn goes to place 4, which is cell 3. From cell 4, PgUp goes to
    // place 2, the gap, and so lands on cell 1.
    const int place = (cell < Missing ? cell : cell + 1) + 3 * direction;
    return place < Missing ? place : place - 1;
}

// --- Commingled copies

void PaintCommingledCopies(const CommingledCopies& commingled) {
    // The two empty lines keep rows 5 and 6 free; the figures go into row 5, and the caption of
    // the statement number falls on row 7, beside its cell.
    WriteHeadings(2, {"                     Total Addressed                      Total Postage",
                      "  Total Copies           Pieces        Total Pounds       (Form 3541-R",
                      " (from line 10)      (from line 28)   (from line 10)         line 34)", "",
                      "", " Sequenced Statement No. "});
    // Painted from two columns left of the cell at column 5, since 9 columns hold seven digits
    // with their commas.
    WriteInWindow({3, 5}, FigureColours, CountColumn(commingled.copies, 9));
    WriteInWindow({23, 5}, FigureColours, CountColumn(commingled.pieces, 9));
    WriteInWindow({43, 5}, FigureColours, CountColumn(commingled.pounds, 9));
    WriteInWindow({62, 5}, FigureColours, MoneyColumn(commingled.postage));
    WriteInWindow({26, 7}, FigureColours,
                  PadLeft(commingled.statementNumber, CommingledCopies::NumberWidth));
}

}  // namespace

void EnterPoundCounts(PeriodicalsStatement& statement, County county) {
    const bool inside = county == County::Inside;
    CellWindow window = inside ? CellWindow{"In-County Pound Rate", "2C POUND", 5, 12}
                               : CellWindow{"Pound Rate (per lb or fraction)", "2C POUND", 5, 20};
    CountMatrix& counts = inside ? statement.countyPound : statement.pound;
    // Only the regular form outside the county has the third column, for copies over the 10%
    // limit.
    const int columns = !inside && statement.IsRegular() ? 3 : 2;
    // Cells are added zone by zone, so the same column of the next zone is exactly "columns" cells
    // further on.
    for (int zone = 0; zone < (inside ? CountyZones : Zones); ++zone) {
        for (int column = 0; column < columns; ++column) {
            window.cells.push_back(
                CountCell({12 + 10 * column + inside, FirstZoneRow + zone}, counts[zone][column]));
        }
    }
    // The lambda refers to locals and to the statement; that holds because RunCellWindow returns
    // before this function does.
    window.paint = [&](int) { (inside ? PaintCountyPoundPart : PaintPoundPart)(statement); };
    // The result may fall outside the cells, and RunCellWindow brings it back: with three columns,
    // PgUp from cell 1 gives -2 and ends on cell 0.
    window.page = [columns](int cell, int direction) { return cell + direction * columns; };
    RunCellWindow(window);
}

void EnterPieceCounts(PeriodicalsStatement& statement, County county) {
    const bool inside = county == County::Inside;
    CellWindow window{Concat(inside ? "In-County " : "", "Piece Rate (per address piece)"),
                      "2C COUNTY", 2, 22};
    CountMatrix& counts = inside ? statement.countyPiece : statement.piece;
    // Two cells are added for each level, copies before qualified; LevelCells and the page
    // function count on these pairs.
    for (int level = 0; level < PresortLevels; ++level) {
        const int row = FirstLevelRow + level;
        window.cells.push_back(CountCell({39, row}, counts[level][PieceCell::Copies]));
        window.cells.push_back(CountCell({49, row}, counts[level][PieceCell::Qualified]));
    }
    // The discount counts share the piece matrix with the levels but have a row of their own
    // there, with a column for each kind of entry.
    const auto addDiscountCell = [&](int row, int column) {
        constexpr int Overhang = 1;  // the caption ends there
        window.cells.push_back(
            CountCell({42, row}, counts[PieceCell::DiscountRow][column], Overhang));
    };
    addDiscountCell(DeliveryUnitRow, PieceCell::DeliveryUnit);
    if (!inside)
        addDiscountCell(SectionalCenterRow, PieceCell::SectionalCenter);
    // The marking comes after the painting, which would otherwise write the caption over it in its
    // usual colours.
    window.paint = [&](int cell) {
        PaintPiecePart(statement, county);
        MarkPieceRow(window.cells[cell].at.row);
    };
    // A step of two cells keeps to the same column of the next level. Below the last level the
    // limit takes over: PgDn from cell 28 or 29 leads to 30, the delivery unit cell.
    window.page = [](int cell, int direction) {
        return std::min(cell + 2 * direction, LevelCells);
    };
    RunCellWindow(window);
}

void EnterForeignCounts(PeriodicalsStatement& statement) {
    CellWindow window{"Foreign", "FOREIGN", 5, 13};
    // Both weights come first and then three cells for each region; ForeignCellOnNextRow depends
    // on exactly this order.
    for (int region = 0; region < ForeignRegions; ++region) {
        window.cells.push_back(ScaledCell(WeightPlaces[region], 6,
                                          statement.foreign[ForeignCell::WeightRow][region],
                                          ForeignWeightUnits));
    }
    for (int region = 0; region < ForeignRegions; ++region) {
        // The matrix mixes kinds of figures: one row holds the weights by region, and each
        // region's row holds two counts and a rate, the rate in mills.
        CountRow& counts = statement.foreign[ForeignCell::FirstRegionRow + region];
        const int row = FirstRegionRow + region;
        window.cells.push_back(CountCell({20, row}, counts[ForeignCell::Subscribers]));
        window.cells.push_back(CountCell({34, row}, counts[ForeignCell::Others]));
        window.cells.push_back(ScaledCell({57, row}, 5, counts[ForeignCell::Rate], MillsPerDollar));
    }
    window.paint = [&](int) { PaintForeignPart(statement); };
    window.page = ForeignCellOnNextRow;
    RunCellWindow(window);
}

void EnterCommingledCopies(CommingledCopies& commingled) {
    CellWindow window{"Additional Postage from copies in excess of 10% Limit",
                      "Commingled in excess of 10% Limit", 5, 13};
    // The postage is an amount and not a count, so it has its own functions: zero appears as an
    // empty entry, and typed text passes through Decimal, which limits its size. The statement
    // number may be any text; it carries no commas and so needs no overhang, and its outer blanks
    // are dropped.
    window.cells = {
        CountCell({5, 5}, commingled.copies),
        CountCell({25, 5}, commingled.pieces),
        CountCell({45, 5}, commingled.pounds),
        {{62, 5},
         12,
         [&] { return commingled.postage == 0 ? "" : RealToText(commingled.postage, 0, 3); },
         [&](std::string_view text) { commingled.postage = Decimal::Parse(text).Value(); }},
        {{26, 7},
         CommingledCopies::NumberWidth,
         [&] { return commingled.statementNumber; },
         [&](std::string_view text) { commingled.statementNumber = WithoutOuterBlanks(text); },
         FieldClass::Any,
         /*overhang=*/0},
    };
    window.paint = [&](int) { PaintCommingledCopies(commingled); };
    // Four of the five cells stand side by side, so PgDn and PgUp simply go to the next and the
    // previous cell.
    window.page = [](int cell, int direction) { return cell + direction; };
    RunCellWindow(window);
}

}  // namespace lettrova::postage
