/*
 * Shows a stored screen, lets its fields be typed or picked from lists, and keeps some of them in
 * a text file. The texts belong to the caller's Entries: Paint copies them into the screen's
 * fields, and Edit works on such a copy and writes it back. After entries change in another way,
 * Paint must therefore run before the next Edit. HolderFile loads and saves a chosen set of the
 * same entries, one line to a field.
 */
#include "postage/entry_screen.h"

#include <algorithm>
#include <utility>

#include "console/file_names.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "console/text_file.h"
#include "datastore/field_values.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "postage/painting.h"
#include "postage/postal_data.h"
#include "postage/questions.h"
#include "texts/common.h"

namespace lettrova::postage {

// The entries are kept by reference and must outlive the screen.
EntryScreen::EntryScreen(ScreenId id, Entries& entries)
    : screen_(LoadScreen(SystemScreenFiles, id.number)),
      entries_(entries),
      current_(FirstInputField(screen_)) {}

void EntryScreen::PickFrom(FieldNumber field, const ItemList& list, std::string_view helpContext) {
    pickers_.emplace(field, Picker{list, helpContext});
    // This replaces whatever the entry held, so pickers have to be set up before stored texts are
    // loaded.
    entries_[field] = "1";
}

void EntryScreen::SetSkipped(FieldNumber field, bool skipped) {
    screen_.GetField(field).skipped = skipped;
    // The current field must not stay on a skipped one, so the cursor moves on at once.
    if (skipped && current_ == field)
        current_ = NextInputField(screen_, current_);
}

void EntryScreen::Relax(std::span<const FieldNumber> fields) {
    for (FieldNumber field : fields)
        SetFieldText(screen_, field, entries_[field], FieldClass::Any);
}

void EntryScreen::Paint() {
    for (FieldNumber number = 1; number <= screen_.FieldCount(); ++number) {
        if (FieldDescriptor& field = screen_.GetField(number); field.IsInput())
            field.text = entries_[number];
    }
    ClearWindow();
    PaintScreen(screen_);
    ShowFields(screen_);
    // The item's name is written beside its number, after the fields are shown. An entry that
    // names no item, such as 0, shows the first one.
    for (const auto& [number, picker] : pickers_) {
        const FieldDescriptor& field = screen_.GetField(number);
        WriteInWindow({field.column + 3, field.row}, FigureColours,
                      picker.list.Item(picker.list.NumberIn(field.text)));
    }
}

Key EntryScreen::Edit() {
    // A field with a picker is never typed in; only a choice from its list changes it.
    if (const auto picker = pickers_.find(current_); picker != pickers_.end())
        return WaitOnPicker(picker->second);

    const ScopedValue functionKeys(Editor.functionKeyExit, true);
    FieldDescriptor& field = screen_.GetField(current_);
    const Key key = EditField(field);
    entries_[current_] = field.text.str();
    return key;
}

Key EntryScreen::WaitOnPicker(const Picker& picker) {
    const FieldDescriptor& field = screen_.GetField(current_);
    Key key = Key::None;
    do {
        // Help is shown at the start of the next round, so that the cursor is put back on the
        // field afterwards.
        if (key == Key::F1)
            ShowHelp();
        MoveCursor({field.column, field.row});
        SetCursorShape(CursorShape::Block);
        key = WaitForKey();
        SetCursorShape(CursorShape::Hidden);
    } while (key == Key::F1);

    if (key == Key::Enter) {
        std::string& entry = entries_[current_];
        const int item = Choose(picker.list, picker.helpContext, picker.list.NumberIn(entry));
        // Leaving the list without a choice keeps the old entry.
        if (item != NoChoice)
            entry = LongToText(item);
    }
    return key;
}

void EntryScreen::Move(Key key) {
    if (!ShiftsValues(key))
        current_ = NextFieldByKey(key, screen_, current_);
}

bool EntryScreen::CheckRequiredFields() {
    for (FieldNumber number = 1; number <= screen_.FieldCount(); ++number) {
        if (screen_.GetField(number).required && entries_[number].empty()) {
            current_ = number;
            // The message names the field by the text of the one before it, so a required field
            // needs its caption directly in front of it.
            ShowMessage(Message::FieldRequired, screen_.GetField(screen_.Previous(number)).text);
            return false;
        }
    }
    return true;
}

Entries EntryScreen::MaskedTexts() const {
    // The masks are applied to a copy, so the entries being edited stay without the literals.
    Entries masked = entries_;
    for (FieldNumber number = 1; number <= screen_.FieldCount(); ++number)
        masked[number] = ApplyFieldMask(screen_.GetField(number), masked[number]);
    return masked;
}

HolderFile::HolderFile(const Kind& kind, EntryScreen& screen)
    : kind_(kind), screen_(screen), name_(kind.defaultName) {
    if (PlainFileExists(kind.defaultName))
        Load(kind.defaultName);
}

void HolderFile::AskAndLoad() {
    if (const auto name = AskFileToLoad(kind_.loadPrompt, name_))
        Load(*name);
}

bool HolderFile::AskAndSave() {
    // The result is false both when no name was given and when the file could not be written.
    const auto name = AskFileToSave(kind_.savePrompt, name_, kind_.helpContext);
    return name && Save(*name);
}

void HolderFile::Load(std::string_view name) {
    Lines lines;
    // An unreadable file is reported and leaves the entries and the remembered name as they were.
    if (const DosError error = ReadTextLines(name, lines); Failed(error))
        return ReportUnreadable(name, error);
    // A shorter file leaves the remaining fields untouched, and surplus lines are ignored.
    for (std::size_t n = 0; n < std::min(lines.size(), kind_.fields.size()); ++n)
        screen_.Texts()[kind_.fields[n]] = SliceText(WithoutOuterNuls(lines[n]), 1, ScreenColumns);
    name_ = name;
}

bool HolderFile::Save(std::string_view name) {
    Lines lines;
    // The order of the kind's fields is the file format: Load assigns lines by position alone.
    for (FieldNumber field : kind_.fields) {
        lines.push_back(
            SliceText(screen_.Texts()[field], 1, std::min(screen_.Width(field), MaxStoredEntry)));
    }
    if (!SaveLines(name, lines))
        return false;
    name_ = name;
    return true;
}

}  // namespace lettrova::postage
