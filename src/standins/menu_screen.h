// The main menu as the operator sees it.
#pragma once

#include "dialogue/key_bar.h"
#include "dialogue/window.h"

namespace lettrova::standins {

class MenuScreen {
public:
    MenuScreen();

    // Draws the menu, with CurrentList as the current list.
    void Draw() const;

    // The function key of the line chosen; None for Alt-F3. With no terminal it is F10.
    ChoiceCode WaitForChoice();

private:
    void DrawLines() const;

    ScopedWindow window_;
    int line_ = 0;
};

}  // namespace lettrova::standins
