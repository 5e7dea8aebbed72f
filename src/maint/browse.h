// The list as a table, one record to a line, in the order of the current index.
#pragma once

namespace lettrova::maint {

// Goes to the record chosen. False for F10, which leaves the current record as it was.
bool RunBrowse();

}  // namespace lettrova::maint
