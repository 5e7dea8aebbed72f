/*
 * Runs the edit of one record field by field, and around it the loops that save, add and change
 * records. RunSaveMenu prepares the edit and lets RecordEdit run until F2 or F10; EditAndSave
 * repeats that as long as SaveCurrentRecord refuses, each time from the field it names.
 * RunAddEntry offers one empty record after another on top of this, and moves the counter on only
 * after a save. The typed values live in RecordBuffer throughout, and Editor.recordChanged tells
 * whether abandoning them needs a question.
 */
#include "maint/record_editor.h"

#include <algorithm>

#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "entry/entry_checks.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "entry/record_screen.h"
#include "fields/calculated_fields.h"
#include "fields/counter_field.h"
#include "fields/formula_screens.h"
#include "maint/lookup_editor.h"
#include "maint/record_commands.h"
#include "maint/session.h"
#include "maint/stepping.h"
#include "texts/common.h"
#include "texts/maint.h"
#include "zipclient/record_coder.h"

namespace lettrova::maint {

namespace {

constexpr int CapturedLines = 3;
constexpr int RecordsBetweenFlushes = 25;

// Fills the repeat fields from PreviousRecord, the record last saved or, at the start of a
// session, the one read when the list was opened.
void CopyRepeatFields() {
    for (const FieldDescriptor& field : ListLayout.fields) {
        if (!field.IsInput() || !field.repeat)
            continue;
        const std::string_view previous = StoredFieldText(field, PreviousRecord);
        // Compared before the copy, since afterwards the two are equal. Blanks at the end do not
        // count as a difference.
        Editor.recordChanged |=
            WithoutTrailingBlanks(previous) != WithoutTrailingBlanks(StoredFieldText(field));
        std::ranges::copy(previous, RecordBuffer.Slice(field.offset, field.StoredWidth()).begin());
    }
    if (!MessageBoxStanding())
        ShowRecord();
}

void WorkOutFormulas() {
    CircularQuestionSettled = true;
    EvaluateRecordFormulas(CircularFormulas::Include);
    ShowRecord();
}

// One run of the edit, with number_ as the field being edited. Each pass edits that field, then
// acts on the key that left it; only MoveOn and CaptureZipField change number_.
class RecordEdit {
public:
    explicit RecordEdit(FieldNumber first) : number_(first) {}

    Key Run() {
        while (true) {
            Key key = EditCurrentField();
            if (key == Key::CtrlF10)
                CaptureZipField();
            else if (key == Key::F8 && ListLayout.window.hasFormulas)
                WorkOutFormulas();
            else if (key == Key::F9 && ListLayout.window.hasFormulas)
                EnterCircularStartValues();
            else if (key != Key::F2 && key != Key::F10)
                key = MoveOn(key);
            // Tested after MoveOn, because the Save Menu can turn an Enter into F2 or F10. When
            // the operator declines to abandon, the loop goes on with the field in number_.
            if (key == Key::F2 || (key == Key::F10 && MayAbandon()))
                return key;
        }
    }

private:
    FieldDescriptor& Field() const { return ListLayout.GetField(number_); }

    static bool MayAbandon() { return !Editor.recordChanged || AskYesNo(Message::AbandonChanges); }

    // The key that left the field; Key::None when it has to be typed again.
    Key EditCurrentField() const {
        FieldDescriptor& field = Field();
        const std::string before = GetRecordFieldText(field, {.rawLookup = true});
        Key key = Key::None;
        {
            // A formula or a match code's definition is kept in the text of its field.
            const ScopedValue definition(field.text);
            field.colours = {LightGreen, field.skipped ? Magenta : Black};
            field.text = before;
            key = field.type == FieldType::Lookup ? EditLookupField(field)
                                                  : EditField(field, EditMode::Record);
            // Must come before the end of the block, where the field gets its definition back and
            // the typed text is gone from it.
            PutRecordFieldText(field, field.text);
        }
        // F10 leaves even a ZIP field that would not pass, so a bad code cannot hold the operator
        // in the record. F2 has to pass the check like the other keys.
        const bool accepted = key == Key::F10 || !IsZipType(field.type) || CheckZipAtEntry(before);
        ShowRecord();
        return accepted ? key : Key::None;
    }

    // False sends the operator back to the field. Without the engine an unchanged ZIP code passes
    // at once; with it the record is coded even then, and FillCityState is turned to only when the
    // coding fails.
    bool CheckZipAtEntry(std::string_view before) const {
        if (!CurrentList.checkZipAtEntry ||
            (GetRecordFieldText(Field()) == before && !IsZipEngineAvailable()))
            return true;
        if (IsZipEngineAvailable() && IsCoded(CodeCurrentRecord()))
            return true;
        return !FillCityState(number_);
    }

    // F2 or F10 when the Save Menu has ended the edit.
    Key MoveOn(Key key) {
        // Taken before the count goes down, so that the last counted Enter still includes the
        // skipped fields. From a count of 3, three Enters stop at them and the fourth passes over
        // them; other keys use up none of the count.
        const bool counting = countedEnters_ > 0;
        countedEnters_ -= counting && key == Key::Enter ? 1 : 0;
        const SkippedFields skipped = counting ? SkippedFields::Include : SkippedFields::PassOver;
        number_ = NextFieldByKey(key, ListLayout, number_, skipped);
        // Only an Enter that goes round the end of the form opens the Save Menu. Other keys just
        // move.
        if (key != Key::Enter || !FieldRingWrapped)
            return Key::None;

        enum { Save = 1, Abort };
        const ScopedKeyBar keys;
        HelpContext = "SAVE MENU";
        const int choice = ChooseLetteredItem(
            "Save Menu", {"Save Record", "Abort Record Entry", "Modify Entry"}, 18);
        // Choices count from 1 in the order of the items. Modify Entry, the third, falls through
        // to Key::None like no choice at all, and the edit goes on.
        return choice == Save ? Key::F2 : choice == Abort ? Key::F10 : Key::None;
    }

    // For programs that type an address in by themselves, ZIP code first.
    void CaptureZipField() {
        // Looks for a ZIP field from the current one onwards, the current one included. If the
        // search comes back to where it began, the form has none, and the lines go into the
        // current field instead.
        countedEnters_ = CapturedLines;
        FieldNumber zip = number_;
        while (!IsZipType(ListLayout.GetField(zip).type)) {
            zip = ListLayout.Next(zip);
            if (zip == number_)
                return CaptureTypedLines();
        }
        number_ = zip;
    }

    // Joins the lines in one field, with a blank for each Enter: "A", "B" and "C" give "A B C ",
    // cut to the stored width. Keys that are neither Enter nor characters are dropped, so only the
    // third Enter ends the loop. The count is then 0, and later moves pass over skipped fields
    // again.
    void CaptureTypedLines() {
        std::string text;
        while (countedEnters_ > 0) {
            const Key key = WaitForKey();
            if (key == Key::Enter)
                --countedEnters_;
            if (key == Key::Enter || IsCharacterKey(key))
                text += key == Key::Enter ? ' ' : KeyCharacter(key);
        }
        PutRecordFieldText(Field(), SliceText(text, 1, Field().StoredWidth()));
        Editor.recordChanged = true;
    }

    FieldNumber number_;
    int countedEnters_ = 0;
};

// Edits until the record is saved or abandoned. False for the latter.
bool EditAndSave(Saving saving) {
    const bool circular = std::ranges::any_of(ListLayout.fields, [](const FieldDescriptor& field) {
        return field.IsInput() && field.circular;
    });
    std::optional<FieldNumber> resume;
    // On the first pass resume is empty. After a refusal it holds a field, which keeps RunSaveMenu
    // from copying the repeat fields over what was typed.
    do {
        SwitchKeyBar(saving == Saving::NewRecord && circular ? Menu::EditRunningTotals
                                                             : Menu::EditRecord);
        if (RunSaveMenu(resume) == Key::F10)
            return false;
        resume = SaveCurrentRecord(saving);
    } while (resume);
    return true;
}

// At once, so that no number is given out twice however the program ends.
void StoreCounter() {
    if (!CounterField)
        return;
    CurrentList.counter = NextCounterValue;
    WriteListEntry(Directory.currentList);
}

bool DiskHasNoRoom() {
    // A free record can be used again without the file growing, so the disk is asked about only
    // when there is none.
    return ListFile.FreeRecordCount() == 0 && CheckDiskSpace();
}

}  // namespace

Key RunSaveMenu(std::optional<FieldNumber> resume) {
    // After a refused save, what was typed is still unsaved.
    Editor.recordChanged = resume.has_value();
    CircularQuestionSettled = false;
    // Comes after recordChanged has been set, since the copying may set it again: repeated values
    // that differ from the record's own count as a change.
    if (!resume)
        CopyRepeatFields();
    EditEndKey = RecordEdit(resume.value_or(FirstInputField(ListLayout))).Run();
    return EditEndKey;
}

void RunAddEntry(Adding adding) {
    RecordNumber toShow = CurrentRecNo;
    bool added = false;
    HelpContext = "MAINT ENTRY";
    ClearIndicatorArea();

    while (!DiskHasNoRoom()) {
        ClearRecord(RecordBuffer);
        StampRecord(LastAction::Added);
        // Only the number on offer. A successful save replaces it with the one the record was
        // really given.
        CurrentRecNo = ListFile.NextAddRecNo();
        // The counter goes in after ClearRecord, which would wipe it out.
        StampCounterField();
        const RecordNumber slots = ListFile.RecordSlotCount();
        if (!EditAndSave(Saving::NewRecord)) {
            // With nothing added, the screen goes on from the record before the one offered.
            if (!added)
                toShow = std::min(CurrentRecNo - 1, ListFile.LastRecord());
            break;
        }

        // Reached only after a save, so an abandoned entry uses up no number.
        AdvanceCounter();
        StoreCounter();
        toShow = CurrentRecNo;
        added = true;
        // Flushes only when the file has grown by a slot that completes a group: from 24 slots to
        // 25, 25 % 25 is 0. A record put into a freed slot does not count.
        if (ListFile.RecordSlotCount() > slots && (slots + 1) % RecordsBetweenFlushes == 0)
            FlushListFiles();
        if (adding == Adding::OneRecord)
            break;
    }
    // RecordBuffer may still hold an abandoned entry, so the record to show is only named here and
    // is read by the next ShowNextVisibleRecord.
    GoToRecord(toShow);
}

void ChangeCurrentRecord() {
    ClearIndicatorArea({White, Green});
    EditAndSave(Saving::Change);
}

}  // namespace lettrova::maint
