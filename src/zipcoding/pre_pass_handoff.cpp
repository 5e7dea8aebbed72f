#include "zipcoding/pre_pass_handoff.h"

#include <algorithm>
#include <string>
#include <vector>

#include "console/numbers.h"
#include "console/text.h"
#include "console/text_file.h"

namespace lettrova::zipcoding {

namespace {

constexpr std::string_view FileName = "qxkav.inf";

// The only mode there is: the reference file holds the order.
constexpr int OptimumMode = 1;

// No list has more records, and so the run's totals cannot overflow.
constexpr std::int32_t LargestCount = Int24::None;

std::int32_t ReadCount(TextReader& reader) {
    std::string line;
    const bool read = reader.ReadLine(line);
    Require(reader.Error(), FileName);
    TrimBlanks(line);
    const std::int32_t count = ParseWholeNumber(line);
    if (!read || line != LongToText(std::clamp(count, 0, LargestCount)))
        Require(DosError::InvalidData, FileName);
    return count;
}

}  // namespace

void WritePrePassHandoff(const PrePassHandoff& handoff) {
    const std::vector lines = {LongToText(OptimumMode), LongToText(handoff.previouslyCoded.records),
                               LongToText(handoff.previouslyCoded.withRoute),
                               LongToText(handoff.matched)};
    Require(WriteTextLines(FileName, lines), FileName);
}

PrePassHandoff ReadPrePassHandoff() {
    TextReader reader(FileName);
    ReadCount(reader);  // the mode
    return {{ReadCount(reader), ReadCount(reader)}, ReadCount(reader)};
}

}  // namespace lettrova::zipcoding
