// The keys that the key reader reports.
#pragma once

#include <cstdint>

namespace lettrova {

// A plain character (32 to 255) is its own value. Every other key is extended, and its code is a PC
// scan code, a control character or, from 245 on, a code of our own. Esc is reported as F10.
// clang-format off
enum class Key : std::uint16_t {
    None = 0,
    Extended = 0x100,

    CtrlA = Extended + 1, CtrlB,
    CtrlF = Extended + 6,
    Backspace = Extended + 8, Tab, CtrlEnter,
    Enter = Extended + 13, CtrlN,
    AltQ = Extended + 16, AltW, AltE, AltR, AltT, AltY, AltU, AltI, AltO, AltP,
    AltA = Extended + 30, AltS, AltD, AltF, AltG, AltH, AltJ, AltK, AltL,
    AltZ = Extended + 44, AltX, AltC, AltV, AltB, AltN, AltM,
    F1 = Extended + 59, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    Home = Extended + 71, Up, PgUp,
    Left = Extended + 75,
    Right = Extended + 77,
    End = Extended + 79, Down, PgDn, Ins, Del,
    ShiftF1 = Extended + 84, ShiftF2, ShiftF3, ShiftF4, ShiftF5, ShiftF6, ShiftF7, ShiftF8,
    ShiftF9, ShiftF10,
    CtrlF1 = Extended + 94, CtrlF2, CtrlF3, CtrlF4, CtrlF5, CtrlF6, CtrlF7, CtrlF8, CtrlF9,
    CtrlF10,
    AltF1 = Extended + 104, AltF2, AltF3, AltF4, AltF5, AltF6, AltF7, AltF8, AltF9, AltF10,
    CtrlLeft = Extended + 115, CtrlRight, CtrlEnd, CtrlPgDn, CtrlHome,
    Alt1 = Extended + 120, Alt2, Alt3, Alt4, Alt5, Alt6, Alt7, Alt8, Alt9, Alt0,
    CtrlPgUp = Extended + 132,
    ShiftTab = Extended + 245, CtrlZ, CtrlW, CtrlL, CtrlT,
    CtrlK = Extended + 251, CtrlP, CtrlU,
    CtrlY = Extended + 255,
};
// clang-format on

constexpr bool ExtendedKey(Key key) {
    return key >= Key::Extended;
}

// The code alone, in which F10 and the letter D are both 68.
constexpr std::uint8_t KeyCode(Key key) {
    return static_cast<std::uint8_t>(key);
}

constexpr bool IsCharacterKey(Key key) {
    return key != Key::None && !ExtendedKey(key);
}

// The character typed, or '\0' for an extended key.
constexpr char KeyCharacter(Key key) {
    return ExtendedKey(key) ? '\0' : static_cast<char>(key);
}

constexpr Key CharacterKey(char character) {
    return static_cast<Key>(static_cast<unsigned char>(character));
}

constexpr Key ExtendedKeyOf(std::uint8_t code) {
    return static_cast<Key>(static_cast<std::uint16_t>(Key::Extended) + code);
}

}  // namespace lettrova
