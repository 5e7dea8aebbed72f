/*
 * Shows names in columns and lets the operator move a highlight to one of them. RunPickList
 * prepares the window, prompt row and cursor, and PickList then loops: draw the page, wait for a
 * key, act on it. The scrolling list holds the current entry and the top of the page; typed
 * characters reach it through the type-ahead, other keys directly. When there is nothing to
 * choose, F10 alone ends the loop.
 */
#include "dialogue/pick_list.h"

#include <algorithm>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "dialogue/scrolling_list.h"
#include "dialogue/type_ahead.h"
#include "dialogue/window.h"
#include "platform/program.h"

namespace lettrova {

namespace {

constexpr WindowDefinition PickWindow{
    .x1 = 2, .x2 = 79, .y1 = 10, .y2 = 22, .frame = {Yellow, Magenta}, .text = {White, Cyan}};
constexpr int Rows = PickWindow.y2 - PickWindow.y1 + 1;
constexpr int FirstColumn = PickWindow.x1 + 1;
constexpr int Gap = 4;
constexpr Attribute EntryColours{Yellow, Cyan};

// The last column needs no gap after it, hence the added Gap; the other limit allows for the
// highlight, two cells wider than a name. For width 12 the room is 77, and 77 / 14 and 81 / 16
// both give 5 columns. A name too wide for either still gets one.
int ColumnsFor(int entryWidth) {
    const int room = PickWindow.x2 - PickWindow.x1;
    return std::max(std::min(room / (entryWidth + 2), (room + Gap) / (entryWidth + Gap)), 1);
}

class PickList {
public:
    PickList(std::span<const std::string> names, int entryWidth, PickMode mode)
        : names_(names),
          entryWidth_(entryWidth),
          columns_(ColumnsFor(entryWidth)),
          choosing_(mode == PickMode::Choose && !names.empty()),
          list_(static_cast<int>(names.size()), Rows, columns_),
          typeAhead_(names) {}

    std::optional<int> Run() {
        ShowPrompt(Prompt());
        while (true) {
            Draw();
            const Key key = WaitForKey();
            if (key == Key::F10)
                return std::nullopt;
            // When not choosing, Enter and F2 go on to the code below like other keys.
            if (choosing_ && (key == Key::Enter || key == Key::F2))
                return list_.Current();

            if (IsCharacterKey(key)) {
                list_.MoveTo(typeAhead_.Type(KeyCharacter(key), list_.Current()));
            } else {
                typeAhead_.End();
                list_.Move(key);
            }
        }
    }

private:
    std::string_view Prompt() const {
        if (choosing_)
            return "Use Arrow Keys, Mouse or Alpha Keys to Hilite File    F2=Select  F10=Cancel";
        return list_.Count() > list_.PageSize() ? "Use PgUp or PgDn Keys To Scroll - F10 When Done"
                                                : "Press F10 to Return To Menu";
    }

    // Entries run along the rows. With width 12, 5 columns and the page starting at entry 0, entry
    // 7 is third in the second row: column 3 + 16 * 2 = 35, row 11.
    Point PlaceOf(int entry) const {
        const int onPage = entry - list_.Top();
        return {FirstColumn + (entryWidth_ + Gap) * (onPage % columns_),
                PickWindow.y1 + onPage / columns_};
    }

    void Draw() const {
        ClearTextWindow();
        const int end = std::min(list_.Top() + list_.PageSize(), list_.Count());
        // One more than the width leaves room for a directory's backslash.
        for (int entry = list_.Top(); entry < end; ++entry)
            WriteVideoText(PlaceOf(entry), EntryColours,
                           SliceText(names_[entry], 1, entryWidth_ + 1));
        if (choosing_)
            Highlight();
    }

    // The bar reaches one cell past the name on both sides. Within it, the last character matched
    // by typing is grey: after three matched characters, the third.
    void Highlight() const {
        const Point at = PlaceOf(list_.Current());
        SetVideoColours({at.column - 1, at.row, entryWidth_ + 2, 1}, {Yellow, Blue});
        if (const int matched = std::min(typeAhead_.Matched(), entryWidth_); matched > 0)
            SetVideoColours({at.column + matched - 1, at.row, 1, 1}, {LightGrey, Blue});
    }

    // A view of the caller's strings, which must stay in place while Run is active. Members are
    // initialised in this order, and list_ needs columns_ before it.
    std::span<const std::string> names_;
    int entryWidth_;
    int columns_;
    bool choosing_;
    ScrollingList list_;
    TypeAhead typeAhead_;
};

}  // namespace

std::optional<int> RunPickList(std::span<const std::string> names, int entryWidth,
                               std::string_view title, PickMode mode) {
    // Nobody could press F10 to leave the list.
    if (mode == PickMode::ViewOnly && !HasTerminal())
        return std::nullopt;

    WindowRecord window = DefineWindow(PickWindow);
    // Twelve names under the title "Files" give "Select Choice From Files ( 12 choices)".
    window.title = Concat(mode == PickMode::Choose ? "Select Choice From " : "", title, " (",
                          RightAligned(std::ssize(names), 3), " choices)");
    const ScopedVideoArea promptRow(WholeRow(PromptRow));
    const ScopedValue cursor(Cursor.shape, CursorShape::Hidden);
    const ScopedWindow open(window);
    return PickList(names, entryWidth, mode).Run();
}

}  // namespace lettrova
