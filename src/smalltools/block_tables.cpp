/*
 * Edits tables of short texts, one file per letter from A to Q. RunBlockTableEditor asks for a
 * letter, loads that table, lets EditBlockTable change it in memory and writes the whole file back
 * only when told to save. Within a table, EditBlockEntry edits one entry and returns the key that
 * ended it, and NextBlockEntry turns that key into the next entry. Entries count from 0 and are
 * shown a page at a time in two columns.
 */
#include "smalltools/block_tables.h"

#include <algorithm>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/open_list.h"
#include "dialogue/help.h"
#include "dialogue/window.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "entry/record_screen.h"

namespace lettrova::smalltools {

namespace {

constexpr int LastEntry = std::tuple_size_v<BlockTable> - 1;
constexpr int EntriesDown = BlockEntriesPerPage / 2;
constexpr int ColumnWidth = 40;
constexpr int NumberWidth = 5;  // with the gap before the text
constexpr Point Caption{35, 23};
constexpr Attribute CaptionColours{Cyan, Blue};
constexpr std::string_view HelpName = "BLOCK TABLES";

std::string TableFileName(char letter) {
    return Concat("QZ-BLKTB.", letter);
}

// Only a missing file is an empty table: one that cannot be read must not be saved over.
BlockTable LoadBlockTable(char letter) {
    BlockTable table{};
    File file;
    const DosError error = file.Open(TableFileName(letter), OpenMode::Read);
    // Require gets the error from opening or, if the file did open, the result of reading. A
    // missing file skips both and leaves the table as it was initialised, with empty entries.
    if (error != DosError::FileNotFound)
        Require(Failed(error) ? error : file.ReadRecord(0, table), TableFileName(letter));
    return table;
}

void SaveBlockTable(char letter, const BlockTable& table) {
    Require(WriteWholeFile(TableFileName(letter), BytesOf(table)), TableFileName(letter));
}

FieldDescriptor EntryField(const BlockTable& table, int entry, Attribute colours) {
    // The first half of a page goes to the left column at 0 + 5 + 1 = 6, the second half to the
    // right one at 40 + 5 + 1 = 46. The row starts again at 1 for each half.
    const Point place{entry % BlockEntriesPerPage / EntriesDown * ColumnWidth + NumberWidth + 1,
                      entry % EntriesDown + 1};
    FieldDescriptor field = TextField(place, BlockTable::value_type::Capacity, colours);
    field.text = table[entry].view();
    return field;
}

void ShowBlockPage(const BlockTable& table, int page) {
    // There is no test against the end of the table, so its size has to be a whole number of
    // pages.
    for (int entry = page * BlockEntriesPerPage; entry < (page + 1) * BlockEntriesPerPage;
         ++entry) {
        const FieldDescriptor field = EntryField(table, entry, {White, Black});
        WriteVideoText(TextWindow.ToScreen({field.column - NumberWidth, field.row}),
                       {LightGrey, Black}, IntToText(entry, 3) + ' ');
        ShowField(field);
    }
}

Key EditBlockEntry(BlockTable& table, int entry) {
    FieldDescriptor field = EntryField(table, entry, {Black, LightGrey});
    const ScopedValue functionKeys(Editor.functionKeyExit, true);
    HelpContext = HelpName;
    const Key key = EditField(field);
    // F3 replaces what was typed with the text of the entry above; entry 0 has none above and
    // keeps its own. The caller then moves down as for other keys, so pressing F3 repeatedly
    // copies one text into a run of entries. The entry is stored for F10 as well, but then the
    // caller drops the whole table.
    table[entry] = key == Key::F3 && entry > 0 ? table[entry - 1].view() : field.text.view();
    return key;
}

// True when the table is to be saved.
bool EditBlockTable(BlockTable& table, char letter) {
    WriteVideoText(Caption, CaptionColours, Concat("Editing Table ", letter, ' '));
    ShowPrompt("F2=Enter Number or Save           F10=Abort");
    for (int current = 0;;) {
        // Painted again on each pass, which shows the changed text and takes the editing colours
        // off the entry just left.
        ShowBlockPage(table, current / BlockEntriesPerPage);
        const Key key = EditBlockEntry(table, current);
        if (key == Key::F10)
            return false;
        if (key != Key::F2) {
            current = NextBlockEntry(current, key);
            continue;
        }
        const std::optional<std::string> number =
            PromptText({.prompt = "Enter Number (F2 = Done) >",
                        .width = 3,
                        .fieldClass = FieldClass::Digits,
                        .helpName = HelpName});
        // F2 at this prompt saves and ignores any number typed; no answer at all abandons the
        // changes.
        if (!number || EditEndKey == Key::F2)
            return number.has_value();
        // Three digits can go beyond the table, so a number that is too high leads to the last
        // entry.
        current = std::clamp(ParseNumber(*number), 0, LastEntry);
    }
}

// Nothing for F10.
std::optional<char> AskTableLetter() {
    while (const std::optional<std::string> answer =
               PromptText({.prompt = "Enter Table Designator ([A..Q], F10=Done) >",
                           .width = 1,
                           .helpName = HelpName})) {
        // Padding turns an empty answer into a blank, so front() has a character to return. The
        // blank fails the test like any other wrong letter and the question is asked again.
        if (const char letter = UpperCaseAscii(PadRight(*answer, 1).front());
            letter >= 'A' && letter <= 'Q')
            return letter;
        ErrorBeep();
    }
    return std::nullopt;
}

}  // namespace

// If a page held 20 entries, entry 27 would have first = 20: Home goes to 20, End to 39, PgUp to
// 19, the last entry of the page before, and PgDn to 40. Keys not named here, such as F3, go to
// the next entry. Up, PgUp, PgDn and the default stop at the ends of the table.
int NextBlockEntry(int current, Key key) {
    const int first = current - current % BlockEntriesPerPage;
    switch (key) {
        case Key::Home: return first;
        case Key::End: return first + BlockEntriesPerPage - 1;
        case Key::Up: return std::max(current - 1, 0);
        case Key::PgUp: return std::max(first - 1, 0);
        case Key::PgDn: return std::min(first + BlockEntriesPerPage, LastEntry);
        default: return std::min(current + 1, LastEntry);
    }
}

void RunBlockTableEditor() {
    InitDataStore();
    KeyReader.batchRequestBlocked = true;
    DiscardKeystrokes();
    // A copy, so that the title is changed for this window only.
    WindowRecord main = BaseWindow;
    main.title = "Block Table Editor";
    const ScopedWindow window(main);
    ShowListLine();

    while (const std::optional<char> letter = AskTableLetter()) {
        BlockTable table = LoadBlockTable(*letter);
        // Abandoning one table leaves the editor altogether instead of asking for another letter.
        // Tables saved earlier in the session are already on disk.
        if (!EditBlockTable(table, *letter))
            return;
        SaveBlockTable(*letter, table);
        WriteVideoText(Caption, CaptionColours, Concat("Table ", *letter, " is saved"));
    }
}

}  // namespace lettrova::smalltools
