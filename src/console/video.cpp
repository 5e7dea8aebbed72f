/*
 * Reads and writes screen cells through CellAt, which maps a column and row to video memory and
 * diverts positions off the screen. The area functions share ForEachCell, whose fixed row-by-row
 * order lets a saved image be put back without storing positions.
 */
#include "console/video.h"

#include <cstdlib>

namespace lettrova {

namespace {

// A cell that is off the screen is a scrap one, which nobody sees.
Cell& CellAt(int column, int row) {
    static Cell scrap;
    const std::span<Cell> cells = VideoMemory();
    // Column 81 of row 1 gives index 80, the first cell of row 2, which is how a run goes on in
    // the next row. The scrap cell is reset at each use, so a read off the screen gives a default
    // cell.
    const int index = (row - 1) * ScreenColumns + column - 1;
    return index >= 0 && index < std::ssize(cells) ? cells[index] : (scrap = Cell{});
}

template <typename Visit>
void ForEachCell(Area area, Visit visit) {
    for (int row = area.row; row < area.row + area.height; ++row) {
        for (int column = area.column; column < area.column + area.width; ++column)
            visit(CellAt(column, row));
    }
}

}  // namespace

void WriteVideoText(Point at, Attribute colours, std::string_view text) {
    for (char character : text.substr(0, ScreenColumns))
        CellAt(at.column++, at.row) = {character, colours};
}

void WriteVideoChars(Point at, std::string_view text) {
    for (char character : text)
        CellAt(at.column++, at.row).character = character;
}

void SetVideoColours(Area area, Attribute colours) {
    ForEachCell(area, [colours](Cell& cell) { cell.attribute = colours; });
}

Cell ReadVideoCell(Point at) {
    return CellAt(at.column, at.row);
}

VideoImage SaveVideoArea(Area area) {
    VideoImage image{area, {}};
    ForEachCell(area, [&image](const Cell& cell) { image.cells.push_back(cell); });
    return image;
}

void RestoreVideoArea(const VideoImage& image) {
    auto saved = image.cells.begin();
    ForEachCell(image.area, [&](Cell& cell) {
        // Stops writing when the image holds fewer cells than its area.
        if (saved != image.cells.end())
            cell = *saved++;
    });
}

void ScrollVideoArea(Area area, int rowsUp, Attribute blank) {
    // For rows 5 to 14 and rowsUp 1, rows 6 to 14 are saved and restored from row 5, leaving row
    // 14 blank. With -1, rows 5 to 13 return from row 6. A count beyond the height keeps nothing.
    const int keptRows = area.height - std::abs(rowsUp);
    const int firstKept = area.row + (rowsUp > 0 ? rowsUp : 0);
    VideoImage kept = SaveVideoArea({area.column, firstKept, area.width, keptRows});
    ForEachCell(area, [blank](Cell& cell) { cell = {' ', blank}; });
    kept.area.row -= rowsUp;
    RestoreVideoArea(kept);
}

void ShowSpinner(Point at) {
    constexpr std::string_view Cycle = "\\|/-";
    // One step serves all callers, so spinners at different places share the cycle.
    static std::size_t step = 0;
    WriteVideoText(at, {Yellow, Blue}, Cycle.substr(step++ % Cycle.size(), 1));
}

void KeyClick() {
    // The bell is far too loud to stand in for a click on every key.
}

void ErrorBeep() {
    SoundBell();
}

void LowBuzz() {
    SoundBell();
}

void TwoToneBeep() {
    SoundBell();
}

}  // namespace lettrova
