/*
 * Keeps the text of each letter key in one table in memory, which the line editor, the editing
 * screen and the printout share. LoadAltKeys fills it from the file and hooks it to the line
 * editor, so it has to run before the texts are used or edited. RunAltKeyEditor then loops over a
 * key bar from which the texts are edited, printed and saved.
 */
#include "maint/alt_keys.h"

#include <array>
#include <string>
#include <vector>

#include "console/text.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "fields/layout_fields.h"
#include "platform/files.h"
#include "print/listing.h"
#include "print/print_job.h"
#include "texts/common.h"
#include "texts/options.h"

namespace lettrova::maint {

namespace {

constexpr std::string_view AltKeyFileName = "QX-ALT.TBL";
constexpr int TextWidth = 20;

// The table follows the scan codes, so it has slots for keys that are no letters.
constexpr std::string_view SlotLetters = "QWERTYUIOP    ASDFGHJKL     ZXCVBNM";
std::array<ShortString<TextWidth>, SlotLetters.size()> AltKeyTable;
// That is 35 slots of 21 bytes. The table is read and written as raw bytes, so another size or
// layout would no longer match a file already on disk.
static_assert(sizeof AltKeyTable == 735);

struct KeyboardRow {
    std::string_view name;
    std::string_view letters;
};
constexpr std::array<KeyboardRow, 3> KeyboardRows = {
    {{"Top Row", "QWERTYUIOP"}, {"Middle Row", "ASDFGHJKL"}, {"Bottom Row", "ZXCVBNM"}}};

ShortString<TextWidth>& TextOf(char letter) {
    // A stands in slot 14, after ten letters and four blanks. A character that is not in
    // SlotLetters gives npos, and `at` throws.
    return AltKeyTable.at(SlotLetters.find(letter));
}

// False when a full disk kept the file as it was.
bool SaveAltKeys() {
    return WriteWentThrough(WriteWholeFile(AltKeyFileName, BytesOf(AltKeyTable)), AltKeyFileName);
}

void PrintKeyboardRow(const KeyboardRow& row) {
    constexpr std::size_t KeysPerLine = 3;
    PrintLine(CentreText(Concat("{b", row.name, "{b"), 60));
    PrintLine();
    // Ten letters make lines of 3, 3, 3 and 1; substr shortens the last one by itself.
    for (std::size_t first = 0; first < row.letters.size(); first += KeysPerLine) {
        std::string line;
        for (const char letter : row.letters.substr(first, KeysPerLine))
            line += Concat("{b", letter, "{b -", PadRight(TextOf(letter), TextWidth));
        PrintLine(line);
    }
}

void PrintAltKeyDefinitions() {
    PrintListing(
        [](int width) {
            return std::vector<std::string>{"Alt-Key Definitions", std::string(width, '=')};
        },
        [] {
            for (const KeyboardRow& row : KeyboardRows) {
                if (&row != &KeyboardRows.front())
                    PrintLine();
                PrintKeyboardRow(row);
            }
        });
}

// The screen's input fields stand in the order of the keyboard.
class AltKeyScreen {
public:
    AltKeyScreen() {
        std::string letters(SlotLetters);
        RemoveBlanks(letters);
        // Input fields and letters are paired off in order, so the eleventh field belongs to A.
        // Input fields beyond the 26 letters get no key.
        for (const FieldNumber field : InputFields(screen_)) {
            if (keys_.size() < letters.size())
                keys_.push_back({field, letters[keys_.size()]});
        }
        for (const auto& [field, letter] : keys_) {
            screen_.GetField(field).text = TextOf(letter);
            screen_.GetField(field).colours = {Black, Cyan};
        }
        ShowFields(screen_);
    }

    // True when a text has changed.
    bool EditAltKeys() {
        SwitchKeyBar(Menu::AltKeys, {{ChoiceCode::F2, ""},
                                     {ChoiceCode::F3, ""},
                                     {ChoiceCode::F4, ""},
                                     {ChoiceCode::F10, "Done "}});
        SetHelpContext("EDIT ALT");
        // The editing happens in the loop condition. The key that ended it, kept in EditEndKey,
        // then picks the next field.
        for (FieldNumber number = FirstInputField(screen_); EditText(number) != Key::F10;)
            number = NextFieldByKey(EditEndKey, screen_, number);

        // The table changes only after F10, so an Alt text typed during the editing is still the
        // old one. The comparison must come before the assignment, which would make both sides
        // equal.
        bool changed = false;
        for (const auto& [field, letter] : keys_) {
            const std::string text = GetFieldText(screen_, field);
            changed |= TextOf(letter) != text;
            TextOf(letter) = text;
        }
        return changed;
    }

private:
    struct AltKey {
        FieldNumber field;
        char letter;
    };

    Key EditText(FieldNumber number) {
        FieldDescriptor& field = screen_.GetField(number);
        field.colours = {LightGreen, Black};
        const Key key = EditField(field);
        field.colours = {Black, Cyan};
        ShowField(field);
        return key;
    }

    OpenSystemScreen screen_{SystemScreen::AltKeys};
    std::vector<AltKey> keys_;
};

}  // namespace

void LoadAltKeys() {
    File file;
    Require(file.Open(AltKeyFileName, OpenMode::Read), AltKeyFileName);
    Require(file.ReadRecord(0, AltKeyTable), AltKeyFileName);
    // Slots arrive counted from 1, so 15 is A. The table is looked up at each call, which lets
    // edited texts work at once, saved or not.
    EditorHooks.macroText = [](int slot) { return AltKeyTable.at(slot - 1).str(); };
}

void RunAltKeyEditor() {
    const ScopedKeyBar keyBar;
    AltKeyScreen screen;
    bool changed = false;
    while (true) {
        // Set again on each pass, because EditAltKeys puts up a key bar of its own.
        SwitchKeyBar(Menu::AltKeys);
        switch (RunKeyBar(Menu::AltKeys, changed ? ChoiceCode::F2 : ChoiceCode::F3)) {
            case ChoiceCode::F1: ShowHelp(); break;
            case ChoiceCode::F2:
                // After a failed save `changed` stays true, so F2 is still the proposed choice and
                // F10 still asks.
                if (SaveAltKeys())
                    changed = false;
                break;
            case ChoiceCode::F3: changed |= screen.EditAltKeys(); break;
            case ChoiceCode::F4: PrintAltKeyDefinitions(); break;
            case ChoiceCode::F10:
                // The changes are not left unsaved on a full disk unless the operator says so.
                if (changed && AskYesNo(Message::SaveAltKeys) && !SaveAltKeys())
                    break;
                // Reached when nothing has changed, after a save, or after a No, which leaves the
                // new texts in the table but not in the file.
                return;
            default: break;
        }
    }
}

}  // namespace lettrova::maint
