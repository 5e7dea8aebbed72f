/*
 * Edits one field's text from its first display to its finished form. EditField builds a
 * FieldEditor, whose Run shows the line, reads a key and offers it to one handler after another
 * until one takes it. The text lives in a LineBuffer and is copied to the field for each drawing;
 * at the end it goes through FinishedText. Apart from the ZIP look-up, storing it in RecordBuffer
 * is left to the caller. The Editor switches outlast a single edit and carry wishes from one to
 * the next.
 */
#include "entry/field_editor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "console/dates.h"
#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/zip_codes.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/masks.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "entry/form.h"
#include "entry/line_buffer.h"
#include "entry/record_screen.h"
#include "texts/common.h"

namespace lettrova {

namespace {

// This area fits what ShowEditModes draws: "INS" and its ten characters fill columns 55 to 67,
// "^U" and its ten fill 68 to 79, together 25 cells. A change to a column or a text there has to
// be matched here.
constexpr Area ModeIndicators{55, StatusRow, 25, 1};

void ShowEditModes() {
    const auto show = [](int column, std::string_view key, bool on, std::string_view name) {
        WriteVideoText({column, StatusRow}, {Yellow, Magenta}, key);
        WriteVideoText({column + Length(key), StatusRow}, {on ? Yellow : Black, Cyan}, name);
    };
    show(55, "INS", Directory.insertMode, Directory.insertMode ? " Insert   " : "Overwrite ");
    if (!Editor.forceUpperCase)
        show(68, "^U", Directory.autoshift, Directory.autoshift ? "Autoshift " : "NormShift ");
}

bool IsNumberField(const FieldDescriptor& field) {
    return field.fieldClass == FieldClass::Number ||
           field.fieldClass == FieldClass::DigitsAndDash || field.type == FieldType::RepeatCount ||
           (field.type == FieldType::Lookup && field.fieldClass == FieldClass::Digits);
}

// Under a phone number's mask a digit's place is its meaning: blanks stand for no area code.
bool KeepsDigitsInPlace(const FieldDescriptor& field) {
    return field.type == FieldType::Phone && field.mask != NoMask;
}

// The order matters. HardBlank turns into a plain blank last, so that it survives the trimming and
// the removal of blanks. An unmasked number is set to the right: "4 2" in a stored width of 6
// becomes four blanks and "42". An empty number stays empty instead of turning into blanks.
std::string FinishedText(const FieldDescriptor& field, std::string text) {
    TrimTrailingBlanks(text);
    if (field.type == FieldType::CarrierRoute)
        FormatCarrierRoute(field.width, text);
    else if (field.type == FieldType::WalkingSequence)
        FormatWalkingSequence(text);
    if (IsNumberField(field) && !KeepsDigitsInPlace(field) && !text.empty()) {
        RemoveBlanks(text);
        if (field.mask == NoMask)
            text = PadLeft(text, field.StoredWidth());
    }
    std::ranges::replace(text, HardBlank, ' ');
    return text;
}

// The slot of the macro table that an Alt key stands for; 0 for any other key.
int MacroSlot(Key key) {
    const auto among = [key](Key first, Key last) { return key >= first && key <= last; };
    const bool letter =
        among(Key::AltQ, Key::AltP) || among(Key::AltA, Key::AltL) || among(Key::AltZ, Key::AltM);
    // Slots follow the key codes, not the alphabet: Alt-Q gives 1, and the codes between the rows
    // of letters leave slots that no letter uses, so 26 letters spread over 35 slots.
    return letter ? KeyCode(key) - KeyCode(Key::AltQ) + 1 : 0;
}

class FieldEditor {
public:
    FieldEditor(FieldDescriptor& field, EditMode mode)
        : field_(field),
          inRecord_(mode == EditMode::Record),
          line_(StartingText(field), std::min<int>(field.width, field.text.Capacity)) {}

    // A typed character can end the edit too, when it fills a repeating field; the caller then
    // gets Key::None.
    Key Run() {
        Begin();
        Key key = Key::None;
        while (!done_) {
            Show();
            key = ReadKey();
            if (IsCharacterKey(key))
                TypeCharacter(KeyCharacter(key));
            else if (!MoveOrDelete(key) && !InsertMacro(key) && !(inRecord_ && RecordCommand(key)))
                OtherCommand(key);
        }
        Finish();
        return ExtendedKey(key) ? key : Key::None;
    }

private:
    // Takes away the blanks that FinishedText puts before a number, so that editing starts at the
    // digits.
    static std::string StartingText(const FieldDescriptor& field) {
        std::string text = field.text.str();
        if (IsNumberField(field) && !KeepsDigitsInPlace(field))
            RemoveBlanks(text);
        return text;
    }

    static Typing TypingMode() { return Directory.insertMode ? Typing::Insert : Typing::Overwrite; }
    bool IsLookup() const { return field_.type == FieldType::Lookup; }

    void Begin() {
        ShowEditModes();
        if (MonochromeMode)
            field_.colours = {Black, LightGrey};
        if (field_.column == 0) {
            field_.column = static_cast<Byte>(CursorInWindow().column);
            field_.row = static_cast<Byte>(CursorInWindow().row);
        }
        // The switch is read and cleared at once, so that it holds for one edit.
        if (std::exchange(Editor.enteredBackwards, false))
            line_.End();
    }

    void Show() {
        const int offset = line_.CursorOffset(MaskText(field_.mask));
        // Scrolls no further than needed to keep the cursor in view: with 10 cells shown and the
        // cursor at offset 12, a scroll of 0 becomes 12 - 10 + 1 = 3, and the cursor stands in the
        // last cell.
        if (const int shown = ShownWidth(field_); shown < field_.width)
            scrolled_ = std::clamp(scrolled_, offset - shown + 1, offset);
        field_.text = line_.Text();
        // A standing message is not drawn over; ReadKey closes it after the next key, and the
        // following round draws the field again.
        if (!MessageBoxStanding())
            ShowField(field_, scrolled_);
        TextWindow.colours = field_.colours;
        Cursor.position = TextWindow.ToScreen({field_.column + offset - scrolled_, field_.row});
        SetCursorShape(Directory.insertMode ? CursorShape::Underline : CursorShape::Block);
    }

    Key ReadKey() const {
        const ScopedValue stateHelp(KeyReader.reportAltF1, field_.type == FieldType::State);
        const Key key = WaitForKey();
        // The row of asterisks looks the same whatever is typed, so a click answers each key.
        if (Editor.passwordEntry)
            KeyClick();
        CloseMessage();
        return key;
    }

    void Finish() {
        field_.text = FinishedText(field_, line_.Text());
        if (MonochromeMode)
            field_.colours = {White, Black};
        ShowField(field_);
        Editor.forceUpperCase = false;
        ClearIndicatorArea();
        SetCursorShape(CursorShape::Hidden);
    }

    bool Accepts(char character) const {
        const bool foreign = IsZipType(field_.type) && IsForeignZip(line_.Text());
        // The cast matters where char is signed: a character above 127 would give a negative
        // index. A foreign postal code takes any character, and outside a record every class also
        // takes * and ?.
        return AnswerSet(field_.fieldClass)[static_cast<Byte>(character)] || foreign ||
               (!inRecord_ && Contains("*?", character));
    }

    void TypeCharacter(char character) {
        if ((Directory.autoshift || field_.width == 1) && line_.StartsWord())
            character = UpperCaseChar(character);
        // A full line drops an acceptable character without a sound and beeps at any other.
        if (line_.IsPastWidth())
            return Accepts(character) ? void() : ErrorBeep();
        if (!Accepts(character)) {
            ShowMessage(Message::CharacterRefused);
            return;
        }

        // Typing in a ZIP field turns capitals on for the rest of this edit; Finish turns them off
        // again.
        Editor.forceUpperCase |= IsZipType(field_.type);
        Editor.recordChanged |= inRecord_;
        if (Editor.forceUpperCase || field_.type == FieldType::State ||
            field_.type == FieldType::CarrierRoute)
            character = UpperCaseChar(character);
        line_.Type(character, TypingMode());
        // A repeating field ends its edit by filling up, so a width of 1 needs a single key.
        done_ = field_.repeat && line_.IsPastWidth();
    }

    bool MoveOrDelete(Key key) {
        switch (key) {
            case Key::Left:
                // The next edit then begins at the end of its text, so Left runs on backwards
                // through the field before.
                done_ = Editor.enteredBackwards = !line_.Left() && Editor.fieldExitAtEnds;
                return true;
            case Key::Right: done_ = !line_.Right() && Editor.fieldExitAtEnds; return true;
            case Key::CtrlLeft: line_.Home(); return true;
            case Key::CtrlRight: line_.End(); return true;
            case Key::Tab:
            case Key::CtrlF: line_.WordRight(); return true;
            case Key::ShiftTab:
            case Key::CtrlA: line_.WordLeft(); return true;
            case Key::Del: line_.Delete(); break;
            case Key::Backspace: line_.Backspace(); break;
            case Key::CtrlT: line_.DeleteWord(); break;
            case Key::CtrlY: line_.SetText({}); break;
            default: return false;
        }
        // Deletions break out of the switch to arrive here, and count as a change even with
        // nothing to delete; the cursor keys have already returned.
        Editor.recordChanged = true;
        return true;
    }

    bool InsertMacro(Key key) {
        std::string text;
        if (key == Key::Alt1) {
            text = TodayText();
            if (MaskText(field_.mask) == "  /  /    ")
                std::erase(text, '/');
        } else if (key == Key::Alt0) {
            text = CurrentTimeText();
        } else if (MacroSlot(key) == 0) {
            return false;
        } else if (EditorHooks.macroText) {
            text = EditorHooks.macroText(MacroSlot(key));
            text += text.empty() ? "" : " ";
        }
        // An Alt letter without a macro arrives here with an empty text and is used up all the
        // same.
        line_.Type(text, TypingMode());
        Editor.recordChanged = true;
        return true;
    }

    // The keys that mean more in a field of the record. False leaves the key to OtherCommand.
    bool RecordCommand(Key key) {
        switch (key) {
            case Key::F3: CopyFieldFromPrevious(); return false;
            case Key::F4: CopyRestFromPrevious(); break;
            case Key::F6:
            case Key::CtrlP:
                if (IsLookup())
                    return false;
                ShowPreviousRecord();
                break;
            case Key::F7: field_.repeat = !field_.repeat; break;
            case Key::ShiftF7: ClearSkipMarks(); break;
            case Key::CtrlF7: SkipThisField(); break;
            case Key::AltF7: ChooseSkippedFields(); break;
            case Key::ShiftF1:
                CurrentList.checkZipAtEntry = !CurrentList.checkZipAtEntry;
                ShowRecord();
                break;
            case Key::CtrlF2:
            case Key::CtrlF3:
            case Key::CtrlF4: LookUpZip(key); break;
            case Key::CtrlF10: DisarmTypeAheadFlush(); [[fallthrough]];
            case Key::CtrlPgUp:
            case Key::CtrlPgDn: done_ = true; break;
            default: return false;
        }
        return true;
    }

    // Whether the screen that is being edited has a use for a function key.
    bool CallerWants(Key key) const {
        const bool finding = HelpContext == "ENTER INDEX";
        switch (key) {
            case Key::F3:
                return Editor.functionKeyExit || finding || IsLookup() ||
                       HelpContext == "REPLACE VALUES" || HelpContext == "DUPE CODE";
            case Key::F4: return Editor.functionKeyExit || finding;
            case Key::F5: return finding || IsLookup();
            case Key::F6:
            case Key::CtrlP: return Editor.functionKeyExit || finding || IsLookup();
            case Key::F8:
            case Key::F9:
                return Editor.functionKeyExit || IsLookup() || ListLayout.window.hasFormulas;
            default: return false;
        }
    }

    void OtherCommand(Key key) {
        constexpr std::array Leaving = {Key::Enter, Key::F2,    Key::F10,   Key::Up,
                                        Key::Down,  Key::Home,  Key::End,   Key::PgUp,
                                        Key::PgDn,  Key::CtrlW, Key::CtrlZ, Key::AltF3};
        // These keys have a use elsewhere and are passed over without a beep. F3 can also arrive
        // here after its copy in a record.
        constexpr std::array Ignored = {Key::F3,      Key::F5,      Key::F8,     Key::F9,
                                        Key::ShiftF1, Key::ShiftF7, Key::CtrlF7, Key::AltF7,
                                        Key::CtrlF2,  Key::CtrlF3,  Key::CtrlF4, Key::CtrlPgUp,
                                        Key::CtrlPgDn};
        if (std::ranges::count(Leaving, key) > 0 || CallerWants(key)) {
            done_ = true;
        } else if (key == Key::Ins || key == Key::CtrlU) {
            Flag& mode = key == Key::Ins ? Directory.insertMode : Directory.autoshift;
            mode = !mode;
            ShowEditModes();
        } else if (key == Key::F1) {
            ShowHelp();
        } else if (key == Key::AltF1) {
            const ScopedValue topic(ExplicitHelpTopic, 0);
            const ScopedValue context(HelpContext, "BAD STATE");
            ShowHelp();
        } else if (key == Key::CtrlF10) {
            DisarmTypeAheadFlush();
        } else if (std::ranges::count(Ignored, key) == 0) {
            ErrorBeep();
        }
    }

    // The text from the cursor on becomes that of the previous record.
    void TakeRestOfPreviousValue() {
        // Positions count from 1: with "Elm" on the line, the cursor on its second character and
        // "Oak" in the previous record, the line becomes "Eak".
        const std::string previous =
            GetRecordFieldText(field_, {.keepWidth = true, .rawLookup = true}, PreviousRecord);
        line_.SetText(WithoutTrailingBlanks(SliceText(line_.Text(), 1, line_.Position() - 1) +
                                            SliceText(previous, line_.Position())));
        Editor.recordChanged = true;
    }

    void CopyFieldFromPrevious() {
        if (field_.IsInput())
            TakeRestOfPreviousValue();
        else
            ErrorBeep();
    }

    void CopyRestFromPrevious() {
        if (IsLookup() && field_.width != LookupNumberWidth)
            return;
        TwoToneBeep();
        TakeRestOfPreviousValue();
        // The current field is copied through the line, the bytes after it straight from record to
        // record. At offset 11, with a stored width of 5 in a record of 100, next is 16 and length
        // is 100 - 16 + 1 = 85.
        const int next = field_.offset + field_.StoredWidth();
        const int length = ListLayout.window.recordLength - next + 1;
        std::ranges::copy(PreviousRecord.Text(next, length),
                          RecordBuffer.Slice(next, length).begin());
        ShowRecord();
        done_ = IsLookup();
    }

    static void ShowPreviousRecord() {
        SetCursorShape(CursorShape::Hidden);
        {
            // RecordBuffer holds the previous record only while it is drawn; it has its own
            // contents back before the wait for a key.
            const ScopedValue shown(RecordBuffer, PreviousRecord);
            ShowRecord(ShownRecord::Previous);
        }
        {
            const ScopedKeyBar keys;
            PromptForAnyKey();
        }
        ShowRecord();
    }

    void SkipThisField() {
        // The only enterable field refuses the mark, since skipping it would leave no field to go
        // to.
        field_.skipped = done_ = !IsOnlyEnterableField(field_);
        if (!done_)
            ErrorBeep();
    }

    void ChooseSkippedFields() const {
        if (IsLookup())
            return;
        SelectFieldsToSkip();
        ShowRecord();
    }

    void LookUpZip(Key key) {
        if (!IsZipEngineAvailable())
            return key == Key::CtrlF3 ? void() : ErrorBeep();

        // The look-up works on RecordBuffer, so the line is stored first and read back afterwards.
        // The copy is taken after that store, so the comparison finds only what the look-up
        // changed.
        PutRecordFieldText(field_, line_.Text());
        const Record before = RecordBuffer;
        const ScopedKeyBar keys;
        SetCursorShape(CursorShape::Hidden);
        EditorHooks.zipLookup(key);

        Editor.recordChanged |= RecordBuffer.bytes != before.bytes;
        line_.SetText(GetRecordFieldText(field_, {.rawLookup = true}));
        ShowRecord();
        ShowEditModes();
    }

    FieldDescriptor& field_;
    bool inRecord_;
    LineBuffer line_;
    int scrolled_ = 0;  // the characters before the first that a field too wide for its room shows
    bool done_ = false;
};

}  // namespace

// Calling an empty hook would throw, so the hook itself is tested first.
bool IsZipEngineAvailable() {
    return EditorHooks.zipEnginePresent && EditorHooks.zipEnginePresent();
}

void ClearIndicatorArea(Attribute colours) {
    WriteVideoText({ModeIndicators.column, StatusRow}, colours, BlankString(ModeIndicators.width));
}

FieldDescriptor TextField(Point inside, int width, Attribute colours, FieldClass fieldClass) {
    FieldDescriptor field;
    field.kind = FieldKind::Input;
    field.type = FieldType::Text;
    field.fieldClass = fieldClass;
    field.width = static_cast<Byte>(width);
    field.column = static_cast<Byte>(inside.column);
    field.row = static_cast<Byte>(inside.row);
    field.colours = colours;
    return field;
}

Key EditField(FieldDescriptor& field, EditMode mode) {
    // Kept for callers that receive the text and not the key, such as PromptText.
    EditEndKey = FieldEditor(field, mode).Run();
    return EditEndKey;
}

}  // namespace lettrova
