/*
 * Shows the fields of a dBase file in a scrolling window and returns the one the operator picks.
 * Run draws, waits for a key and either ends with a field or passes the key to ServeKey, which
 * moves the list. After each move SkipPlaced takes the bar off fields that are already on the
 * grid. The list position is the only state that changes between keys.
 */
#include "layoutdef/dbf_chooser.h"

#include <algorithm>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/scrolling_list.h"
#include "dialogue/window.h"
#include "platform/codepage.h"
#include "texts/common.h"

namespace lettrova::layoutdef {

namespace {

constexpr int MaxRows = 21;
constexpr Attribute FrameColours{Yellow, Magenta};
constexpr Attribute BarColours{Black, LightGrey};

class DbfChooser {
public:
    DbfChooser(const DbfFile& file, const PainterGrid& grid)
        : fields_(file.fields),
          grid_(grid),
          list_(static_cast<int>(fields_.size()),
                std::min(static_cast<int>(fields_.size()), MaxRows)) {}

    // The result points into the fields of the file, so it holds only while that vector is
    // unchanged. It is null after F10.
    const DbfField* Run() {
        const ScopedKeyBar keyBar;
        SwitchKeyBar(Menu::ChoiceBox);
        ExplicitHelpTopic = 0;
        const ScopedWindow open({.title = "Dbase Name        Length",
                                 .x1 = 48,
                                 .x2 = 78,
                                 .y1 = 2,
                                 .y2 = list_.PageSize() + 1,
                                 .frame = FrameColours,
                                 .text = {LightCyan, Blue},
                                 .name = "DBASE FLDS"});
        // Puts the bar on the first field not yet placed before anything is drawn.
        SkipPlaced(+1);
        while (true) {
            Draw();
            const Key key = WaitForKey();
            // Letters count from the top row in view, not from the start of the list: with Top at
            // 5, C gives row 2 and so entry 7.
            const int letterRow = UpperCaseAscii(KeyCharacter(key)) - 'A';
            if (letterRow >= 0 && letterRow < list_.PageSize())
                return FieldAt(list_.Top() + letterRow);
            if (key == Key::Enter || key == Key::F2)
                return FieldAt(list_.Current());
            if (key == Key::F10)
                return nullptr;
            ServeKey(key);
        }
    }

private:
    // Null for an entry past the end, so Enter in an empty list ends like F10.
    const DbfField* FieldAt(int entry) const {
        return entry < list_.Count() ? &fields_[entry] : nullptr;
    }

    void ServeKey(Key key) {
        switch (key) {
            case Key::F1: ShowHelp(); return;
            // A page turn is one row less than the page, 20 for a page of 21, which keeps a row of
            // the old page in view.
            case Key::PgUp: list_.TurnPage(1 - list_.PageSize()); break;
            case Key::PgDn: list_.TurnPage(list_.PageSize() - 1); break;
            case Key::Home:
            case Key::End:
            case Key::Up:
            case Key::Down: list_.Move(key); break;
            // Leaves before SkipPlaced, since nothing has moved.
            default: return;
        }
        // The search goes on the way the key was heading. End searches backward, as nothing lies
        // beyond the last entry.
        SkipPlaced(key == Key::Up || key == Key::PgUp || key == Key::End ? -1 : +1);
    }

    // Turns back at the end of the list, and stays when every field is placed.
    void SkipPlaced(int step) {
        // Both passes start at the current entry, so a free field is kept. With five fields, the
        // bar on entry 3, and 3 and 4 placed, a step of +1 tries 3 and 4, then turns back and
        // stops at 2 if that is free.
        for (int direction : {step, -step}) {
            for (int entry = list_.Current(); entry >= 0 && entry < list_.Count();
                 entry += direction) {
                if (!grid_.IsPlaced(fields_[entry]))
                    return list_.MoveTo(entry);
            }
        }
    }

    // The marks lie on row 0, in the frame. Where there is nothing more to show, the frame's own
    // line is written, which wipes an arrow left from the last drawing.
    void Draw() const {
        for (int row = 0; row < list_.PageSize(); ++row)
            DrawRow(row);
        DrawScrollMark(2, list_.Top() > 0, Glyph(U'↑'));
        DrawScrollMark(TextWindow.area.width - 1, list_.Top() + list_.PageSize() < list_.Count(),
                       Glyph(U'↓'));
    }

    void DrawRow(int row) const {
        const int entry = list_.Top() + row;
        const DbfField* field = FieldAt(entry);
        if (field == nullptr)
            return;
        // Placed fields stay listed in black, but the bar's colours take precedence.
        const Attribute colours{grid_.IsPlaced(*field) ? Black : LightCyan, Blue};
        WriteVideoText(TextWindow.ToScreen({1, row + 1}),
                       entry == list_.Current() ? BarColours : colours,
                       PadRight(field->name, 23) + FormatLongCommas(field->length, 3));
        // The letter belongs to the row, so a field's letter changes as the list scrolls, in step
        // with how Run reads it.
        WriteVideoText(TextWindow.ToScreen({TextWindow.area.width, row + 1}), BarColours,
                       Concat(LetterAt(row)));
    }

    static void DrawScrollMark(int column, bool more, char arrow) {
        WriteVideoText(TextWindow.ToScreen({column, 0}),
                       more ? Attribute{Blue, LightGrey} : FrameColours,
                       Concat(more ? arrow : Glyph(U'═')));
    }

    // Declared before `list_`, whose initialiser reads its size. Both references need the file and
    // the grid to outlive the chooser.
    const std::vector<DbfField>& fields_;
    const PainterGrid& grid_;
    ScrollingList list_;
};

}  // namespace

const DbfField* PickDbfField(const DbfFile& file, const PainterGrid& grid) {
    return DbfChooser(file, grid).Run();
}

}  // namespace lettrova::layoutdef
