/*
 * Sets the rows and subtotals of a periodicals statement in fixed-width columns, one line of text
 * a call, and keeps no state between calls. A pound row and its subtotal both start from
 * PoundCounts, so the same PoundLayout must be passed for both if their columns are to meet.
 * CommingledLine differs from the rest in that its text is also parsed again, so the blanks
 * between its figures matter as much as the widths.
 */
#include "postage/periodicals_lines.h"

#include "console/text.h"

namespace lettrova::postage {

namespace {

// With figures that fit, the form takes 3 x 8 + 10 + 8 + 7 = 49 characters, and a regular window 3
// x 10 + 10 + 7 = 47 because it gives up the pounds.
std::string PoundCounts(const PoundRow& row, PoundLayout layout) {
    const int readerWidth = layout == PoundLayout::RegularOnForm ? 8 : 10;
    const bool regular =
        layout == PoundLayout::RegularOnForm || layout == PoundLayout::RegularInWindow;

    std::string line;
    for (int column = 0; column < (regular ? 3 : 2); ++column)
        line += CountColumn(row.counts[column], readerWidth);
    line += CountColumn(row.copies, 10);
    if (layout != PoundLayout::RegularInWindow)
        line += CountColumn(row.pounds, 8);
    if (layout != PoundLayout::InCounty)
        line += CountColumn(row.advertisingPounds, 7);
    return line;
}

}  // namespace

std::string PoundRowLine(const PoundRow& row, PoundLayout layout) {
    const std::string counts = PoundCounts(row, layout);
    if (layout == PoundLayout::InCounty)
        return counts + RateColumn(row.rate, 7) + MoneyColumn(row.postage);
    const int rateWidth = layout == PoundLayout::RegularOnForm ? 4 : 5;
    return counts + RateColumn(row.rate, rateWidth) + MoneyColumn(row.postage, 9);
}

// A subtotal has no rate to show, so blanks stand in its place.
std::string PoundSubtotalLine(const PoundPart& part, PoundLayout layout) {
    return PoundCounts(part.subtotal, layout) +
           BlankString(layout == PoundLayout::Special ? 6 : 5) + MoneyColumn(part.subtotal.postage);
}

std::string NonAdvertisingPoundsLine(const PoundPart& part) {
    // Worked out here from rate and pounds, whereas the rows bring their postage with them.
    const Dollars postage = Charge(part.nonAdvertisingRate, part.nonAdvertisingPounds);
    return Concat(CountColumn(part.nonAdvertisingPounds, 8), " x ",
                  RateColumn(part.nonAdvertisingRate, 3), " = ", MoneyColumn(postage, 11));
}

std::string PieceRowLine(const PieceRow& row) {
    return Concat(CountColumn(row.copies, 10), CountColumn(row.pieces, 10), "  ",
                  RateColumn(row.rate, 3), MoneyColumn(row.Amount()));
}

std::string PieceSubtotalLine(const PiecePart& part) {
    return Concat(CountColumn(part.copies, 10), CountColumn(part.pieces, 10), BlankString(7),
                  MoneyColumn(part.subtotal));
}

std::string NonAdvertisingDiscountLine(const PeriodicalsStatement& statement,
                                       const PiecePart& part) {
    // The share is what advertising leaves: 40 percent gives 60. The rate is only text; the amount
    // comes ready-made from the part, so changing one does not change the other.
    return Concat(AmountColumn(100 - statement.AdvertisingPercent(), 3, 0),
                  statement.IsRegular() ? " x $0.0005 x " : " x $0.00035 x ",
                  CountColumn(part.pieces, 10), " =",
                  AmountColumn(part.nonAdvertisingDiscount, 8, 4));
}

std::string EntryDiscountLine(const PieceRow& discount) {
    return Concat(CountColumn(discount.pieces, 8), " x $", RateColumn(discount.rate, 3), " =",
                  AmountColumn(discount.Amount(), 8, 4));
}

std::string CommingledLine(const CommingledCopies& commingled) {
    std::string line = commingled.statementNumber;
    for (const std::string& figure :
         {CountColumn(commingled.copies, 10), CountColumn(commingled.pieces, 10),
          CountColumn(commingled.pounds, 10), MoneyColumn(commingled.postage)}) {
        // The line is read back by its words, so a full column must not touch its neighbour.
        line += figure.starts_with(' ') ? figure : ' ' + figure;
    }
    return line;
}

}  // namespace lettrova::postage
