// Filling a form's template with its values.
#pragma once

#include <string>
#include <vector>

#include "postage/bulk.h"

namespace lettrova::postage {

struct PrintedLine {
    std::string text;

    // A long form is printed at eight lines to the inch. Before this line the printer's line count
    // is set back by so much, to keep the form on its sheet.
    int linesGained = 0;
};
using Page = std::vector<PrintedLine>;
using Printout = std::vector<Page>;

enum class BoxCharacters { Keep, Replace };

// A value ends before its first ";". Markers beyond the last value stay blank, and the template's
// last line is printed as it stands.
Printout MergePeriodicalsForm(const Lines& formTemplate, const Lines& values, BoxCharacters boxes);

// The statement's computation stands on the form if it can, and else follows it on worksheets.
Printout MergeBulkForm(const Lines& formTemplate, const Lines& values, BoxCharacters boxes,
                       const BulkStatement& statement);

}  // namespace lettrova::postage
