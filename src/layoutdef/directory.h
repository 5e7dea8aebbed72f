// The directories of layouts and of lookup tables.
#pragma once

#include <functional>

namespace lettrova::layoutdef {

inline constexpr int NameWidth = 30;

enum class DirectoryAction { Leave, Use, New, ChangeCopy };

struct DirectoryChoice {
    DirectoryAction action;
    int number = 0;  // the record of the entry under the cursor
};

// Both answer New at once while there is nothing to choose from.

// `confirmUse` is asked while the directory is still open, and may keep it so.
DirectoryChoice ChooseLayout(const std::function<bool(int number)>& confirmUse);
DirectoryChoice ChooseLookupTable();

}  // namespace lettrova::layoutdef
