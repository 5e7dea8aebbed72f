// The screens on which match codes are defined.
#pragma once

#include "fields/layout_edit.h"

namespace lettrova {

// Lets the operator define the match-code fields of ListLayout, whose window must be open.
void SelectMatchCodeField(LayoutSaving saving = LayoutSaving::AtOnce);

}  // namespace lettrova
