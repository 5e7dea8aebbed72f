// Finding a record by its number or by an index key.
#pragma once

namespace lettrova::maint {

// The line that the operator leaves the screen on becomes the order in which records are stepped.
void FindByIndex();

}  // namespace lettrova::maint
