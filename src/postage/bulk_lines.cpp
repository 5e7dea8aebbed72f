/*
 * Turns the counts and rates of one part into text lines, as a full worksheet and as the block on
 * the form. Both builders set up a RatePart for the statement and part, walk its cells from 1 to
 * CellCount and share two helpers for the figures, so a cell's charges read alike in both places.
 * The statement itself is only read.
 */
#include "postage/bulk_lines.h"

#include "console/text.h"
#include "postage/rate_part.h"

namespace lettrova::postage {

namespace {

constexpr std::string_view SixLinesPerInch = "{X";

std::string PieceFigures(const RatePart& rates, int cell, Count count) {
    const std::string rate = RateColumn(rates.Rate(cell), 2) + " x";
    // A zero count still prints the rate and the label; the 11 blanks equal the 10 count columns
    // and the blank before "pcs=", so the labels stay in line.
    if (count == 0)
        return rate + "           pcs=";
    return rate + CountColumn(count, 10) + " pcs=" + MoneyColumn(rates.PieceCharge(cell, count));
}

std::string PoundFigures(const RatePart& rates, int cell, Count count) {
    const std::string rate = "plus         " + RateColumn(rates.PoundRate(cell), 2) + " x";
    if (count == 0)
        return rate + "           lbs=";
    // AmountColumn adds 2 to the width it is given, so 8 makes the same 10 columns as a piece
    // count.
    return rate + AmountColumn(rates.Pounds(count), 8, 2) +
           " lbs=" + MoneyColumn(rates.PoundCharge(cell, count));
}

}  // namespace

Lines BulkWorksheet(const BulkStatement& statement, Part part) {
    Lines lines{CentreText(Concat("Postage Computation - Bulk Rates - Part ", Letter(part)), 80)};
    if (const std::string variant = VariantText(statement, part); !variant.empty())
        lines.push_back(BlankString(10) + variant);
    lines.emplace_back("Entry     Presort              Net        Count                 ");
    lines.emplace_back("Discount  Discounts            Rate       (Pcs)          Charge ");

    const RatePart rates(statement, part);
    for (int cell = 1; cell <= rates.CellCount(); ++cell) {
        lines.push_back(Concat(rates.Label(cell), BlankString(5), rates.Description(cell), ' '));
        // A cell without a rate keeps its label and description on the sheet, but gets no figures
        // and no pound line.
        if (rates.Rate(cell) == 0)
            continue;
        const Count count = statement[part].counts[cell];
        lines.back() += PieceFigures(rates, cell, count);
        if (rates.ChargesPounds())
            lines.push_back(BlankString(18) + PoundFigures(rates, cell, count));
    }

    lines.emplace_back();
    lines.push_back(Concat("           Total Part ", Letter(part), "             ",
                           CountColumn(statement[part].Total(), 10), "  pcs ",
                           MoneyColumn(PartPostage(statement, part)), "  "));
    return lines;
}

Lines BuildComputationLines(const BulkStatement& statement, Part part) {
    const RatePart rates(statement, part);
    Lines lines;
    for (int cell = 1; cell <= rates.CellCount(); ++cell) {
        const Count count = statement[part].counts[cell];
        if (count == 0)
            continue;
        // The first counted cell, which need not be cell 1, gets the heading; later ones get 16
        // blanks, the width of "Based on Part A ".
        const std::string lead =
            lines.empty() ? Concat("Based on Part ", Letter(part), ' ') : BlankString(16);
        lines.push_back(Concat(lead, "   ", rates.EntryLabel(cell), rates.Description(cell), ' ',
                               PieceFigures(rates, cell, count)));
        if (rates.ChargesPounds())
            lines.push_back(BlankString(32) + PoundFigures(rates, cell, count));
    }
    // The block has a fixed height: a short one is filled with lines of one blank, and lines past
    // the limit are dropped. The code must be added afterwards, so that it ends the last line.
    lines.resize(ComputationLineCount, " ");
    lines.back() += SixLinesPerInch;
    return lines;
}

}  // namespace lettrova::postage
