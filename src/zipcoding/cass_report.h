// Printing the CASS report, and the questions that lead to it.
#pragma once

#include "zipcoding/cass_statistics.h"

namespace lettrova::zipcoding {

// After a run. A script gets one copy with the summary, unless it has said PRINT3553=N.
void OfferCassReport(const CassStatistics& statistics);

// When the current list has been coded before. True when the operator wanted the old report and
// not a new run.
bool OfferCassReprint();

}  // namespace lettrova::zipcoding
