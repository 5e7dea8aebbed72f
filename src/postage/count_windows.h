// The windows in which the counts of a periodicals statement are typed. Each value is stored as it
// is entered, so F10 keeps them as F2 does.
#pragma once

#include "postage/periodicals.h"

namespace lettrova::postage {

void EnterPoundCounts(PeriodicalsStatement& statement, County county);
void EnterPieceCounts(PeriodicalsStatement& statement, County county);
void EnterForeignCounts(PeriodicalsStatement& statement);
void EnterCommingledCopies(CommingledCopies& commingled);

}  // namespace lettrova::postage
