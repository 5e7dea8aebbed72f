/*
 * Runs the screen on which a layout is drawn. Each pass of Painter::Run draws the canvas, waits
 * for a key, and either types a character into the grid or serves the key as a command. Grid and
 * cursor belong to the caller's canvas, so changes take effect there at once, even if the painter
 * is then left without finishing. Repeat and Extend are modes of the Painter object and are off
 * again at the next RunPainter.
 */
#include "layoutdef/painter.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/key_reader.h"
#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "layoutdef/item_moves.h"
#include "layoutdef/placement.h"
#include "platform/codepage.h"
#include "texts/common.h"
#include "texts/layoutdef.h"

namespace lettrova::layoutdef {

namespace {

constexpr int TabWidth = 8;
constexpr Attribute ModeColours = Attribute{Black, Green}.Blinking();

// With Extend on, the numeric keypad draws boxes and the other keys give the upper code page.
char ExtendedCharacter(char key, bool singleLines) {
    constexpr std::string_view Keys = "+,-./0123456789";
    constexpr char UpperHalf = '\x80';
    const std::size_t place = Keys.find(key);
    // Sets the top bit: 'A', 0x41, becomes 0xC1.
    if (place == std::string_view::npos)
        return static_cast<char>(key | UpperHalf);
    // The glyphs stand in the order of Keys, so one index serves both: '7' is at 12 and gives the
    // upper left corner. The comma, full stop, slash and 0 stand for themselves.
    return Glyphs(singleLines ? U"┼,─./0└┴┘├│┤┌┬┐" : U"╬,═./0╚╩╝╠║╣╔╦╗")[place];
}

class Painter {
public:
    explicit Painter(Canvas& canvas)
        : canvas_(canvas), grid_(canvas.grid), cursor_(canvas.cursor) {}

    bool Run() {
        while (true) {
            SwitchKeyBar(Menu::Painter);
            Draw();
            const Key key = WaitForKey();
            // When the question is answered with no, the key falls through to ServeKey, which does
            // nothing with it.
            if (key == Key::F2 && AskYesNo(Message::ConfirmFinished, "Layout"))
                return true;
            if ((key == Key::F9 || key == Key::F10) && AskYesNo(Message::NotSaved))
                return false;
            if (IsCharacterKey(key))
                Type(KeyCharacter(key));
            else
                ServeKey(key);
        }
    }

private:
    const GridCell& Here() const { return grid_.At(cursor_); }

    void Draw() const {
        canvas_.Draw();
        if (repeated_)
            WriteVideoText({55, 2}, ModeColours, " Repeat ON ");
        if (extend_)
            WriteVideoText({69, 2}, ModeColours, " Extend ON ");
    }

    void ServeKey(Key key) {
        switch (key) {
            case Key::F1: ShowHelp(); break;
            case Key::F3: PlaceOrChange(PlaceStandardPrompt); break;
            case Key::F4: PlaceOrChange(PlaceFieldByType); break;
            case Key::Enter: PlaceOrChange(StartNextRow); break;
            case Key::F5: ToggleRepeat(); break;
            case Key::F6: extend_ = !extend_; break;
            case Key::Backspace: Backspace(); break;
            case Key::Del: Delete(); break;
            case Key::Ins: grid_.InsertCell(cursor_); break;
            case Key::CtrlN: InsertRow(); break;
            case Key::CtrlY: DeleteRow(); break;
            case Key::Tab:
            // Goes to the next multiple of 8: from column 1 to 8, from 8 to 16.
            case Key::CtrlF: ToColumn((cursor_.column / TabWidth + 1) * TabWidth); break;
            case Key::ShiftTab:
            // Goes back to the multiple of 8 before the cursor: from 16 to 8. From 8 it works out
            // as 0, which ToColumn raises to 1.
            case Key::CtrlA: ToColumn((cursor_.column - 1) / TabWidth * TabWidth); break;
            case Key::Home: ToColumn(1); break;
            case Key::End: ToColumn(grid_.Width() - 1); break;
            case Key::PgUp: cursor_ = {1, PainterGrid::FirstRow}; break;
            case Key::PgDn: cursor_ = {1, grid_.Height()}; break;
            case Key::Up: Step(0, -1); break;
            case Key::Down: Step(0, +1); break;
            case Key::Left: Step(-1, 0); break;
            case Key::Right: Step(+1, 0); break;
            default: break;
        }
    }

    // Has the signature of the placing functions, so that Enter can go through PlaceOrChange as
    // well.
    static void StartNextRow(Canvas& canvas) {
        canvas.cursor = {1, std::min(canvas.cursor.row + 1, canvas.grid.Height())};
    }

    // On an empty cell the key does its own work; on a prompt or a field F3, F4 and Enter alike
    // offer to move, copy or delete it.
    void PlaceOrChange(void (*onEmptyCell)(Canvas&)) {
        if (Here().IsEmpty())
            onEmptyCell(canvas_);
        else
            MoveCopyOrDeleteItem(canvas_);
    }

    void Type(char key) {
        // With Extend on, the asterisk switches between double and single lines and is not drawn
        // itself.
        if (extend_ && key == '*') {
            singleLines_ = !singleLines_;
            return;
        }
        // The last column takes no typing, and a field is not overwritten one cell at a time.
        if (cursor_.column >= grid_.Width() || Here().IsField()) {
            ErrorBeep();
            return;
        }
        grid_.Put(GridItem::Prompt(cursor_,
                                   Concat(extend_ ? ExtendedCharacter(key, singleLines_) : key)));

        // These keys draw the upright line and the upper right corner, from which a box goes on
        // downwards. In the bottom row the cursor stays where it is.
        const bool leadsDown = extend_ && (key == '5' || key == '9');
        if (leadsDown)
            cursor_.row = std::min(cursor_.row + 1, grid_.Height());
        else
            ++cursor_.column;
    }

    void ToColumn(int column) { cursor_.column = std::clamp(column, 1, grid_.Width()); }

    void Step(int columns, int rows) {
        // A field under the cursor would be overwritten by the repeated character, so the step is
        // refused.
        if (repeated_ && Here().IsField()) {
            ErrorBeep();
            return;
        }
        // Fills the cell that is being left, before the edge is tested; a step that fails at the
        // edge has still drawn.
        if (repeated_)
            grid_.Put(GridItem::Prompt(cursor_, Concat(*repeated_)));

        const Point next{cursor_.column + columns, cursor_.row + rows};
        if (next.column < 1 || next.column > grid_.Width() || next.row < PainterGrid::FirstRow ||
            next.row > grid_.Height())
            ErrorBeep();
        else
            cursor_ = next;
    }

    // Repeat takes its character from the prompt cell under the cursor. When it is on, the key
    // turns it off wherever the cursor stands.
    void ToggleRepeat() {
        if (!repeated_ && Here().IsPrompt())
            repeated_ = static_cast<char>(Here().code);
        else
            repeated_.reset();
    }

    void Backspace() {
        // In column 1 there is nothing to the left, and the rows are not joined.
        if (cursor_.column > 1) {
            --cursor_.column;
            Delete();
        }
    }

    void Delete() {
        // A field goes only as a whole, by way of MoveCopyOrDeleteItem.
        if (Here().IsField())
            ShowMessage(Message::CannotDeleteFieldCell);
        else
            grid_.DeleteCell(cursor_);
    }

    void InsertRow() {
        if (!grid_.InsertRow(cursor_.row))
            ErrorBeep();
    }

    void DeleteRow() {
        grid_.DeleteRow(cursor_.row);
        cursor_.column = 1;
    }

    Canvas& canvas_;
    PainterGrid& grid_;
    Point& cursor_;
    // Holds a character exactly while Repeat is on.
    std::optional<char> repeated_;
    bool extend_ = false;
    bool singleLines_ = false;
};

}  // namespace

bool RunPainter(Canvas& canvas) {
    return Painter(canvas).Run();
}

}  // namespace lettrova::layoutdef
