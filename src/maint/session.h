// The maintenance session on the current list.
#pragma once

#include <optional>
#include <string_view>

#include "datastore/hand_off.h"
#include "datastore/key_index.h"
#include "dialogue/screen.h"
#include "dialogue/text_ids.h"

namespace lettrova::maint {

struct SessionState {
    int currentIndex = 0;  // the slot that orders the steps; 0 for record-number order
    Direction direction = Direction::Forward;

    // Where the current record was last seen in that index. The next step starts from there, even
    // if the record has since got another key or been deleted.
    std::optional<IndexItem> place;

    std::optional<MessageId> pendingMessage;  // for the next pass of the main loop

    // Setting it ends the main loop.
    std::optional<std::string_view> nextProgram;
};
inline SessionState Session;

// Opens the files and the window of the directory's current list. When that cannot be done the
// operator is told, and the program returns to the menu.
void OpenCurrentList();
void CloseCurrentList();

// Tells the operator when it has none.
bool ListHasRecords();

// The same, and RecordBuffer is not a deleted record's slot.
bool HasCurrentRecord();

// Record entry then passes over calculated and match-code fields.
void MarkGeneratedFieldsSkipped();

// The program QZ-MAINT.
void RunMaintenanceProgram();

}  // namespace lettrova::maint
