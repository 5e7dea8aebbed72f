// The one-field line editor, through which every typed value passes.
#pragma once

#include <functional>
#include <string>

#include "console/keys.h"
#include "dialogue/records.h"

namespace lettrova {

struct EditorSwitches {
    bool forceUpperCase = false;    // for the next edit only
    bool passwordEntry = false;     // nothing typed is shown
    bool recordChanged = false;     // set when an edit changes the record
    bool fieldExitAtEnds = true;    // Left and Right leave the field at its ends
    bool enteredBackwards = false;  // the next edit starts at the end of its text
    bool functionKeyExit = false;   // F3, F4, F6, F8 and F9 end the edit
};
inline EditorSwitches Editor;

// What the editor needs of higher layers. Only the maintenance program fills these.
struct EditorHookTable {
    // The text of Alt-key slot 1 to 35; empty for none.
    std::function<std::string(int slot)> macroText;

    // Whether the ZIP+4 engine is there, and its work on RecordBuffer for Ctrl-F2, F3 or F4.
    std::function<bool()> zipEnginePresent;
    std::function<void(Key key)> zipLookup;
};
inline EditorHookTable EditorHooks;

bool IsZipEngineAvailable();

// Blanks the end of the status row, where the editor shows its modes.
void ClearIndicatorArea(Attribute colours = {Black, LightGrey});

// The extended key that ended the last edit, or Key::None.
inline Key EditEndKey = Key::None;

enum class EditMode {
    Form,
    Record,  // a field of RecordBuffer, with the keys that copy, repeat, skip and look up
};

// An input field that belongs to no stored screen, at a place in the current window. In column 0 it
// is edited wherever the cursor stands.
FieldDescriptor TextField(Point inside, int width, Attribute colours,
                          FieldClass fieldClass = FieldClass::Any);

// Edits the field's text in place, in the current window, and returns EditEndKey.
Key EditField(FieldDescriptor& field, EditMode mode = EditMode::Form);

}  // namespace lettrova
