#include "console/hot_keys.h"

#include <algorithm>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/video.h"
#include "platform/codepage.h"
#include "platform/memory.h"

namespace lettrova {

namespace {

constexpr Attribute ScaleColours{Yellow, Blue};
constexpr int SlowestThreshold = 50;

void DrawSpeedScales() {
    const std::string keys =
        Glyphs(U"Horizontal     Slow ← → Fast  ║ Vertical     Slow  ↓ ↑ Fast  ║ F10=Done");
    WriteVideoText({1, PromptRow}, ScaleColours, CentreText(keys, ScreenColumns));

    WriteVideoText({66, 3}, ScaleColours, Glyphs(U"┌ Fast"));
    for (int row = 4; row <= 18; ++row)
        WriteVideoText({66, row}, ScaleColours, Glyphs(row > 4 && row % 3 == 1 ? U"├" : U"│"));
    WriteVideoText({66, 19}, ScaleColours, Glyphs(U"└ Slow"));

    WriteVideoText({12, 21}, ScaleColours,
                   Glyphs(U"┌───┬────┬────┬────┬────┬────┬────┬────┬────┬────┐"));
    WriteVideoText({10, 22}, ScaleColours, Concat("Slow", BlankString(45), "Fast"));
}

void DrawSpeeds(MouseThresholds speed) {
    const auto draw = [](int column, int threshold) {
        WriteVideoText({column, PromptRow}, {White, Blue},
                       IntToText(SlowestThreshold + 1 - threshold, 3));
    };
    draw(16, speed.horizontal);
    draw(46, speed.vertical);
}

void DrawMarkers(MouseThresholds speed, bool visible) {
    WriteVideoText({62 - speed.horizontal, 20}, ScaleColours, Glyphs(visible ? U"▼" : U" "));
    WriteVideoText({65, speed.vertical / 3 + 3}, ScaleColours, Glyphs(visible ? U"►" : U" "));
}

void Adjust(int& threshold, int step) {
    KeyClick();
    threshold = std::clamp(threshold + step, 1, SlowestThreshold);
}

void ChangeSpeed(MouseThresholds& speed, Key key) {
    switch (key) {
        case Key::Home: speed = {}; break;
        case Key::Up: Adjust(speed.vertical, -1); break;
        case Key::Down: Adjust(speed.vertical, +1); break;
        case Key::Left: Adjust(speed.horizontal, +1); break;
        case Key::Right: Adjust(speed.horizontal, -1); break;
        default: ErrorBeep();
    }
}

}  // namespace

void ShowFreeMemory() {
    const ScopedVideoArea promptRow(WholeRow(PromptRow));
    const std::string text =
        Concat("Memory Free: ", FreeHeapBytes() / 1024, "K  -  Press Any Key To Continue");
    WriteVideoText({1, PromptRow}, {Yellow, Blue}, CentreText(text, ScreenColumns));
    WaitForKey();
}

void AskMonochromeMode() {
    const ScopedVideoArea promptRow(WholeRow(PromptRow));
    ErrorBeep();
    WriteVideoText({1, PromptRow}, {Yellow, Magenta},
                   PadRight("Set Monochrome Mode (Y or N)", ScreenColumns));
    char answer = '\0';
    while (answer != 'Y' && answer != 'N')
        answer = UpperCaseChar(static_cast<char>(ReadKeystroke().character));
    MonochromeMode = answer == 'Y';
}

void MouseSpeedScreen() {
    constexpr Area Covered{2, 2, 78, 22};
    const ScopedVideoArea covered(Covered);
    const ScopedVideoArea promptRow(WholeRow(PromptRow));
    SetVideoColours(Covered, {Blue, Blue});
    DrawSpeedScales();

    MouseThresholds& speed = KeyReader.mouseSpeed;
    while (true) {
        DrawSpeeds(speed);
        DrawMarkers(speed, true);
        const Key key = WaitForKey();
        ForgetMouseMotion();
        DrawMarkers(speed, false);
        if (key == Key::F10)
            return;
        ChangeSpeed(speed, key);
    }
}

}  // namespace lettrova
