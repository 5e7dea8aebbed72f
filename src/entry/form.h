// Filling in the fields of a screen, and the one-line prompt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "dialogue/screen.h"

namespace lettrova {

// Writes a field's text, with its mask, into the current window.
void ShowField(const FieldDescriptor& field);

// Writes every input field of a screen.
void ShowFields(const Screen& screen);

FieldNumber FirstInputField(const Screen& screen, SkippedFields skipped = SkippedFields::PassOver);

// The field that a key leads to. Ctrl-PgUp and Ctrl-PgDn instead move the record's values up or
// down the field's column.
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

}  // namespace lettrova
