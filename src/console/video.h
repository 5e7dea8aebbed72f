// Direct video output: texts and colours put straight into screen cells.
//
// A run that passes column 80 goes on in the next row. What falls outside the screen is dropped.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scope.h"
#include "platform/video.h"

namespace lettrova {

inline constexpr int StatusRow = 24;
inline constexpr int PromptRow = 25;

struct Area {
    int column = 1;
    int row = 1;
    int width = 0;
    int height = 1;
};

constexpr Area WholeRow(int row) {
    return {1, row, ScreenColumns, 1};
}

// Windows and screens are drawn in black and white. Alt-F8 switches it.
inline bool MonochromeMode = false;

// Writes the first 80 characters of the text.
void WriteVideoText(Point at, Attribute colours, std::string_view text);

// The colours stay.
void WriteVideoChars(Point at, std::string_view text);

// The characters stay.
void SetVideoColours(Area area, Attribute colours);

Cell ReadVideoCell(Point at);

struct VideoImage {
    Area area;
    std::vector<Cell> cells;
};
VideoImage SaveVideoArea(Area area);
void RestoreVideoArea(const VideoImage& image);

// Moves the rows of an area up (or down, for a negative count) and blanks the rows left behind.
void ScrollVideoArea(Area area, int rowsUp, Attribute blank);

// Puts an area back as it was at the end of the scope.
class [[nodiscard]] ScopedVideoArea : Pinned {
public:
    explicit ScopedVideoArea(Area area) : image_(SaveVideoArea(area)) {}
    ~ScopedVideoArea() { RestoreVideoArea(image_); }

private:
    VideoImage image_;
};

inline void SetCursorShape(CursorShape shape) {
    Cursor.shape = shape;
}

// Advances the busy indicator.
void ShowSpinner(Point at);

// The PC's four tones. A terminal has one bell, so the click is silent and the rest sound alike.
void KeyClick();
void ErrorBeep();  // a refusal
void LowBuzz();    // a failure
void TwoToneBeep();

}  // namespace lettrova
