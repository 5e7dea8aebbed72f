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

}  // namespace

std::span<Cell, ScreenColumns * ScreenRows> VideoMemory() {
    return Cells;
}

void PresentScreen() {
    if (!HasTerminal())
        return;
    static host::ScreenWriter writer;
    static host::TerminalSize size = host::MeasureTerminal();
    if (host::TakeResize()) {
        size = host::MeasureTerminal();
        writer = {};
    }
    host::SendToTerminal(writer.Update(Cells, Cursor, size));
    if (std::exchange(BellPending, false))
        host::SendToTerminal("\a");
}

void SoundBell() {
    BellPending = true;
}

}  // namespace lettrova
