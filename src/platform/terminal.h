// Taking the terminal over and giving it back. Private to the platform layer.
#pragma once

#include <string_view>

namespace lettrova::host {

// Set for a program whose launcher keeps the terminal from one program to the next.
inline constexpr const char* TerminalHeldVariable = "LETTROVA_TERMINAL_HELD";

// When standard input and output are a terminal: makes it raw and switches to its second screen.
void ClaimTerminal();

// Safe in a signal handler.
void ReleaseTerminal();

void SendToTerminal(std::string_view bytes);

struct TerminalSize {
    int columns = 0;
    int rows = 0;
    bool operator==(const TerminalSize&) const = default;
};
TerminalSize MeasureTerminal();

// The terminal is too small for the screen, and shows a notice in its place.
bool IsScreenHidden();

}  // namespace lettrova::host
