/*
 * Holds the rate tables of the bulk statement and works out rates, labels and postage for one part
 * of a form. A part is a run of cells numbered from 1, laid out in columns of equal height, and
 * nearly everything here comes from splitting a cell into column and row by that height. The
 * constructor copies the rates of its table and adjusts the copy for weight, so the shared tables
 * stay as they are. CellRowCode and CellOfRowCode translate between cells and the codes in data
 * files, and must stay inverse to each other or saved counts come back in other cells.
 */
#include "postage/rate_part.h"

#include <algorithm>
#include <cstdlib>

#include "console/text.h"

namespace lettrova::postage {

namespace {

constexpr int CodesPerColumn = 10;

using RateTable = std::array<Mills, MaxCells>;
using Descriptions = std::array<std::string_view, 9>;

}  // namespace

// Cell = column x columnHeight + row, with rows from 1; row 0 is the gap between columns. The
// rates start with cell 1 at index 0, so with a height of 10 the eleventh rate belongs to column
// 1, row 1. The gaps must be kept as zeros, or all later rates shift. Tables without non-profit
// rates, as in first class, have zeros there.
struct PartTable {
    int cellCount;
    int columnHeight;
    Descriptions descriptions;
    // Code 1 is at index 0. Two codes may share a row: in the first first-class table, codes 2 and
    // 6 both mean row 4.
    std::array<int, CodesPerColumn> rowOfCode;  // 0 for a code that is not used
    RateTable rates;  // in first class, the second column is for pieces over two ounces
    RateTable nonProfitRates = {};
};

namespace {

constexpr Descriptions FlatDescriptions{
    "Saturation W/S",    "125-pc W/S",           "Carrier Route", "3/5 Digit ZIP+4 BCD",
    "3/5 Digit Presort", "Basic ZIP+4 Barcoded", "Basic"};

// clang-format off
constexpr std::array<PartTable, 4> FirstClassParts{{
    {7, 9,
     {"ZIP+4 BCD 5-Digit", "ZIP+4 BCD 3-Digit", "ZIP+4 Presort", "ZIP+4 BCD Non-Pre",
      "Carrier Route", "Presorted 1st-Class", "Single-Piece Rate"},
     {5, 4, 3, 0, 6, 4, 7, 1, 2, 0},
     {233, 239, 242, 276, 230, 248, 290, 0, 0,
      191, 197, 200, 267, 188, 206, 290}},
    {6, 9,
     {"Carrier Route", "Presorted 1st-Class", "Single-Piece Rate",
      "Nonstand Surcharge", "Presort & CR", "Single-Piece Rate"},
     {1, 0, 0, 0, 2, 0, 3, 0, 0, 0},
     {230, 248, 290, 0, 5, 10, 0, 0, 0,
      188, 206, 290}},
    {8, 9,
     {"ZIP+4 BCD 3/5-Digit", "ZIP+4 BCD Non-Pre", "Carrier Route", "Presorted 1st-Class",
      "Single-Piece Rate", "Nonstand Surcharge", "3/5,Presort & CR", "ZIP+4 BCD & Single"},
     {3, 2, 0, 5, 4, 0, 5, 1, 1, 0},
     {233, 267, 230, 248, 290, 0, 5, 10, 0,
      191, 230, 188, 206, 290}},
    {8, 9,
     {"ZIP+4 BCD 5-Digit", "ZIP+4 BCD 3-Digit", "ZIP+4 BCD Non-Pre", "ZIP+4 Presort",
      "ZIP+4 NonPresort", "Carrier Route", "Presorted 1st-Class", "Single-Piece Rate"},
     {6, 1, 4, 3, 7, 5, 8, 1, 2, 0},
     {155, 161, 177, 164, 180, 152, 170, 190, 0,
      155, 161, 177, 164, 180, 152, 170, 190}},
}};

constexpr std::array<PartTable, 4> ThirdClassParts{{
    {32, 10,
     {"Saturation W/S", "Carrier Route", "5-Digit Barcoded", "3-Digit Barcoded", "3/5 Digit ZIP+4",
      "3/5 Digit Presort", "Basic ZIP+4 Barcoded", "Basic ZIP+4", "Basic"},
     {2, 7, 5, 6, 8, 9, 0, 3, 4, 1},
     {124, 131, 146, 154, 161, 165, 179, 189, 198, 0,
      112, 119, 134, 142, 149, 153, 167, 177, 186, 0,
      107, 114, 129, 137, 144, 148, 162, 172, 181, 0,
      102, 109},
     { 73,  76,  83,  90,  96, 100,  96, 106, 113, 0,
       61,  64,  71,  78,  84,  88,  84,  94, 101, 0,
       56,  59,  66,  73,  79,  83,  79,  89,  96, 0,
       51,  54}},
    {17, 5,
     {"Saturation W/S", "Carrier Route", "3/5 Digit Presort", "Basic"},
     {2, 0, 0, 3, 0, 4, 0, 0, 0, 1},
     {124, 131, 165, 198, 0,   112, 119, 153, 186, 0,   107, 114, 148, 181, 0,   102, 109},
     { 73,  76, 100, 113, 0,    61,  64,  88, 101, 0,    56,  59,  83,  96, 0,    51,  54}},
    {27, 8, FlatDescriptions,
     {3, 6, 0, 5, 0, 7, 0, 4, 1, 2},
     {127, 137, 142, 170, 187, 208, 233, 0,
      115, 125, 130, 158, 175, 196, 221, 0,
      110, 120, 125, 153, 170, 191, 216, 0,
      105, 115, 120},
     {112, 117, 119, 133, 150, 139, 164, 0,
      100, 105, 107, 121, 138, 127, 152, 0,
       95, 100, 102, 116, 133, 122, 147, 0,
       90,  95,  97}},
    {27, 8, FlatDescriptions,
     {3, 6, 0, 5, 0, 7, 0, 4, 1, 2},
     {  3,  13,  18,  46,  63,  84, 109, 0,
        3,  13,  18,  46,  63,  84, 109, 0,
        3,  13,  18,  46,  63,  84, 109, 0,
        3,  13,  18},
     { 19,  24,  26,  40,  57,  46,  71, 0,
       19,  24,  26,  40,  57,  46,  71, 0,
       19,  24,  26,  40,  57,  46,  71, 0,
       19,  24,  26}},
}};
// clang-format on

// By entry discount.
constexpr std::array<std::string_view, 4> EntryLabels{"None ", "BMC  ", "SCF  ", "DDU  "};
// One rate for each column. In the fourth third-class table the piece rates are the same in every
// column, so there the entry discount lies in these rates alone.
constexpr std::array<Mills, 4> RegularPoundRates{600, 542, 519, 496};
constexpr std::array<Mills, 4> NonProfitPoundRates{446, 388, 365, 342};

constexpr std::string_view NoLabel = "     ";
constexpr Mills AdditionalOunce = 230;

const PartTable& TableOf(PostageClass postageClass, Part part) {
    const auto& tables = postageClass == PostageClass::First ? FirstClassParts : ThirdClassParts;
    return tables[static_cast<int>(part)];
}

// The label run knows no surcharges, so they have no code of its making. They are kept under
// CodesPerColumn + the row, which it passes over.
bool IsSurchargeRow(const PartTable& table, int row) {
    // A row is taken for a surcharge when no code leads to it. Leaving a row out of rowOfCode by
    // mistake would thus turn it into one.
    return row >= 1 && row < table.columnHeight && row <= table.cellCount &&
           std::ranges::count(table.rowOfCode, row) == 0;
}

}  // namespace

RatePart::RatePart(const BulkStatement& statement, Part part)
    : table_(&TableOf(statement.form.postageClass, part)),
      rates_{statement.nonProfit ? table_->nonProfitRates : table_->rates},
      piecePounds_(statement.PiecePounds()) {
    if (statement.form.IsFirstClass() && part != Part::D)
        AddOunceSteps(statement.PieceOunces());
    // Pounds are charged only in part D outside first class.
    if (!statement.form.IsFirstClass() && part == Part::D)
        poundRates_ = statement.nonProfit ? NonProfitPoundRates : RegularPoundRates;
}

void RatePart::AddOunceSteps(Decimal ounces) {
    // An ounce is started by its first ten-thousandth.
    constexpr int Units = 10'000;
    // Rounds up to whole ounces and takes off the first: 2.3 ounces are 23,000 units, which make 3
    // ounces and 2 steps. Exactly 1 ounce makes 0 steps and a weight of zero makes -1, and both
    // leave the rates alone.
    const Count steps = (ounces.ToUnits(Units) + Units - 1) / Units - 1;
    if (steps <= 0)
        return;
    // Stops at the first zero rate, so surcharges below it get no ounce added. One step builds on
    // the cell's own rate, more on the second column. For cell 1 of the first table, 1.5 ounces
    // give 233 + 230 = 463, and 2.3 ounces give 191 + 460 = 651.
    for (int cell = 1; rates_[cell] != 0; ++cell)
        rates_[cell] = rates_[steps == 1 ? cell : cell + ColumnHeight()] + AdditionalOunce * steps;
}

int RatePart::CellCount() const {
    return table_->cellCount;
}

int RatePart::ColumnHeight() const {
    return table_->columnHeight;
}

std::string_view RatePart::Label(int cell) const {
    // EntryLabels has four entries, so a part may have no more than four columns; cell 32 at
    // height 10 is in column 3, the last.
    const int column = cell / ColumnHeight();
    const int row = cell % ColumnHeight();
    if (row == 1)
        return EntryLabels[column];
    return row == 2 && column > 0 ? "Entry" : NoLabel;
}

std::string_view RatePart::EntryLabel(int cell) const {
    const int column = cell / ColumnHeight();
    return column > 0 ? EntryLabels[column] : NoLabel;
}

std::string RatePart::Description(int cell) const {
    const int row = cell % ColumnHeight();
    return PadRight(row > 0 ? table_->descriptions[row - 1] : "", 20);
}

Mills RatePart::PoundRate(int cell) const {
    // Depends on the column alone, so even a gap cell has a pound rate, and no count may be kept
    // there.
    return ChargesPounds() ? poundRates_[cell / ColumnHeight()] : 0;
}

Dollars RatePart::Postage(const CellCounts& counts) const {
    Dollars postage = 0;
    for (int cell = 1; cell <= CellCount(); ++cell)
        postage += PieceCharge(cell, counts[cell]) + PoundCharge(cell, counts[cell]);
    return postage;
}

std::optional<int> CellRowCode(PostageClass postageClass, Part part, int cell) {
    const PartTable& table = TableOf(postageClass, part);
    // Has to come first, since the search below finds no code for a surcharge row and would give
    // nullopt.
    if (IsSurchargeRow(table, cell))
        return CodesPerColumn + cell;

    const int column = cell / table.columnHeight;
    const int row = cell % table.columnHeight;
    const auto found = std::ranges::find(table.rowOfCode, row);
    // Unused codes are stored as 0, so the search would match them for row 0 and give a gap cell a
    // code.
    if (row == 0 || found == table.rowOfCode.end())
        return std::nullopt;
    const int code = static_cast<int>(found - table.rowOfCode.begin()) + 1;
    // Later columns are negative and ten apart. In the first third-class table row 2 has code 1,
    // so cells 2, 12, 22 and 32 become 1, -1, -11 and -21. If two codes share a row, the lower one
    // is written.
    return column == 0 ? code : -code - CodesPerColumn * (column - 1);
}

std::optional<int> CellOfRowCode(PostageClass postageClass, Part part, int code) {
    const PartTable& table = TableOf(postageClass, part);
    if (code > CodesPerColumn && IsSurchargeRow(table, code - CodesPerColumn))
        return code - CodesPerColumn;
    // The lower bound also keeps the smallest int away from std::abs, which cannot represent its
    // opposite.
    if (code == 0 || code > CodesPerColumn || code < -CodesPerColumn * MaxCells)
        return std::nullopt;

    // Undoes the steps of CellRowCode: -11 gives index 10, so column 10 / 10 + 1 = 2 and row
    // rowOfCode[0] = 2, which is cell 22 at height 10. Counting from 0 keeps -10 in column 1 and
    // puts -11 in column 2.
    const int index = std::abs(code) - 1;
    const int column = code > 0 ? 0 : index / CodesPerColumn + 1;
    const int row = table.rowOfCode[index % CodesPerColumn];
    const int cell = column * table.columnHeight + row;
    if (row == 0 || cell > MaxCells)
        return std::nullopt;
    return cell;
}

}  // namespace lettrova::postage
