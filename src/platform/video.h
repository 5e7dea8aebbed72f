// The text screen: 80 x 25 cells that the platform keeps the terminal in step with.
#pragma once

#include <cstdint>
#include <span>

namespace lettrova {

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;

enum Colour : std::uint8_t {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGrey,
    DarkGrey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};

// A foreground on a background: Attribute{Yellow, Blue}. A bright background means blinking.
struct Attribute {
    std::uint8_t bits = LightGrey;

    constexpr Attribute() = default;
    constexpr Attribute(Colour foreground, Colour background)
        : bits(static_cast<std::uint8_t>(background << 4 | foreground)) {}

    constexpr Colour Foreground() const { return static_cast<Colour>(bits & 0x0F); }
    constexpr Colour Background() const { return static_cast<Colour>(bits >> 4); }
    constexpr Attribute Blinking() const {
        return {Foreground(), static_cast<Colour>(Background() | 8)};
    }
    bool operator==(const Attribute&) const = default;
};

struct Cell {
    char character = ' ';
    Attribute attribute;
    bool operator==(const Cell&) const = default;
};

// Columns and rows count from 1.
struct Point {
    int column = 1;
    int row = 1;
    bool operator==(const Point&) const = default;
};

// The cells, row after row. Writing to them costs no system call; changes are sent when the program
// is about to wait, and at most 30 times a second while it looks for keys.
std::span<Cell, ScreenColumns * ScreenRows> VideoMemory();

enum class CursorShape { Hidden, Underline, Block };

struct CursorState {
    Point position;
    CursorShape shape = CursorShape::Underline;
};
inline CursorState Cursor;

// Sends the changes now, ahead of a long stretch that neither waits nor looks for keys.
void PresentScreen();

// Never delays.
void SoundBell();

}  // namespace lettrova
