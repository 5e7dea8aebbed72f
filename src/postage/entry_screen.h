// A stored screen on which a statement's entries are typed, and the file of its lasting ones.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "dialogue/text_ids.h"
#include "postage/entries.h"

namespace lettrova::postage {

// The entries hold the texts; the screen only shows and edits them, in the window in front.
class EntryScreen {
public:
    EntryScreen(ScreenId id, Entries& entries);

    const WindowRecord& Window() const { return screen_.window; }
    FieldNumber Current() const { return current_; }
    Entries& Texts() { return entries_; }
    int Width(FieldNumber field) const { return screen_.GetField(field).width; }

    // The field holds the number of an item of the list, which Enter opens.
    void PickFrom(FieldNumber field, const ItemList& list, std::string_view helpContext);

    void SetSkipped(FieldNumber field, bool skipped);

    // Loaded texts may be anything, so their fields from now on take anything, or nothing.
    void Relax(std::span<const FieldNumber> fields);

    void Paint();

    // Edits the current field, and gives the key that ended the edit.
    Key Edit();
    void Move(Key key);

    // Reports the first required field that is empty, and goes to it.
    bool CheckRequiredFields();

    // The entries with the literals of their masks.
    Entries MaskedTexts() const;

private:
    struct Picker {
        ItemList list;
        std::string_view helpContext;
    };
    Key WaitOnPicker(const Picker& picker);

    Screen screen_;
    Entries& entries_;
    FieldNumber current_;
    std::map<FieldNumber, Picker> pickers_;
};

// The entries that are the same for every statement: a publication's, or a permit holder's.
class HolderFile {
public:
    struct Kind {
        std::string_view defaultName;
        std::span<const FieldNumber> fields;
        std::string_view loadPrompt;
        std::string_view savePrompt;
        std::string_view helpContext;
    };

    // Loads the default file, if there is one.
    HolderFile(const Kind& kind, EntryScreen& screen);

    void AskAndLoad();
    bool AskAndSave();
    void SaveAsDefault() { Save(kind_.defaultName); }

private:
    void Load(std::string_view name);
    bool Save(std::string_view name);

    Kind kind_;
    EntryScreen& screen_;
    std::string name_;
};

}  // namespace lettrova::postage
