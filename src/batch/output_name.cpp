/*
 * Works out the names of output files and keeps them in Batch as a pair: the current name, and a
 * mask of equal length that marks its sequence digits. MakeBatchOutputName sets both from a script
 * line, or from the base name and list number. TakeBatchOutputName hands out the current name and
 * then moves it on by way of the mask.
 */
#include "batch/output_name.h"

#include <algorithm>

#include "batch/script.h"
#include "batch/script_line.h"
#include "console/file_names.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/words.h"
#include "datastore/list_directory.h"

namespace lettrova {

namespace {

constexpr std::string_view OutputKey = "OUTFILE";
constexpr char SequenceMark = '+';
constexpr int LastSequenceNumber = 999;

// JOB.+++ gives the name JOB.000 and a mask of four blanks and +++, so a position in one is the
// same position in the other.
void UsePattern(std::string pattern) {
    Batch.outputNameMask = pattern;
    std::ranges::replace_if(
        Batch.outputNameMask, [](char c) { return c != SequenceMark; }, ' ');
    std::ranges::replace(pattern, SequenceMark, '0');
    Batch.outputName = std::move(pattern);
}

void AdvanceBatchOutputName() {
    const int first = FindTextFrom("+", Batch.outputNameMask);
    if (first == 0)
        return;
    const int width = FindTextBack("+", Batch.outputNameMask) - first + 1;
    // For BTOUT001.009 the marks start at 10 and are 3 wide, so 009 is overwritten with 010. The
    // marks must stand together, as the width runs from the first to the last.
    const int number = ParseNumber(SliceText(Batch.outputName, first, width));
    Batch.outputName = OverwriteText(ZeroFilled(number + 1, width), Batch.outputName, first);
}

}  // namespace

void MakeBatchOutputName(std::string_view line) {
    const std::string given =
        SliceText(TakeWord(line, WordHolding(OutputKey, line)), Length(OutputKey) + 2);
    const std::size_t slash = given.find('/');
    Batch.overwriteOutput = slash != std::string::npos && given.substr(slash).starts_with("/O");

    // A name given in the script is used without a look for an existing file.
    if (const std::string name = given.substr(0, slash); !name.empty()) {
        UsePattern(name);
        return;
    }
    UsePattern(Concat(Batch.outputBaseName, ZeroFilled(Directory.currentList, 3), ".+++"));
    // The count bounds the search, which goes no further than .999.
    for (int tried = 0; tried < LastSequenceNumber && PlainFileExists(Batch.outputName); ++tried)
        AdvanceBatchOutputName();
}

std::string TakeBatchOutputName() {
    std::string name = Batch.outputName;
    AdvanceBatchOutputName();
    return name;
}

}  // namespace lettrova
