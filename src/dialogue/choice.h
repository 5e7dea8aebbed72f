// Choosing one of a few lines. Lines count from 1, and 0 is F10. While a script runs, the answer
// comes from its choice queue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/screen.h"
#include "dialogue/text_ids.h"
#include "dialogue/window.h"

namespace lettrova {

inline constexpr int NoChoice = 0;

// A box of lettered items, each `itemWidth` wide.
int ChooseLetteredItem(std::string_view title, const std::vector<std::string>& items, int itemWidth,
                       int first = 1);

// A system screen, loaded, opened and painted to the end of the scope.
class [[nodiscard]] OpenSystemScreen : public Screen {
public:
    explicit OpenSystemScreen(ScreenId id);

private:
    ScopedWindow open_;
};

// Opens a system screen and lets the operator choose one of its lines.
int ChooseFromScreen(ScreenId id);

// The same on a screen that is already open, always from the keyboard.
FieldNumber PickField(const Screen& screen);

}  // namespace lettrova
