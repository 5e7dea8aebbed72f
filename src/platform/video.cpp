/*
 * Holds the cells and the pending bell, and sends what is new to the terminal when PresentScreen
 * is called. The display is measured on first use and again after a resize.
 */
#include "platform/video.h"

#include <array>
#include <utility>

#include "platform/program.h"
#include "platform/screen_writer.h"
#include "platform/signals.h"

namespace lettrova {

namespace {

std::array<Cell, ScreenColumns * ScreenRows> Cells;
bool BellPending = false;

struct Display {
    host::ScreenWriter writer;
    host::TerminalSize size = host::MeasureTerminal();
};

// Measured again after every change of size.
Display& TheDisplay() {
    static Display display;
    if (host::TakeResize()) {
        display.size = host::MeasureTerminal();
        // A new writer has no record of shown cells, so nothing drawn at the old size is taken as
        // still there.
        display.writer = {};
    }
    return display;
}

}  // namespace

std::span<Cell, ScreenColumns * ScreenRows> VideoMemory() {
    return Cells;
}

void PresentScreen() {
    if (!HasTerminal())
        return;
    Display& display = TheDisplay();
    host::SendToTerminal(display.writer.Update(Cells, Cursor, display.size));
    // Several SoundBell calls since the last present ring once.
    if (std::exchange(BellPending, false))
        host::SendToTerminal("\a");
}

bool host::IsScreenHidden() {
    return HasTerminal() && IsTooSmall(TheDisplay().size);
}

void SoundBell() {
    BellPending = true;
}

}  // namespace lettrova
