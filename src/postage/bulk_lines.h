// The printed computation of one part of a first- or third-class statement.
#pragma once

#include "postage/bulk.h"

namespace lettrova::postage {

// A page of its own, with every cell of the part.
Lines BulkWorksheet(const BulkStatement& statement, Part part);

// The ComputationLineCount lines that stand on the form itself, with the counted cells only.
Lines BuildComputationLines(const BulkStatement& statement, Part part);

}  // namespace lettrova::postage
