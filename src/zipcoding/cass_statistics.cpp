/*
 * Turns the counts of a run into the texts of the report and carries them to and from the list's
 * file. Writing and reading walk the values through the same function, so the two cannot disagree
 * about the order. The file has one value to a line and no labels, which makes a line's position
 * its only meaning.
 */
#include "zipcoding/cass_statistics.h"

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_directory.h"

namespace lettrova::zipcoding {

namespace {

constexpr int CountWidth = 10;
constexpr int PercentWidth = 9;

// 45 of 200 gives 22.50, set in 7 columns and followed by " %". A total of zero gives 0 and avoids
// the division.
std::string PercentText(std::int64_t part, std::int64_t total) {
    const long double percent = total > 0 ? 100.0L * part / total : 0;
    return FormatRealCommas(percent, PercentWidth - 2, 2) + " %";
}

// The one place that knows the order of the file's lines.
template <typename Statistics, typename Visit>
void ForEachLine(Statistics& statistics, Visit visit) {
    // Visits its arguments from left to right, as the comma operator guarantees.
    const auto each = [&visit](auto&&... values) { (visit(values), ...); };
    const auto all = [&visit](auto&& values) {
        for (auto& value : values)
            visit(value);
    };
    auto& options = statistics.options;
    each(options.skipCoded, options.clearAddOn, options.mixedCase, options.standardAddress);
    all(options.mailer);
    each(options.routeNumbers, statistics.dateProcessed, statistics.databaseDate,
         statistics.totalRecords, statistics.matched, statistics.matchedPercent,
         statistics.routeCoded, statistics.routeCodedPercent, statistics.previouslyEncoded);
    // Takes 24 of the 25 counters, codes 10 to 33. Widening this would shift the footnotes and
    // record types behind it and misread existing files.
    all(std::span(statistics.counts.returnCodes)
            .first(LastReportedCode - CodingCounts::FirstCode + 1));
    all(statistics.counts.footnotes);
    all(statistics.counts.recordTypes);
}

void Parse(const std::string& line, char& option) {
    option = line.empty() ? ' ' : line.front();
}

void Parse(const std::string& line, std::string& text) {
    text = line;
}

void Parse(const std::string& line, std::int32_t& count) {
    count = ParseWholeNumber(line);
}

}  // namespace

void CassStatistics::SetFigures(const RunCounts& run) {
    // With 120 previously encoded, 85 processed and 5 bypassed, the total is 200.
    totalRecords = FormatLongCommas(run.TotalRecords(), CountWidth);
    matched = LongToText(run.matched);
    matchedPercent = PercentText(run.matched, run.TotalRecords());
    routeCoded = LongToText(run.routeCoded);
    routeCodedPercent = PercentText(run.routeCoded, run.TotalRecords());
    previouslyEncoded = FormatLongCommas(run.previouslyEncoded, CountWidth);
}

std::vector<std::string> CasFileLines(const CassStatistics& statistics) {
    std::vector<std::string> lines;
    ForEachLine(statistics, [&lines](const auto& value) { lines.push_back(Concat(value)); });
    return lines;
}

CassStatistics ParseCasFile(std::span<const std::string> lines) {
    CassStatistics statistics;
    auto line = lines.begin();
    // Once the lines run out, the remaining values keep their defaults: empty texts and zero
    // counts. Surplus lines are ignored.
    ForEachLine(statistics, [&](auto& value) {
        if (line != lines.end())
            Parse(*line++, value);
    });
    return statistics;
}

std::string CasFileName() {
    return ListDataPath() + ".CAS";
}

}  // namespace lettrova::zipcoding
