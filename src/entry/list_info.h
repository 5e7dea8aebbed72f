// The list information window, which is also the form on which a list is defined.
#pragma once

#include <string_view>

#include "dialogue/choice.h"

namespace lettrova {

// Open to the end of the scope. It shows CurrentList.
class ListInfoWindow {
public:
    ListInfoWindow();

    void ShowListInfo(int listNumber);

    // Makes a list's entry CurrentList and shows it.
    void PreviewListEntry(int listNumber);

    // Changing works on the list shown, and writes its entry. A new entry is left in CurrentList
    // for the caller to append. False for F10, or after the disk-space message when a full disk
    // keeps the changed entry, with the entry of the list shown loaded again.
    enum class Definition { New, Change };
    bool EditListDefinition(Definition definition);

private:
    void ShowFileFields();
    void ShowInfoField(FieldNumber number, std::string_view text);
    void LockInfoField(FieldNumber number, bool locked);
    void LockFileName(bool locked);
    bool RunDefinitionForm(Definition definition);
    void TakeFileFields();

    OpenSystemScreen screen_;
    int listNumber_ = 0;
};

// Shows the current list until a key is pressed. Its counts are CurrentList's.
void ShowListInfo();

}  // namespace lettrova
