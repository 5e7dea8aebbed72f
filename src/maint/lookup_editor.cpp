/*
 * Edits a lookup field as two halves: the entry number, which is the field's text, and beside it
 * the table's text for that entry. EditLookupField opens the table and hands over to LookupEditor,
 * whose Run edits a copy of the number and lets Serve act on each key until one leaves the field.
 * current_ is the entry on show, and GoTo redraws both halves from the table. The field gets its
 * number only at the end of Run, but table entries are written as soon as they are typed.
 */
#include "maint/lookup_editor.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/lookup_table.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "maint/lookup_picker.h"
#include "platform/codepage.h"
#include "print/listing.h"
#include "print/print_job.h"
#include "texts/common.h"
#include "texts/options.h"

namespace lettrova::maint {

namespace {

// Works on a copy, so the place and text stay those of the field while width, class and mask
// become the number's.
FieldDescriptor NumberPart(FieldDescriptor field) {
    field.width = LookupNumberWidth;
    field.fieldClass = FieldClass::Digits;
    field.mask = NoMask;
    return field;
}

FieldDescriptor TextPart(const FieldDescriptor& field, int width) {
    return TextField({field.column + LookupNumberWidth, field.row}, width, {Black, LightGrey});
}

void PrintLookupTable(const LookupTableFile& table) {
    PrintListing(
        [](int) {
            return std::vector<std::string>{"LookUp Table Definitions", std::string(60, '_')};
        },
        [&table] {
            PrintLine();
            PrintLine();
            for (int entry = 1; entry <= table.LastEntry() && !PrintoutCancelled; ++entry) {
                // The number takes 5 columns and 2 blanks follow, so a text width of 30 gives
                // lines of 37.
                PrintLine(Concat(RightAligned(entry, 5), "  ",
                                 PadRight(table.ReadEntry(entry).value_or(""), table.TextWidth())));
            }
        });
}

class LookupEditor {
public:
    LookupEditor(FieldDescriptor& field, LookupTableFile& table)
        : field_(field),
          table_(table),
          number_(NumberPart(field)),
          text_(TextPart(field, table.TextWidth())) {}

    // An empty table has no number to edit, so Run goes straight to entering and leaves as if by
    // Enter. Otherwise the number already in the field is taken first, so that current_ and the
    // text on show agree with it.
    Key Run() {
        std::optional<Key> end;
        if (table_.LastEntry() == 0) {
            EnterLookupEntries();
            end = Key::Enter;
        } else {
            TakeLookupNumber();
        }
        while (!end)
            end = Serve(EditNumber());

        // Compared as numbers, so another alignment of the same number does not mark the record as
        // changed. This must come before the old text is overwritten.
        Editor.recordChanged |= ParseNumber(number_.text) != ParseNumber(field_.text);
        field_.text = number_.text;
        return *end;
    }

private:
    enum class Typed { Taken, NewEntries, Refused };

    // The line editor's keys can change the field's marks, on the layout as well as on this copy.
    Key EditNumber() {
        SwitchKeyBar(Menu::Lookup);
        const Key key = EditField(number_, EditMode::Record);
        field_.repeat = number_.repeat;
        if (key == Key::CtrlF7)
            field_.skipped = number_.skipped;
        return key;
    }

    // The key, when it leaves the field.
    std::optional<Key> Serve(Key key) {
        switch (key) {
            case Key::F10: return key;
            // These keys leave the field only when the number is taken. A blank one is, so the
            // field can be left empty; after new entries or a refusal the editing goes on.
            case Key::Enter:
            case Key::F2:
            case Key::Up:
            case Key::Down:
            case Key::Left:
            case Key::Right:
                return TakeLookupNumber() == Typed::Taken ? std::optional(key) : std::nullopt;
            // Returns without the redraw at the end, so a blank number stays blank while the text
            // of current_ is shown.
            case Key::F4: TakeLookupNumber(); return std::nullopt;
            case Key::F5: PrintLookupTable(table_); break;
            case Key::F6: EnterLookupEntries(); break;
            case Key::F8: GoTo(PickLookupEntry(field_, table_, current_)); break;
            case Key::F9:
                // The refused number stays as typed, ready to be corrected.
                if (ChangeLookupEntry() == Typed::Refused)
                    return std::nullopt;
                break;
            case Key::Home: GoTo(1); break;
            case Key::End: GoTo(table_.LastEntry()); break;
            case Key::PgUp:
            case Key::CtrlW: current_ > 1 ? GoTo(current_ - 1) : ErrorBeep(); break;
            case Key::PgDn:
            case Key::CtrlZ:
                current_ < table_.LastEntry() ? GoTo(current_ + 1) : EnterLookupEntries();
                break;
            default:
                if (TakeLookupNumber() == Typed::Refused)
                    return std::nullopt;
        }
        // Whatever was left typed in the number gives way to the entry that is current.
        GoTo(current_);
        return std::nullopt;
    }

    void ShowLookupNumber(int entry) {
        number_.text = entry == NoNumber ? "" : RightAligned(entry, LookupNumberWidth);
        ShowField(number_);
    }

    void ShowLookupText(int entry) {
        text_.text = table_.ReadEntry(entry).value_or("");
        ShowField(text_);
    }

    void GoTo(int entry) {
        current_ = entry;
        ShowLookupNumber(entry);
        ShowLookupText(entry);
    }

    // With 12 entries, 7 goes to entry 7, 13 starts the entering of new ones, and 14 is refused
    // with current_ set to 12. A blank number leaves current_ alone. 0 is not refused: current_
    // becomes 0, which ChangeLookupEntry turns away.
    Typed TakeLookupNumber() {
        const int typed = ParseNumber(number_.text);
        const int last = table_.LastEntry();
        if (WithoutOuterBlanks(number_.text).empty()) {
            ShowLookupText(current_);
        } else if (typed == last + 1) {
            EnterLookupEntries();
            return Typed::NewEntries;
        } else if (typed > last) {
            ShowMessage(Message::NoSuchLookupEntry, RightAligned(last, LookupNumberWidth));
            ShowLookupText(0);
            current_ = last;
            return Typed::Refused;
        } else {
            GoTo(typed);
        }
        return Typed::Taken;
    }

    // False for F10.
    bool EditText() {
        const ScopedValue exitAtEnds(Editor.fieldExitAtEnds, false);
        return EditField(text_) != Key::F10;
    }

    // False when a full disk kept the entry as it was.
    bool WriteEntry(int entry) {
        return WriteWentThrough(table_.WriteEntry(entry, text_.text),
                                LookupTableFileName(field_.tableOrFormat));
    }

    void EnterLookupEntries() {
        ShowPrompt(Glyphs(U"Enter New LookUp Entries │ F10 or CR on an empty field to end"));
        while (true) {
            const int entry = table_.LastEntry() + 1;
            if (entry > MaxLookupEntry) {
                ErrorBeep();
                break;
            }
            ShowLookupNumber(entry);
            text_.text = "";
            // The order matters: F10 or an empty text ends the loop before anything is written.
            if (!EditText() || text_.text.empty() || !WriteEntry(entry))
                break;
            current_ = entry;
        }
        // current_ is the last entry written, or the earlier one when none was. A table that is
        // still empty has no entry to show, so the number goes blank.
        GoTo(table_.LastEntry() > 0 ? current_ : NoNumber);
    }

    // Takes the typed number first, so that the change goes to that entry and not to the one shown
    // before.
    Typed ChangeLookupEntry() {
        if (const Typed typed = TakeLookupNumber(); typed != Typed::Taken || current_ < 1)
            return typed;
        ShowPrompt(Glyphs(U"Enter New LookUp Table Value │F10 Cancel"));
        GoTo(current_);
        if (EditText())
            std::ignore = WriteEntry(current_);
        // Reads the table again, so the text of a cancelled or failed change disappears from the
        // screen.
        GoTo(current_);
        return Typed::Taken;
    }

    static constexpr int NoNumber = -1;

    FieldDescriptor& field_;
    LookupTableFile& table_;
    FieldDescriptor number_;
    FieldDescriptor text_;
    int current_ = 1;
};

}  // namespace

// When the table cannot be opened, the field keeps its text and Enter is returned, as if the
// operator had passed it. The message names table 7 as 007.
Key EditLookupField(FieldDescriptor& field) {
    LookupTableFile table;
    if (Failed(table.OpenLookupTable(field))) {
        ShowMessage(Message::LookupTableFailed, ZeroFilled(field.tableOrFormat, 3));
        return Key::Enter;
    }
    const ScopedKeyBar keyBar;
    SwitchKeyBar(Menu::Lookup);
    return LookupEditor(field, table).Run();
}

}  // namespace lettrova::maint
