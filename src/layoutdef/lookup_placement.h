// Placing a lookup field, on a table that exists or on a new one.
#pragma once

#include "layoutdef/canvas.h"

namespace lettrova::layoutdef {

void PlaceLookupField(Canvas& canvas);

}  // namespace lettrova::layoutdef
