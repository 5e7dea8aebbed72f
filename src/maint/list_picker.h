// The Directory of Defined Lists. No list may be open while it is.
#pragma once

#include <optional>
#include <string_view>

#include "dialogue/lettered_page.h"
#include "dialogue/window.h"
#include "entry/list_info.h"

namespace lettrova::maint {

// Its two windows are open to the end of the scope. Meanwhile CurrentList is the highlighted list;
// the owner loads the current list's entry again afterwards.
class ListPicker {
public:
    ListPicker();

    enum class Outcome {
        Selected,   // the highlighted list is the current one now
        Cancelled,  // F10
        LeftOpen,   // F3, or there is no list: the caller may go on with DefineNewList
    };
    Outcome Run(MenuId keyBar);

    // Asks for a definition, appends it and makes it the current list. False when none was made.
    bool DefineNewList();

private:
    void DrawPickerRows() const;
    bool Select();
    void Move(ChoiceCode choice);
    void RunLayoutCommand(ChoiceCode choice);
    void ChangeHeader();

    ScopedWindow window_;
    ListInfoWindow info_;
    LetteredPage page_;
};

// Lets the operator choose the current list, or a running script by its CHANGE value. CurrentList
// is the current list's entry afterwards.
void RunListPicker();

// The first list with that description; see DirectoryNameMatches.
std::optional<int> SearchDirectory(std::string_view description);

}  // namespace lettrova::maint
