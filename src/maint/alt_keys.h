// The texts that Alt and a letter type into a field.
#pragma once

namespace lettrova::maint {

// Reads QX-ALT.TBL and gives its texts to the line editor. A failure is a run-time error.
void LoadAltKeys();

void RunAltKeyEditor();

}  // namespace lettrova::maint
