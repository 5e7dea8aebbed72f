// A selection set in words. The layout is the list's, with its status fields.
#pragma once

#include <string>
#include <vector>

#include "select/selection_set.h"

namespace lettrova {

// A copy of ListLayout with the status fields, and with every input field empty.
Screen SelectionLayout();

std::string CriterionLine(const Criteria& criteria, int index, const Screen& layout);

// The limit, the sampling and the criteria.
std::vector<std::string> SummaryLines(const SelectionSet& set, const Screen& layout);

// Both do nothing for an empty set.
void ShowCriteriaSummary(const SelectionSet& set, const Screen& layout);
void PrintCriteriaSummary(const SelectionSet& set, const Screen& layout);

}  // namespace lettrova
