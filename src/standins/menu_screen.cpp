/*
 * Draws the main menu and turns key presses into the choice that the menu program acts on. One
 * table, Lines, supplies the text, the order on screen and the keys, and line_ is the index of the
 * highlighted entry in it. Draw reads Directory and CurrentList afresh, so both must be up to date
 * before it is called. WaitForChoice redraws before each key and returns as soon as something is
 * chosen.
 */
#include "standins/menu_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "dialogue/help.h"
#include "entry/record_screen.h"
#include "platform/codepage.h"
#include "platform/program.h"
#include "texts/lists.h"

namespace lettrova::standins {

namespace {

struct Line {
    Key key;
    // Its number is also printed as the key's label, so F2 must have the value 2.
    ChoiceCode choice;
    std::string_view name;
    std::string_view purpose;
};

// The order here is the order on screen. Nine lines from row 13 end on row 21, just above the
// window's bottom edge at 22, so a tenth would run into it.
constexpr std::array<Line, 9> Lines = {{
    {Key::F2, ChoiceCode::F2, "Lists", "Choose the list to work on"},
    {Key::F3, ChoiceCode::F3, "Records", "Add, change, find and print records"},
    {Key::F4, ChoiceCode::F4, "New list", "Start a list, or take in a dBase file"},
    {Key::F5, ChoiceCode::F5, "Layout", "Give the list its fields and indexes"},
    {Key::F6, ChoiceCode::F6, "ZIP+4", "Code the addresses; print the CASS report"},
    {Key::F7, ChoiceCode::F7, "Postage", "Compute and print postage statements"},
    {Key::F8, ChoiceCode::F8, "Tools", "Re-index, run a script, transfer files"},
    {Key::F9, ChoiceCode::F9, "Information", "The list's files, counts and indexes"},
    {Key::F10, ChoiceCode::F10, "Exit", "Leave Lettrova"},
}};
constexpr int LineCount = Lines.size();

constexpr std::array<std::u32string_view, 3> Logo = {
    U"█     █▀▀▀▀ ▀▀█▀▀ ▀▀█▀▀ █▀▀▀▄ ▄▀▀▀▄ █   █ ▄▀▀▀▄",
    U"█     █▀▀▀    █     █   █▀▀█  █   █ ▀▄ ▄▀ █▀▀▀█",
    U"▀▀▀▀▀ ▀▀▀▀▀   ▀     ▀   ▀   ▀  ▀▀▀    ▀   ▀   ▀",
};

// The logo, the current list and the lines stand in one centred column.
constexpr int Left = 9;
constexpr int Width = 64;
constexpr int LogoRow = 3;
constexpr int ListRow = 8;
constexpr int FirstLineRow = 13;

// A key that is not in the table gives LineCount, which callers must not use as an index.
int LineOf(Key key) {
    return static_cast<int>(std::ranges::find(Lines, key, &Line::key) - Lines.begin());
}

// In monochrome the requested foreground is ignored, and everything becomes light grey on black.
Attribute OnBackground(Colour foreground) {
    return MonochromeMode ? Attribute{LightGrey, Black} : Attribute{foreground, Blue};
}

void DrawLogo() {
    int row = LogoRow;
    for (std::u32string_view slice : Logo)
        WriteVideoText({Left, row++}, OnBackground(White), CentreText(Glyphs(slice), Width));
    WriteVideoText({Left, row}, OnBackground(LightCyan),
                   CentreText("Mailing lists, ZIP+4 coding and postage statements", Width));
}

std::string ListState() {
    // The tests run from the most basic lack to the least: a list without a layout is told to
    // press F5 even if it is also marked in use.
    if (Directory.currentList <= 0)
        return Directory.listCount > 0 ? "Press F2 to choose one" : "Press F4 to start one";
    if (CurrentList.layout < 0)
        return "No layout yet: press F5";
    if (CurrentList.inUse)
        return "Must be re-indexed: press F8";
    return Concat(FormatLongCommasTrimmed(CurrentList.recordCount),
                  CurrentList.recordCount == 1 ? " record" : " records");
}

void DrawCurrentList() {
    constexpr int Inside = Width - 2;
    // Inside is 62, so Half is 30: the description starts at column 11, and the state is
    // right-aligned in columns 41 to 70.
    constexpr int Half = Inside / 2 - 1;
    const Attribute frame = OnBackground(LightCyan);
    const std::string top = PadRight(Glyphs(U"─ Current list "), Inside, Glyph(U'─'));
    WriteVideoText({Left, ListRow}, frame, Concat(Glyph(U'┌'), top, Glyph(U'┐')));
    WriteVideoText({Left, ListRow + 1}, frame,
                   Concat(Glyph(U'│'), BlankString(Inside), Glyph(U'│')));
    WriteVideoText({Left, ListRow + 2}, frame,
                   Concat(Glyph(U'└'), std::string(Inside, Glyph(U'─')), Glyph(U'┘')));
    WriteVideoText({Left + 2, ListRow + 1}, OnBackground(Yellow), CurrentList.description);
    // Written after the description, so a description longer than 30 characters is overlaid from
    // column 41 on.
    WriteVideoText({Left + 2 + Half, ListRow + 1}, OnBackground(White), PadLeft(ListState(), Half));
}

// What there is to do next.
Key SuggestedKey() {
    if (Directory.currentList <= 0)
        return Directory.listCount > 0 ? Key::F2 : Key::F4;
    return CurrentList.layout < 0 ? Key::F5 : Key::F3;
}

}  // namespace

MenuScreen::MenuScreen()
    : window_({.x1 = 2,
               .x2 = 79,
               .y1 = 2,
               .y2 = 22,
               .frame = {LightGrey, Blue},
               .text = {White, Blue}}),
      line_(LineOf(SuggestedKey())) {}

void MenuScreen::Draw() const {
    TextWindow.colours = OnBackground(White);
    ClearTextWindow();
    DrawLogo();
    DrawCurrentList();
    DrawLines();
    ShowListLine();
}

void MenuScreen::DrawLines() const {
    for (int row = FirstLineRow; const Line& line : Lines) {
        const std::string key = Concat('F', static_cast<int>(line.choice));
        // The three parts fill Width exactly: 7 columns for the key, 14 for the name and 43 for
        // the purpose.
        WriteVideoText({Left, row}, OnBackground(Yellow), PadLeft(key, 5) + "  ");
        WriteVideoText({Left + 7, row}, OnBackground(White), PadRight(line.name, 14));
        WriteVideoText({Left + 21, row}, OnBackground(LightGrey),
                       PadRight(line.purpose, Width - 21));
        ++row;
    }
    // This must follow the loop, since writing a line sets its colours again.
    SetVideoColours({Left, FirstLineRow + line_, Width, 1},
                    {Black, MonochromeMode ? LightGrey : Cyan});
}

// The lines and the key bar are one menu, so both pairs of arrows move both highlights.
ChoiceCode MenuScreen::WaitForChoice() {
    while (HasTerminal()) {
        Draw();
        const ScopedValue topic(ExplicitHelpTopic, 0);
        DrawKeyBar(Menu::Main);
        HighlightKeyBarItem(Lines[line_].choice, true);
        switch (const Key key = WaitForKey()) {
            case Key::F1: ShowHelp(); break;
            case Key::AltF3: return ChoiceCode::None;
            case Key::Enter: return Lines[line_].choice;
            case Key::Up:
            case Key::Left: line_ = (line_ + LineCount - 1) % LineCount; break;
            case Key::Down:
            case Key::Right: line_ = (line_ + 1) % LineCount; break;
            case Key::Home: line_ = 0; break;
            case Key::End: line_ = LineCount - 1; break;
            default:
                // A function key from the table chooses its line at once and leaves the highlight
                // where it was; other keys just lead to another pass.
                if (LineOf(key) < LineCount)
                    return Lines[LineOf(key)].choice;
        }
    }
    // The menu program treats F10 as leaving, so a run without a terminal ends instead of waiting
    // for keys.
    return ChoiceCode::F10;
}

}  // namespace lettrova::standins
