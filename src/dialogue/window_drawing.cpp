// Frames, titles and the prompt line.
#include <algorithm>
#include <array>
#include <string>

#include "console/key_reader.h"
#include "console/text.h"
#include "dialogue/key_bar.h"
#include "dialogue/window.h"
#include "platform/codepage.h"

namespace lettrova {

namespace {

struct FrameGlyphs {
    char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// In the order of FrameStyle.
constexpr std::array<FrameGlyphs, 5> Frames = {{
    {Glyph(U'┌'), Glyph(U'┐'), Glyph(U'└'), Glyph(U'┘'), Glyph(U'─'), Glyph(U'│')},
    {Glyph(U'╓'), Glyph(U'╖'), Glyph(U'╙'), Glyph(U'╜'), Glyph(U'─'), Glyph(U'║')},
    {Glyph(U'╒'), Glyph(U'╕'), Glyph(U'╘'), Glyph(U'╛'), Glyph(U'═'), Glyph(U'│')},
    {Glyph(U'╔'), Glyph(U'╗'), Glyph(U'╚'), Glyph(U'╝'), Glyph(U'═'), Glyph(U'║')},
    {' ', ' ', ' ', ' ', ' ', ' '},
}};

// A title that already begins with » comes back unchanged, so decorating twice adds nothing.
// Otherwise the marks are added and the result is cut to what a window record can hold, so a very
// long title loses its closing mark.
std::string DecoratedTitle(std::string_view title) {
    if (title.empty() || title.starts_with(Glyph(U'»')))
        return std::string(title);
    return SliceText(Concat(Glyphs(U"» "), title, Glyphs(U" «")), 1,
                     decltype(WindowRecord::title)::Capacity);
}

// Cutting the title to the line first keeps the replaced stretch inside it. A line of 20 and a
// decorated title of 8 give a start of 10 - 4 = 6, so the title covers offsets 6 to 13.
std::string WithTitle(std::string line, std::string_view plainTitle) {
    const std::string title = DecoratedTitle(plainTitle).substr(0, line.size());
    return line.replace(line.size() / 2 - title.size() / 2, title.size(), title);
}

// The frame lies one cell outside the window on each side.
void DrawFrame(const WindowRecord& window) {
    const FrameGlyphs& glyphs = Frames[static_cast<std::size_t>(window.style)];
    const Attribute colours = window.frameColours;
    const int left = window.x1 - 1;
    // A negative width would turn into a huge string length.
    const std::string line(std::max(window.Width(), 0), glyphs.horizontal);

    // The bottom edge is left out when it would reach StatusRow.
    if (window.y2 + 1 < StatusRow)
        WriteVideoText({left, window.y2 + 1}, colours,
                       Concat(glyphs.bottomLeft, line, glyphs.bottomRight));
    WriteVideoText({left, window.y1 - 1}, colours,
                   Concat(glyphs.topLeft, WithTitle(line, window.title), glyphs.topRight));
    for (int row = window.y1; row <= window.y2; ++row) {
        for (int column : {left, window.x2 + 1})
            WriteVideoText({column, row}, colours, {&glyphs.vertical, 1});
    }
}

}  // namespace

// Only the background counts: yellow on blue turns into light grey on black, anything on light
// grey into black on light grey.
Attribute MonochromeColours(Attribute colours) {
    return colours.Background() == LightGrey ? Attribute{Black, LightGrey}
                                             : Attribute{LightGrey, Black};
}

// The style is compared by order, so the styles that draw a frame must stand before
// FrameStyle::None in the enumeration. When the interior is kept, TextWindow gets the new colours
// but not the new area.
void DrawWindowFrame(const WindowRecord& window, Interior interior) {
    if (window.style < FrameStyle::None)
        DrawFrame(window);
    TextWindow.colours = window.textColours;
    if (interior == Interior::Clear) {
        SetTextWindow(window.Interior());
        ClearTextWindow();
    }
}

void WriteWindowLine(int row, std::string_view text) {
    WriteVideoText(TextWindow.ToScreen({1, row}), TextWindow.colours,
                   CentreText(text, TextWindow.area.width - 2));
}

void ShowPrompt(std::string_view text) {
    WriteVideoText({1, PromptRow}, {Yellow, Blue}, CentreText(text, ScreenColumns));
    // The prompt has overwritten the whole row, so the key bar can no longer count on what it drew
    // there.
    ForgetKeyBar();
}

void ShowProcessingPrompt() {
    ShowPrompt("System Processing Information - Please Wait");
    PresentScreen();
}

void PromptForAnyKey() {
    ShowPrompt("Press Any Key To Continue");
    WaitForAnyKey();
}

void RunScreenSaver() {
    const ScopedWindow blank({.x1 = 1,
                              .x2 = ScreenColumns,
                              .y1 = 1,
                              .y2 = ScreenRows,
                              .style = FrameStyle::None,
                              .text = {LightGrey, Black}});
    WriteWindowLine(1, "Screen Saver Mode - Press Any Key");
    ReadKeystroke();  // the key reader would draw its clock
    // Keys typed along with the waking one must not act on the screen beneath.
    DiscardKeystrokes();
    KeyReader.clockTicks = 0;
}

}  // namespace lettrova
