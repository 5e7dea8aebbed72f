// Filling in the fields of a screen, and the one-line prompt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "dialogue/screen.h"

namespace lettrova {

// Writes a field's text, with its mask, into the current window. A field that scrolls shows its
// text from the character after the first `scrolled`.
void ShowField(const FieldDescriptor& field, int scrolled = 0);

// Writes every input field of a screen.
void ShowFields(const Screen& screen);

FieldNumber FirstInputField(const Screen& screen, SkippedFields skipped = SkippedFields::PassOver);

// These keys move RecordBuffer's values up or down a column of fields, so a screen that is not
// editing the record keeps them from NextFieldByKey.
constexpr bool ShiftsValues(Key key) {
    return key == Key::CtrlPgUp || key == Key::CtrlPgDn;
}

// The field that a key leads to; `from` after a key that ShiftsValues.
FieldNumber NextFieldByKey(Key key, const Screen& screen, FieldNumber from,
                           SkippedFields skipped = SkippedFields::PassOver);

struct SpecialFormFields {
    FieldNumber secret = 0;  // nothing typed into it is shown
    FieldNumber runsOn = 0;  // when its last position ends its edit, typing goes on in the next
    FieldNumber capitals = 0;
};

// Edits an open screen from the first input field after `after`, until F2, F10 or, with
// Editor.functionKeyExit, F6, F8 or F9. Returns that key.
Key EditForm(Screen& screen, FieldNumber after = 1, SpecialFormFields special = {});

struct TextPrompt {
    std::string_view prompt;
    int width;
    std::string_view defaultText = {};
    FieldClass fieldClass = FieldClass::Any;
    std::string_view helpName = {};
};

// Asks on the bottom row; while a script runs, gives its answer at once. Nothing for F10.
std::optional<std::string> PromptText(const TextPrompt& prompt);

// The same, for callers that take the text however the prompt was left; EditEndKey tells how.
std::string PromptTextAnyKey(const TextPrompt& prompt);

// A one-letter question on the bottom row. Nothing for F10.
std::optional<bool> PromptYesNo(std::string_view question, std::string_view helpName,
                                bool offered = true);

}  // namespace lettrova
