// Making a selection the active one.
#pragma once

#include <span>

#include "select/selection_set.h"

namespace lettrova {

// One set is used as it is, and an empty one means no selection. Several are joined by their
// criteria alone, without their sampling and limits. False, after telling the operator and with no
// selection active, when a table file cannot be read.
[[nodiscard]] bool ArmSelection(std::span<const JoinedSet> sets);

}  // namespace lettrova
