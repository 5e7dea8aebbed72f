// The full-window editor on which a layout is drawn.
#pragma once

#include "layoutdef/canvas.h"

namespace lettrova::layoutdef {

// Runs in the current window until the drawing is accepted (true) or abandoned. It may be run again
// on the same canvas.
bool RunPainter(Canvas& canvas);

}  // namespace lettrova::layoutdef
