/*
 * Shows layouts one at a time and gives the list the chosen one, or changes the types of its
 * fields. ViewLayouts does the paging and on an asterisk passes the layout just shown to
 * AssignLayout, which checks it against the list's records, fields and keys before storing the
 * entry.
 */
#include "maint/list_layouts.h"

#include <algorithm>
#include <utility>

#include "console/key_reader.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "fields/change_types.h"
#include "fields/layout_change.h"
#include "maint/passwords.h"
#include "texts/layoutdef.h"
#include "texts/lists.h"

namespace lettrova::maint {

namespace {

void AssignLayout(const Screen& offered, int layoutNumber, int listNumber) {
    if (offered.damaged || layoutNumber == CurrentList.layout || !ListPasswordOk())
        return;
    // Loaded before AdoptLayout, since the key comparison needs the layout that CurrentList still
    // names.
    const Screen present = LoadScreen(LayoutFiles, CurrentList.layout);
    if (!LayoutSuitsRecords(offered.window)) {
        ShowMessage(Message::LayoutWouldGarble);
        return;
    }
    if (!KeepsFieldPlaces(offered) && !AskYesNo(Message::FieldsHaveMoved))
        return;

    const bool keysMove = !KeepsIndexKeys(offered, present);
    CurrentList.inUse = CurrentList.inUse || keysMove;
    AdoptLayout(offered.window, layoutNumber);
    // On a full disk the list keeps the layout that its stored entry names.
    OpenListDirectory();
    if (!WriteWentThrough(StoreListEntry(listNumber, CurrentList), DirectoryFileName)) {
        // Reading the entry back undoes the changes made to CurrentList above, inUse included.
        LoadListEntry(listNumber);
        return;
    }
    if (keysMove)
        ShowMessage(Message::IndexesNeedRedefining);
}

Key ShowLayout(Screen& layout) {
    // The guard closes the window on return, so AssignLayout's messages appear without it.
    const ScopedWindow window(layout.window);
    PaintScreen(layout);
    ShowPrompt("Press Any Key To Continue");
    return WaitForAnyKey();
}

}  // namespace

void ViewLayouts(int listNumber) {
    // Layouts are numbered from 0, so the last is the count less one.
    const int last = std::max(CountScreens(LayoutFiles) - 1, 0);
    for (int number = CurrentList.layout;;) {
        Screen layout = LoadScreen(LayoutFiles, number);
        switch (KeyCharacter(ShowLayout(layout))) {
            case '+': number = std::min(number + 1, last); break;
            case '-': number = std::max(number - 1, 0); break;
            case '*': return AssignLayout(layout, number, listNumber);
            default: return;
        }
    }
}

void ChangeListDatatypes() {
    if (!LoadListLayout())
        return;
    const ScopedWindow window(ListLayout.window);
    PaintScreen(ListLayout);
    ChangeFieldTypes();
}

}  // namespace lettrova::maint
