/*
 * Lists a lookup table in a window of 19 rows and returns the entry chosen. PickLookupEntry places
 * the window and runs a LookupPicker, which redraws the page before each key. Digits jump to an
 * entry by its number, and other keys move the highlight or turn the page. current_ and top_ move
 * together so that the highlighted entry is on the page.
 */
#include "maint/lookup_picker.h"

#include <algorithm>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/window.h"
#include "texts/options.h"

namespace lettrova::maint {

namespace {

constexpr int FirstRow = 3;
constexpr int Lines = 19;
constexpr Attribute TextColours{Black, Green};

class LookupPicker {
public:
    LookupPicker(const LookupTableFile& table, int current)
        : table_(table), last_(table.LastEntry()) {
        MoveTo(current);
        // Brings the page back so that it is full where the table allows. With 50 entries and
        // current 45, top_ goes from 45 to 32 and the page shows 32 to 50.
        top_ = std::min(top_, LastTop());
    }

    std::optional<int> Run() {
        while (true) {
            DrawLookupPage();
            const Key key = WaitForKey();
            if (key == Key::Enter || key == Key::F2 || key == Key::F10)
                return key == Key::F10 ? std::nullopt : std::optional(current_);
            if (IsDigit(KeyCharacter(key))) {
                TypeDigit(KeyCharacter(key));
            } else {
                // A key that is no digit ends the number being typed.
                typed_ = 0;
                Move(key);
            }
        }
    }

private:
    int LastTop() const { return std::max(last_ - Lines + 1, 1); }
    bool IsOnPage() const { return current_ >= top_ && current_ < top_ + Lines; }

    // Leaves the page alone while the entry is on it; otherwise the entry becomes the top row. The
    // inner max keeps the bounds in order for an empty table, where current_ is 1.
    void MoveTo(int entry) {
        current_ = std::clamp(entry, 1, std::max(last_, 1));
        top_ = IsOnPage() ? top_ : current_;
    }

    // The highlight stays on its entry if the new page still shows it, else it goes to the top
    // row.
    void TurnPage(int top) {
        top_ = std::clamp(top, 1, LastTop());
        current_ = IsOnPage() ? current_ : top_;
    }

    void Move(Key key) {
        switch (key) {
            case Key::F1: ShowHelp(); break;
            case Key::Home: MoveTo(1); break;
            case Key::Up: MoveTo(current_ - 1); break;
            case Key::Down: MoveTo(current_ + 1); break;
            case Key::PgUp: TurnPage(top_ - Lines); break;
            case Key::PgDn: TurnPage(top_ + Lines); break;
            case Key::End:
                // Turning first puts the last entry on the bottom row. MoveTo alone would make it
                // the top row.
                TurnPage(last_);
                MoveTo(last_);
                break;
            default: break;
        }
    }

    // A number beyond the table starts the typing afresh.
    void TypeDigit(char digit) {
        // With 50 entries, 4 and then 7 go to 4 and 47; a further 3 makes 473, so typed_ returns
        // to 0 and the highlight stays at 47.
        typed_ = typed_ * 10 + (digit - '0');
        if (typed_ > last_)
            typed_ = 0;
        else
            MoveTo(typed_);
    }

    void DrawLookupPage() const {
        for (int line = 1; line <= Lines; ++line) {
            const int entry = top_ + line - 1;
            WriteVideoText(TextWindow.ToScreen({1, line}), {Yellow, Magenta},
                           PadLeft(LongToText(entry), LookupNumberWidth));
            // Rows past the last entry still get a number, with blank text.
            WriteVideoText(TextWindow.ToScreen({LookupNumberWidth + 1, line}),
                           entry == current_ ? Attribute{Black, LightGrey} : TextColours,
                           PadRight(table_.ReadEntry(entry).value_or(""),
                                    TextWindow.area.width - LookupNumberWidth));
        }
    }

    const LookupTableFile& table_;
    const int last_;
    int top_ = 1;
    int current_ = 1;
    int typed_ = 0;
};

}  // namespace

int PickLookupEntry(const FieldDescriptor& field, const LookupTableFile& table, int current) {
    // Worked out before the window opens, because ToScreen counts from the window that is current.
    // The limit leaves room for the number at the right edge.
    const int left =
        std::min(TextWindow.ToScreen({field.column, 1}).column, ScreenColumns - LookupNumberWidth);
    const ScopedKeyBar keyBar;
    const ScopedWindow window({.x1 = left,
                               .x2 = std::min(left + field.width - 1, ScreenColumns),
                               .y1 = FirstRow,
                               .y2 = FirstRow + Lines - 1,
                               .style = FrameStyle::None,
                               .text = TextColours});
    SwitchKeyBar(Menu::LookupList);
    return LookupPicker(table, current).Run().value_or(current);
}

}  // namespace lettrova::maint
