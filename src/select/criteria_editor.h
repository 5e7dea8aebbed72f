// Building a selection set on the list's own layout.
#pragma once

#include "select/selection_set.h"

namespace lettrova {

enum class EditOutcome {
    Use,        // the set is to be the selection; it may be empty
    Stored,     // it has been put into the directory for later
    Cancelled,  // the whole operation
};

// New criteria get `connector` until the operator chooses the other.
EditOutcome SpecifySelection(SelectionSet& set, Connector connector);

}  // namespace lettrova
