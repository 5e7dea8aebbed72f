// The totals of a session, and the list's history <list>.INF that they go into.
#pragma once

#include "datastore/list_history.h"

namespace lettrova {

inline SessionCounts SessionTotals;

// What a program other than list maintenance has done; it fills this in as it goes.
inline RunResults RunTotals;

// Starts the session's clock, and arranges for the history to be written when the program ends.
void InitListStatusFile();

}  // namespace lettrova
