/*
 * Draws the input fields of a screen, finds the field that a key leads to, and runs whole forms
 * and one-line prompts on top of EditField. EditForm edits one field after another, asking
 * NextFieldByKey where to go, until a key ends the form. A prompt builds a single field of its
 * own, and EditEndKey tells how its edit ended. NextFieldByKey clears FieldRingWrapped before it
 * steps, and searches that merely look around restore it, so that they leave no trace in it.
 */
#include "entry/form.h"

#include <algorithm>
#include <vector>

#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "dialogue/help.h"
#include "dialogue/masks.h"
#include "dialogue/message.h"
#include "dialogue/script_answers.h"
#include "dialogue/window.h"
#include "entry/field_editor.h"
#include "entry/record_screen.h"
#include "platform/program.h"
#include "texts/common.h"

namespace lettrova {

namespace {

// No key of the keyboard gives this code; a caller may pass it to mean "the row above".
constexpr Key RowAbove = ExtendedKeyOf(11);

// The input fields in the order in which steps from one of them meet the others.
std::vector<FieldNumber> OtherFields(const Screen& screen, FieldNumber from, Direction direction,
                                     SkippedFields skipped) {
    const ScopedValue wrapped(FieldRingWrapped);
    std::vector<FieldNumber> fields;
    // A start that is no stop of the ring, such as a skipped field, is not met again; the loop
    // then ends on coming back to the first field found.
    for (FieldNumber next = NextInputField(screen, from, direction, skipped);
         next != from && (fields.empty() || next != fields.front());
         next = NextInputField(screen, next, direction, skipped))
        fields.push_back(next);
    return fields;
}

FieldNumber NextInColumn(const Screen& screen, FieldNumber from, Direction direction,
                         SkippedFields skipped) {
    for (FieldNumber other : OtherFields(screen, from, direction, skipped)) {
        if (screen.GetField(other).column == screen.GetField(from).column)
            return other;
    }
    return from;
}

// Walking back, it passes over the start's own row, enters the next row at its right end and goes
// left while a field still reaches past the start column. From column 20, with fields at 40, at 18
// (width 8) and at 5 (width 10), 40 gives way to 18, since 18 + 8 > 20, and the walk stops at 5,
// since 5 + 10 is not.
FieldNumber FieldAbove(const Screen& screen, FieldNumber from, SkippedFields skipped) {
    const FieldDescriptor& start = screen.GetField(from);
    FieldNumber found = from;
    for (FieldNumber other : OtherFields(screen, from, Direction::Backward, skipped)) {
        const FieldDescriptor& field = screen.GetField(other);
        if (found == from) {
            found = field.row == start.row ? from : other;
        } else if (screen.GetField(found).column != start.column &&
                   field.row == screen.GetField(found).row &&
                   field.column + field.width > start.column) {
            found = other;
        } else {
            break;
        }
    }
    return found;
}

// Moves the record's values one field up or down the column, from a field to the lowest.
void ShiftColumn(const Screen& screen, FieldNumber from, Direction direction,
                 SkippedFields skipped) {
    std::vector<const FieldDescriptor*> column = {&screen.GetField(from)};
    for (FieldNumber other : OtherFields(screen, from, Direction::Forward, skipped)) {
        // Fields with a lower number were reached round the end of the ring and are left alone.
        if (other > from && screen.GetField(other).column == column.front()->column)
            column.push_back(&screen.GetField(other));
    }
    if (direction == Direction::Forward)
        std::ranges::reverse(column);

    // Each value is read before its field is overwritten. Values A, B, C become B, C, blank for
    // Backward; for Forward the reversed order gives blank, A, B. The value at the far end is
    // lost.
    for (std::size_t i = 0; i + 1 < column.size(); ++i) {
        const std::string value = GetRecordFieldText(*column[i + 1], {.rawLookup = true});
        PutRecordFieldText(*column[i], SliceText(value, 1, column[i]->StoredWidth()));
    }
    PutRecordFieldText(*column.back(), {});
    Editor.recordChanged = true;
    ShowRecord();
}

std::optional<FieldNumber> MissingField(const Screen& screen) {
    for (const FieldDescriptor& field : screen.fields) {
        if (field.required && field.text.empty())
            return screen.GetFieldNumber(field);
    }
    return std::nullopt;
}

}  // namespace

void ShowField(const FieldDescriptor& field, int scrolled) {
    Attribute colours = field.colours;
    if (field.repeat && colours.Background() != Magenta)
        colours = {Black, Green};
    if (field.marksHidden && IsRecordHidden())
        colours = {Magenta, LightGrey};

    const int shown = ShownWidth(field);
    // The asterisks fill the width whatever the text, so they do not show its length.
    std::string text = Editor.passwordEntry
                           ? std::string(field.width, '*')
                           : InsertMaskLiterals(field.mask, PadRight(field.text, field.width));
    if (shown < field.width)
        text = SliceText(text, scrolled + 1, shown);
    const Point at = FieldPosition(field);
    if (field.type == FieldType::Lookup) {
        // The whole field is drawn on light grey first; the number at its start then gets the
        // field's own colours.
        WriteVideoText(at, {colours.Foreground(), LightGrey}, text);
        SetVideoColours({at.column, at.row, LookupNumberWidth, 1}, colours);
    } else {
        WriteVideoText(at, colours, text);
    }
}

void ShowFields(const Screen& screen) {
    for (const FieldDescriptor& field : screen.fields) {
        if (field.IsInput())
            ShowField(field);
    }
}

FieldNumber FirstInputField(const Screen& screen, SkippedFields skipped) {
    const ScopedValue wrapped(FieldRingWrapped);
    // One step forward from the last field arrives at the first, and this turn of the ring is not
    // to be reported.
    return NextInputField(screen, screen.FieldCount(), Direction::Forward, skipped);
}

FieldNumber NextFieldByKey(Key key, const Screen& screen, FieldNumber from, SkippedFields skipped) {
    FieldRingWrapped = false;
    // An edit that a typed character ended leaves the form on the same field.
    if (!ExtendedKey(key))
        return from;
    if (key == RowAbove)
        return FieldAbove(screen, from, skipped);
    switch (key) {
        case Key::Home: return FirstInputField(screen, skipped);
        case Key::End: return NextInputField(screen, 1, Direction::Backward, skipped);
        case Key::Up:
        case Key::Left: return NextInputField(screen, from, Direction::Backward, skipped);
        case Key::PgUp: return NextInColumn(screen, from, Direction::Backward, skipped);
        case Key::PgDn: return NextInColumn(screen, from, Direction::Forward, skipped);
        case Key::CtrlPgUp: ShiftColumn(screen, from, Direction::Backward, skipped); return from;
        case Key::CtrlPgDn: ShiftColumn(screen, from, Direction::Forward, skipped); return from;
        default: return NextInputField(screen, from, Direction::Forward, skipped);
    }
}

Key EditForm(Screen& screen, FieldNumber after, SpecialFormFields special) {
    for (FieldNumber number = NextInputField(screen, after);;) {
        const ScopedValue unseen(Editor.passwordEntry, number == special.secret);
        // The editor clears this switch when an edit ends, so it is set anew each time round.
        Editor.forceUpperCase |= number == special.capitals;
        const Key key = EditField(screen.GetField(number));
        if (key == Key::None && number == special.runsOn) {
            number = NextInputField(screen, number);
        } else if (key == Key::F2) {
            const std::optional<FieldNumber> missing = MissingField(screen);
            if (!missing)
                return key;
            number = *missing;
            // The message names the missing field by the text of the field before it, and stays up
            // until the next key.
            ShowMessage(Message::FieldRequired, screen.GetField(screen.Previous(number)).text);
        } else if (key == Key::F10) {
            return key;
        } else if (key != Key::F6 && key != Key::F8 && key != Key::F9) {
            number = NextFieldByKey(key, screen, number);
        } else if (Editor.functionKeyExit) {
            // Without this switch the loop edits the same field again.
            return key;
        }
    }
}

std::string PromptTextAnyKey(const TextPrompt& prompt) {
    if (BatchRunning) {
        // Set so that PromptText does not read an F10 left from an earlier edit.
        EditEndKey = Key::Enter;
        return BatchPromptAnswer;
    }
    if (!HasTerminal())
        HaltUnanswered(prompt.prompt);

    const ScopedValue topic(ExplicitHelpTopic, 0);
    const ScopedWindow window({.x1 = 1,
                               .x2 = ScreenColumns,
                               .y1 = StatusRow,
                               .y2 = PromptRow,
                               .style = FrameStyle::None,
                               .text = {Yellow, Magenta},
                               .name = prompt.helpName},
                              Interior::Keep);
    KeyClick();
    // One cell stays free for the cursor: "Enter Description" and its blank take 18, so the answer
    // starts in column 19.
    const std::string question = SliceText(Concat(prompt.prompt, ' '), 1, ScreenColumns - 1);
    WriteVideoText({1, PromptRow}, TextWindow.colours, PadRight(question, ScreenColumns));
    MoveCursor({Length(question) + 1, 2});

    // Column 0 makes the editor take the cursor's place, so the cursor has to be moved before the
    // edit.
    constexpr Point AtCursor{0, 0};
    FieldDescriptor field = TextField(AtCursor, prompt.width, {Yellow, Black}, prompt.fieldClass);
    field.text = prompt.defaultText;
    field.mask = prompt.fieldClass == FieldClass::Date ? DateMask : NoMask;
    field.repeat = prompt.width == 1;

    // There is no other field to go to, so Left and Right must not end the edit.
    const ScopedValue exitAtEnds(Editor.fieldExitAtEnds, false);
    EditField(field);
    return field.text.str();
}

std::optional<std::string> PromptText(const TextPrompt& prompt) {
    std::string answer = PromptTextAnyKey(prompt);
    return EditEndKey == Key::F10 ? std::nullopt : std::optional(std::move(answer));
}

std::optional<bool> PromptYesNo(std::string_view question, std::string_view helpName,
                                bool offered) {
    const std::optional<std::string> answer = PromptText({.prompt = question,
                                                          .width = 1,
                                                          .defaultText = offered ? "Y" : "N",
                                                          .fieldClass = FieldClass::Flag,
                                                          .helpName = helpName});
    // F10 gives no answer, which is not the same as No; any text but Y, an emptied field included,
    // counts as No.
    return answer ? std::optional(UpperCaseAscii(*answer) == "Y") : std::nullopt;
}

}  // namespace lettrova
