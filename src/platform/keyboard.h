// The PC keyboard and mouse, decoded from the terminal.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace lettrova {

// A character, control characters included, or character 0 with the scan code of a special key.
struct Keystroke {
    std::uint8_t character = 0;
    std::uint8_t scanCode = 0;
    bool operator==(const Keystroke&) const = default;
};

// Costs no system call on most calls, so a job may ask once a record or once a comparison.
bool IsKeyWaiting();

// The key that is waiting, which stays there.
std::optional<Keystroke> PeekKeystroke();

// Sleeps until a key comes. With no terminal none ever will, and the program halts with Failure.
Keystroke ReadKeystroke();

// Shows the screen and sleeps until a key is waiting, the mouse has news or the time is up.
void AwaitInput(Milliseconds timeout);

// Throws away what was typed ahead.
void DiscardKeystrokes();

bool IsCapsLockOn();

// Turns the mouse on. False when the settings leave it off or there is no terminal.
bool ResetMouse();

// What the mouse did since it was last asked. A cell is 8 mickeys wide and 16 high.
struct MouseActivity {
    int leftPresses = 0;
    int rightPresses = 0;
    int mickeysRight = 0;
    int mickeysDown = 0;
};
MouseActivity ReadMouse();

}  // namespace lettrova
