// Defining the three indexes of the current list over the fields of ListLayout.
#pragma once

namespace lettrova::layoutdef {

enum class IndexesShown { None, Existing };

// Lets the operator lay fields into the indexes or, while a script runs, takes them from its SET
// variables. The result is left in CurrentList, which the caller writes; an operator who gives up
// leaves it with no index. False, with nothing changed, when a script's definition is refused.
bool DefineIndexes(IndexesShown shown = IndexesShown::None);

}  // namespace lettrova::layoutdef
