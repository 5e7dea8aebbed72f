// The screen on which the calculated fields of a new layout are given their formulas.
#pragma once

#include "dialogue/screen.h"

namespace lettrova::layoutdef {

// The layout must have a calculated field, and its window must be open.
void FormulasScreen(Screen& layout);

}  // namespace lettrova::layoutdef
