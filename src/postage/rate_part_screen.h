// The window in which the counts of one part of a first- or third-class statement are typed.
#pragma once

#include "postage/bulk.h"

namespace lettrova::postage {

// F2 keeps the counts and F10 drops them.
void RatePartScreen(BulkStatement& statement, Part part);

// Asks which kind of piece the part is for, if it has kinds and none has been chosen.
void SettleVariant(BulkStatement& statement, Part part);

}  // namespace lettrova::postage
