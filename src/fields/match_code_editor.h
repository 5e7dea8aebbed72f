// The screens on which match codes are defined.
#pragma once

namespace lettrova {

// A layout that is still being made is saved by whoever makes it.
enum class LayoutSaving { AtOnce, ByCaller };

// Lets the operator define the match-code fields of ListLayout, whose window must be open.
void SelectMatchCodeField(LayoutSaving saving = LayoutSaving::AtOnce);

}  // namespace lettrova
