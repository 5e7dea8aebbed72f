// Every value that a printed statement shows, in the order of its template's markers.
//
// The entries are taken as they stand: the caller has put in the literals of their masks.
#pragma once

#include "postage/bulk.h"
#include "postage/periodicals.h"

namespace lettrova::postage {

Lines FormValues(const PeriodicalsStatement& statement);
Lines FormValues(const BulkStatement& statement);

}  // namespace lettrova::postage
