// The screen on which the fields of an existing layout are given other types and masks.
#pragma once

namespace lettrova {

// Works on ListLayout, whose window must be open and painted. The layout is saved, or left as it
// was; no record changes.
void ChangeFieldTypes();

}  // namespace lettrova
