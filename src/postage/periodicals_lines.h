// The lines of figures of a periodicals statement, which its windows and its printed form share.
#pragma once

#include <string>

#include "postage/periodicals.h"

namespace lettrova::postage {

// A window is too narrow for three columns of readers and the pounds as well.
enum class PoundLayout { RegularOnForm, RegularInWindow, Special, InCounty };

std::string PoundRowLine(const PoundRow& row, PoundLayout layout);
std::string PoundSubtotalLine(const PoundPart& part, PoundLayout layout);
std::string NonAdvertisingPoundsLine(const PoundPart& part);

std::string PieceRowLine(const PieceRow& row);
std::string PieceSubtotalLine(const PiecePart& part);
std::string NonAdvertisingDiscountLine(const PeriodicalsStatement& statement,
                                       const PiecePart& part);
std::string EntryDiscountLine(const PieceRow& discount);

// The statement number and the four figures, in the columns of the form and the postal data file.
std::string CommingledLine(const CommingledCopies& commingled);

}  // namespace lettrova::postage
