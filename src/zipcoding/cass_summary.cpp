/*
 * Lists the counters of a run in three blocks, for return codes, footnotes and record types, each
 * line with its code, a text and the count. The tables here supply the texts, and their order has
 * to match that of the counters wherever the position is the only link between them.
 */
#include <array>

#include "console/numbers.h"
#include "console/text.h"
#include "zipcoding/cass_pages.h"

namespace lettrova::zipcoding {

namespace {

constexpr int TextWidth = 22;
// One column less than for the other blocks.
constexpr int RecordTypeWidth = 21;
constexpr int CountWidth = 10;

struct ReturnCodeText {
    ZipResult code;
    std::string_view text;
};

// The order here is just the order of printing, since each entry carries its code. A code must lie
// from CodingCounts::FirstCode to LastCode, because it is used to index the counters.
constexpr std::array<ReturnCodeText, 9> ReturnCodeTexts = {{
    {ZipResult::InvalidDualAddress, "Invalid Dual Address"},
    {ZipResult::InvalidCityStateZip, "Invalid City/ST/ZIP"},
    {ZipResult::InvalidState, "Invalid State"},
    {ZipResult::InvalidCity, "Invalid City"},
    {ZipResult::AddressNotFound, "Address Not Found"},
    {ZipResult::MultipleResponse, "Multiple Response"},
    {ZipResult::Unique, "Unique ZIP+4"},
    {ZipResult::Default, "Default ZIP+4"},
    {ZipResult::NonDeliverable, "Non Deliverable Addr"},
}};

// The position is the letter: entry 0 belongs to A and to the first footnote counter. Letters
// marked as reserved keep their entry, since leaving one out would move all later texts to the
// wrong letter.
constexpr std::array<std::string_view, LettersInAlphabet> FootnoteTexts = {
    "ZIP Code Corrected",      // A
    "City/ST Corrected",       // B
    "Invalid City/ST/ZIP",     // C
    "Non Deliverable Addr",    // D
    "Reserved",                // E
    "No ZIP Available",        // F
    "Reserved",                // G
    "Missing Apt/Ste #",       // H
    "Insufficient data",       // I
    "Dual Input Used PO Box",  // J
    "Dual Input Used non PO",  // K
    "Del Addr Component Chg",  // L
    "Street Name spelling",    // M
    "Del Addr Standardized",   // N
    "Reserved",                // O
    "Better Del Addr Exists",  // P
    "Reserved",                // Q
    "City Abbreviated",        // R
    "Incorrect Secondary #",   // S
    "Street Corrected",        // T
    "Unofficial PO Name",      // U
    "Unverifiable City/ST",    // V
    "Small Town Default",      // W
    "Prev ZIP+4 Not Found",    // X
    "Street Too Long",         // Y
    "Street Abbreviated",      // Z
};

// In the order of RangeTypeLetters.
constexpr std::array<std::string_view, RangeTypeLetters.size()> RecordTypeTexts = {
    "Street", "PO Box",     "Route (RR/HC)",      "Highrise or Apt Bld",
    "Firm",   "Postmaster", "Unique 5 Digit Zip", "General Delivery"};

// With a two-digit label and TextWidth, the count begins after 2 + 1 + 22 + 2 = 27 columns.
std::string CountLine(std::string_view label, std::string_view text, int width, int count) {
    return Concat(label, ' ', PadRight(text, width), "  ", FormatLongCommas(count, CountWidth));
}

}  // namespace

std::vector<std::string> CassSummaryLines(const CassStatistics& statistics) {
    const CodingCounts& counts = statistics.counts;
    std::vector<std::string> lines = {"Summary of Return Codes", ""};
    for (const auto& [result, text] : ReturnCodeTexts) {
        // The counters start at code 10, so a code of 12 is found in element 2.
        const int code = static_cast<int>(result);
        lines.push_back(CountLine(LongToText(code), text, TextWidth,
                                  counts.returnCodes[code - CodingCounts::FirstCode]));
    }
    // The literal is 27 columns long, so this figure stands under the counts above. It is already
    // formatted to CountWidth by SetFigures and is added as it is.
    if (statistics.options.skipCoded == 'Y')
        lines.push_back("99 # Previously Encoded    " + statistics.previouslyEncoded);

    lines.insert(lines.end(), {"", "Summary of Footnotes", ""});
    for (std::size_t i = 0; i < FootnoteTexts.size(); ++i)
        lines.push_back(
            CountLine(Concat(LetterAt(i)), FootnoteTexts[i], TextWidth, counts.footnotes[i]));

    lines.insert(lines.end(), {"", "Summary of Record Types", ""});
    // The same index picks the letter, its text and its counter, so all three must keep one order.
    for (std::size_t i = 0; i < RecordTypeTexts.size(); ++i)
        lines.push_back(CountLine(RangeTypeLetters.substr(i, 1), RecordTypeTexts[i],
                                  RecordTypeWidth, counts.recordTypes[i]));
    return lines;
}

}  // namespace lettrova::zipcoding
