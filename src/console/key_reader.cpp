#include "console/key_reader.h"

#include <algorithm>
#include <chrono>

#include "console/dates.h"
#include "console/hot_keys.h"
#include "console/proper_case.h"
#include "console/text.h"
#include "console/video.h"
#include "platform/program.h"

namespace lettrova {

namespace {

using namespace std::chrono_literals;

constexpr Area ClockPlace{46, StatusRow, 8, 1};
constexpr Attribute ClockColours{Black, LightGrey};
constexpr int NoMinute = -1;
constexpr std::uint8_t ShiftTabScanCode = 15;
constexpr std::uint8_t Escape = 27;

struct ReaderState {
    int motionRight = 0;  // mickeys that have not yet become keys
    int motionDown = 0;
    int shownMinute = NoMinute;
    bool speedScreenActive = false;
    bool flushArmed = false;
} State;

constexpr std::uint8_t Ctrl(char letter) {
    return static_cast<std::uint8_t>(letter - '@');
}

Key MapControlKey(std::uint8_t character) {
    switch (character) {
        case Ctrl('C'): return Key::PgDn;
        case Ctrl('D'): return Key::Right;
        case Ctrl('E'): return Key::Up;
        case Ctrl('G'): return Key::Del;
        case Ctrl('K'): return Key::CtrlK;
        case Ctrl('L'): return Key::CtrlL;
        case Ctrl('P'): return Key::CtrlP;
        case Ctrl('R'): return Key::PgUp;
        case Ctrl('S'): return Key::Left;
        case Ctrl('T'): return Key::CtrlT;
        case Ctrl('U'): return Key::CtrlU;
        case Ctrl('V'): return Key::Ins;
        case Ctrl('W'): return Key::CtrlW;
        case Ctrl('X'): return Key::Down;
        case Ctrl('Y'): return Key::CtrlY;
        case Ctrl('Z'): return Key::CtrlZ;
        case Escape: return Key::F10;
        default: return ExtendedKeyOf(character);
    }
}

Key MapKeystroke(Keystroke stroke) {
    if (stroke.character >= ' ')
        return CharacterKey(static_cast<char>(stroke.character));
    if (stroke.character != 0)
        return MapControlKey(stroke.character);
    if (stroke.scanCode == 0)
        return Key::None;
    return stroke.scanCode == ShiftTabScanCode ? Key::ShiftTab : ExtendedKeyOf(stroke.scanCode);
}

// Gives what is left of the key for the caller.
Key ServeHotKey(Key key) {
    switch (key) {
        case Key::CtrlF10: State.flushArmed = true; return key;
        case Key::AltF1:
            if (KeyReader.reportAltF1)
                return key;
            ShowFreeMemory();
            return Key::None;
        case Key::AltF8: AskMonochromeMode(); return Key::None;
        case Key::AltF3:
            if (KeyReader.batchRequestBlocked)
                LowBuzz();
            else
                BatchRunning = true;
            return key;
        case Key::AltF10: {
            if (State.speedScreenActive || !KeyReader.mousePresent)
                return Key::F10;
            const ScopedValue active(State.speedScreenActive, true);
            MouseSpeedScreen();
            return Key::None;
        }
        default: return key;
    }
}

// Turns one threshold's worth of motion into a key.
void TakeMotion(int& motion, int threshold, Key forward, Key backward, Key& key) {
    if (motion > threshold) {
        motion -= threshold;
        key = forward;
    } else if (motion < -threshold) {
        motion += threshold;
        key = backward;
    }
}

Key PollMouse() {
    if (!KeyReader.mousePresent)
        return Key::None;

    const MouseActivity activity = ReadMouse();
    Key key = Key::None;
    if (activity.leftPresses > 0)
        key = Key::Enter;
    if (activity.rightPresses > 0)
        key = Key::F10;

    State.motionRight += activity.mickeysRight;
    State.motionDown += activity.mickeysDown;
    // A threshold of 0 in a damaged directory would turn one movement into keys without end.
    const MouseThresholds speed = KeyReader.mouseSpeed;
    TakeMotion(State.motionRight, std::max(speed.horizontal, 1), Key::Right, Key::Left, key);
    TakeMotion(State.motionDown, std::max(speed.vertical, 1), Key::Down, Key::Up, key);
    return key;
}

void FlushTypeAhead() {
    while (IsKeyWaiting()) {
        ReadKeystroke();
        AwaitInput(15ms);
    }
    State.flushArmed = false;
}

Key NextKey() {
    if (const Key key = PollMouse(); key != Key::None)
        return key;
    if (!IsKeyWaiting())
        return Key::None;
    if (State.flushArmed) {
        FlushTypeAhead();
        return Key::None;
    }
    return ServeHotKey(MapKeystroke(ReadKeystroke()));
}

}  // namespace

void InitConsoleUnit() {
    State = {};
    FreeCapsTable();
    InitMouse();
}

void InitMouse() {
    if (KeyReader.mousePresent)
        return;
    ForgetMouseMotion();
    KeyReader.mousePresent = ResetMouse();
}

void ForgetMouseMotion() {
    State.motionRight = 0;
    State.motionDown = 0;
}

Key PollKey() {
    UpdateClock();
    KeyReader.lastKey = NextKey();
    return KeyReader.lastKey;
}

Key PeekKey() {
    return MapKeystroke(PeekKeystroke().value_or(Keystroke{}));
}

Key WaitForKeyOrTick() {
    const int ticks = KeyReader.clockTicks;
    while (PollKey() == Key::None) {
        if (!HasTerminal())
            HaltUnanswered(KeyReader.describeQuestion ? KeyReader.describeQuestion() : "a key");
        if (KeyReader.clockTicks != ticks)
            break;
        AwaitInput(std::max(1s, 1min - std::chrono::seconds(Now().second)));
    }
    return KeyReader.lastKey;
}

Key WaitForKey() {
    while (WaitForKeyOrTick() == Key::None) {
    }
    return KeyReader.lastKey;
}

Key WaitForAnyKey() {
    if (HasTerminal())
        return WaitForKey();
    KeyReader.lastKey = Key::Enter;
    return KeyReader.lastKey;
}

void WaitForReturn() {
    while (HasTerminal() && ReadKeystroke().character != '\r') {
    }
}

void HaltUnanswered(std::string_view question) {
    LogUnattended(Concat("There is no terminal, and the script does not answer: ", question));
    Halt(ExitStatus::Failure);
}

void DisarmTypeAheadFlush() {
    State.flushArmed = false;
}

void UpdateClock() {
    if (!KeyReader.clockEnabled)
        return;
    if (const int minute = MinutesNow(); minute != State.shownMinute) {
        State.shownMinute = minute;
        WriteVideoText({ClockPlace.column, ClockPlace.row}, ClockColours, CurrentTimeText());
        ++KeyReader.clockTicks;
    }
}

void ForgetShownClock() {
    State.shownMinute = NoMinute;
}

void RestoreClock(Area restored) {
    const auto overlaps = [](int start, int length, int clockStart, int clockLength) {
        return start < clockStart + clockLength && clockStart < start + length;
    };
    if (!KeyReader.clockEnabled || State.shownMinute == NoMinute ||
        !overlaps(restored.column, restored.width, ClockPlace.column, ClockPlace.width) ||
        !overlaps(restored.row, restored.height, ClockPlace.row, ClockPlace.height))
        return;
    UpdateClock();  // a minute that has gone by meanwhile counts as usual
    WriteVideoText({ClockPlace.column, ClockPlace.row}, ClockColours, CurrentTimeText());
}

}  // namespace lettrova
