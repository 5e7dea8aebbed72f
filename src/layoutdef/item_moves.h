// Moving, copying and deleting what has been painted.
#pragma once

#include "layoutdef/canvas.h"

namespace lettrova::layoutdef {

// Asks what is to be done with the item under the cursor.
void MoveCopyOrDeleteItem(Canvas& canvas);

}  // namespace lettrova::layoutdef
