// Every value that a printed statement shows, in the order of its template's markers.
//
// The entries are taken as they stand: the caller has put in the literals of their masks.
#pragma once

#include <optional>
#include <string>

#include "postage/bulk.h"
#include "postage/periodicals.h"

namespace lettrova::postage {

Lines FormValues(const PeriodicalsStatement& statement);
Lines FormValues(const BulkStatement& statement);

// A figure of the bulk form that would be cut short in the room that the form gives it, as it would
// be printed; nothing when every one fits.
std::optional<std::string> FigureBeyondForm(const BulkStatement& statement);

}  // namespace lettrova::postage
