// Turning the cells that have changed into bytes for a terminal.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/terminal.h"
#include "platform/video.h"

namespace lettrova::host {

// The 16 colours among the terminal's 256, in the part of the palette that no theme changes.
inline constexpr std::array<int, 16> Palette = {16,  19, 34, 37, 124, 127, 130, 248,
                                                240, 63, 83, 87, 203, 207, 227, 231};

bool IsTooSmall(TerminalSize size);

class ScreenWriter {
public:
    using Cells = std::span<const Cell, ScreenColumns * ScreenRows>;

    // What brings a terminal of this size up to date; the view lasts until the next call.
    std::string_view Update(Cells cells, CursorState cursor, TerminalSize size);

private:
    void Start(TerminalSize size);
    void PutCell(Point at, Cell cell);
    void PutCursor(CursorState cursor);
    void MoveTo(Point at);
    void Append(std::string_view before, int number, std::string_view after);

    std::string bytes_;
    TerminalSize size_;
    int firstRow_ = 1;
    std::array<std::optional<Cell>, Cells::extent> shown_;
    std::optional<Attribute> colours_;
    std::optional<Point> position_;
    CursorShape shape_ = CursorShape::Hidden;
};

}  // namespace lettrova::host
