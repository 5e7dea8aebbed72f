// The rate cells of parts A to D of a first- or third-class statement.
//
// A part's cells run down its rate categories once for each entry discount: none, then the
// destination BMC, SCF and delivery unit. A cell without a rate parts each run from the next. First
// class has the first run only.
#pragma once

#include <optional>
#include <string_view>

#include "postage/bulk.h"

namespace lettrova::postage {

struct PartTable;

// One part, at the rates that apply to a statement's class, status and piece weight.
class RatePart {
public:
    RatePart(const BulkStatement& statement, Part part);

    int CellCount() const;
    int ColumnHeight() const;  // from one entry discount to the next

    std::string_view Label(int cell) const;       // of 5 characters
    std::string_view EntryLabel(int cell) const;  // its entry discount, or 5 blanks for none
    std::string Description(int cell) const;      // of 20 characters
    Mills Rate(int cell) const { return rates_[cell]; }

    // Heavy third-class pieces pay by the pound as well, which takes a second line.
    bool ChargesPounds() const { return !poundRates_.empty(); }
    int LinesPerCell() const { return ChargesPounds() ? 2 : 1; }
    Mills PoundRate(int cell) const;
    long double Pounds(Count count) const { return count * piecePounds_; }

    Dollars PieceCharge(int cell, Count count) const { return Charge(Rate(cell), count); }
    Dollars PoundCharge(int cell, Count count) const {
        return Charge(PoundRate(cell), Pounds(count));
    }
    Dollars Postage(const CellCounts& counts) const;

private:
    void AddOunceSteps(Decimal ounces);

    const PartTable* table_;
    PerCell<Mills> rates_;
    std::span<const Mills> poundRates_;
    long double piecePounds_;
};

// The number under which a cell is kept in a postal data file, and the way back. Nothing for a cell
// that no code names, or a code that names no cell.
std::optional<int> CellRowCode(PostageClass postageClass, Part part, int cell);
std::optional<int> CellOfRowCode(PostageClass postageClass, Part part, int code);

}  // namespace lettrova::postage
