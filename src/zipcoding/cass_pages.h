// The two pages of the CASS report, as lines of text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zipcoding/cass_statistics.h"

namespace lettrova::zipcoding {

enum class Frames { Plain, Graphics };

// The facsimile of PS Form 3553.
std::vector<std::string> CassFormLines(const CassStatistics& statistics, std::string_view listName,
                                       Frames frames);

// The run by return code, footnote and record type.
std::vector<std::string> CassSummaryLines(const CassStatistics& statistics);

}  // namespace lettrova::zipcoding
