// Placing a new field at the painter's cursor. In a dBase list it is one of the file's fields.
#pragma once

#include "layoutdef/canvas.h"

namespace lettrova::layoutdef {

void PlaceFieldByType(Canvas& canvas);

// A prompt together with the field that suits it.
void PlaceStandardPrompt(Canvas& canvas);

}  // namespace lettrova::layoutdef
