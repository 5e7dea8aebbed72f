// The questions that the selection screens ask.
#pragma once

#include <optional>

#include "select/selection_set.h"

namespace lettrova {

struct ConnectorAnswer {
    std::optional<Connector> connector;  // nothing for the first line and for F10
    bool f10 = false;
};
ConnectorAnswer ChooseConnector();

// Asks what the operator needs; values are typed in the field's place in the current window.
// Nothing for F10, and EditEndKey tells how the last value was ended.
std::optional<Criterion> AskCriterion(const FieldDescriptor& field, Operator op);

void EditSampling(SelectionSet& set);

// Lists the criteria, to be deleted or joined differently.
void EditCriteriaList(SelectionSet& set, const Screen& layout);

}  // namespace lettrova
