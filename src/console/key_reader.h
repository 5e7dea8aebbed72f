// The one key reader. While it waits it serves the mouse, the clock and the global hot keys.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/video.h"
#include "platform/keyboard.h"

namespace lettrova {

// Mouse movement, in mickeys, that makes one cursor key.
struct MouseThresholds {
    int horizontal = 8;
    int vertical = 16;
};

struct KeyReaderState {
    Key lastKey = Key::None;  // what the last poll or wait reported
    bool mousePresent = false;
    MouseThresholds mouseSpeed;
    bool clockEnabled = false;
    int clockTicks = 0;                // minutes that the clock has seen go by
    bool batchRequestBlocked = false;  // Alt-F3 is refused
    bool reportAltF1 = false;          // the screen in front has its own use for it

    // Names what is being asked, for the report of a question that nobody is there to answer.
    std::function<std::string()> describeQuestion;
};
inline KeyReaderState KeyReader;

// A script is running. Alt-F3 sets it to ask for one.
inline bool BatchRunning = false;

void InitConsoleUnit();
void InitMouse();

// Drops the mouse movement that has not yet become keys.
void ForgetMouseMotion();

// Never waits; Key::None when there is nothing to report.
Key PollKey();

// The key that is waiting, or Key::None. It stays for the next poll.
Key PeekKey();

// Sleeps until there is a key. With no terminal, ends the run through HaltUnanswered.
Key WaitForKey();

// As WaitForKey, but gives Key::None as soon as the clock has ticked.
Key WaitForKeyOrTick();

// A wait that only acknowledges: with no terminal it passes at once, as Enter.
Key WaitForAnyKey();

// Reads the bare keyboard until Return. With no terminal it passes at once.
void WaitForReturn();

// Ends an unattended run that has met a question which its script does not answer.
[[noreturn]] void HaltUnanswered(std::string_view question);

// Ctrl-F10 makes the reader throw away the next burst of keys; this calls that off.
void DisarmTypeAheadFlush();

// Shows the time on the status row when the minute has changed.
void UpdateClock();

// The next UpdateClock draws the time even if the minute is the same.
void ForgetShownClock();

// Cells put back over the clock's place hold the time of when they were saved; this shows the time
// of now there again.
void RestoreClock(Area restored);

}  // namespace lettrova
