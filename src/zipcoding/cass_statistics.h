// The statistics of a list's last coding run, and their file <list>.CAS.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "zipclient/coding_options.h"
#include "zipclient/zip_session.h"

namespace lettrova::zipcoding {

// The last return code that the file and the report have a place for.
inline constexpr int LastReportedCode = 33;

struct RunCounts {
    std::int32_t previouslyEncoded = 0;
    std::int32_t matched = 0;  // both include records that were encoded previously
    std::int32_t routeCoded = 0;
    std::int32_t processed = 0;
    std::int32_t bypassed = 0;  // of those, the free slots

    std::int64_t TotalRecords() const {
        return std::int64_t{previouslyEncoded} + processed - bypassed;
    }
};

// The figures are texts, as the report prints them.
struct CassStatistics {
    CodingOptionSet options;  // the file does not keep standardCity and smallTown
    std::string dateProcessed;
    std::string databaseDate;
    std::string totalRecords;
    std::string matched, matchedPercent;
    std::string routeCoded, routeCodedPercent;
    std::string previouslyEncoded;
    CodingCounts counts;

    void SetFigures(const RunCounts& run);
};

std::vector<std::string> CasFileLines(const CassStatistics& statistics);

// What a shortened file lacks stays empty.
CassStatistics ParseCasFile(std::span<const std::string> lines);

// Of the current list.
std::string CasFileName();

}  // namespace lettrova::zipcoding
