/*
 * Turns the bytes of one key press or mouse event into a keystroke, a report or a prefix for the
 * next key. It keeps no state: while the result is incomplete, the caller adds a byte and has the
 * whole buffer decoded again, or calls DecodeStalledInput when none comes. Escape sequences go to
 * Sequence, which picks a decoder by their first and last bytes, and other input goes to
 * Character. Special keys then end in Press, which chooses a scan code, and characters in Type,
 * which applies the modifiers.
 */
#include "platform/key_decoder.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/codepage.h"

namespace lettrova::host {

namespace {

constexpr char Escape = '\x1B';
constexpr char Rubout = '\x7F';
// A sequence that has not ended by this length is dropped, so that garbage cannot keep the reader
// waiting for its end.
constexpr std::size_t LongestSequence = 32;
constexpr TerminalInput Incomplete{.complete = false};

// The scan codes of a key alone, with Shift, with Ctrl and with Alt.
struct SpecialKey {
    int plain, shift, ctrl, alt;
};

constexpr SpecialKey Up{72, 72, 141, 152}, Down{80, 80, 145, 160};
constexpr SpecialKey Left{75, 75, 115, 155}, Right{77, 77, 116, 157};
constexpr SpecialKey Home{71, 71, 119, 151}, End{79, 79, 117, 159};
constexpr SpecialKey PgUp{73, 73, 132, 153}, PgDn{81, 81, 118, 161};
constexpr SpecialKey Ins{82, 82, 146, 162}, Del{83, 83, 147, 163};
// The four codes are equal because the sequence may or may not name Shift as held.
constexpr SpecialKey BackTab{15, 15, 15, 15};

// This holds for F1 to F10, which is as far as the callers go: F1 gives 59, 84, 94 and 104.
constexpr SpecialKey Function(int number) {
    return {58 + number, 83 + number, 93 + number, 103 + number};
}

TerminalInput Scan(int code) {
    return {.key = Keystroke{0, static_cast<std::uint8_t>(code)}};
}

TerminalInput Press(SpecialKey key, Modifiers held) {
    // A keystroke has room for one code, so Alt goes before Ctrl and Ctrl before Shift.
    if (held.alt || held.ctrl)
        return Scan(held.alt ? key.alt : key.ctrl);
    return Scan(held.shift ? key.shift : key.plain);
}

TerminalInput AltCharacter(char character) {
    struct KeyRow {
        std::string_view keys;
        int firstCode;
    };
    const char lower =
        static_cast<char>(character >= 'A' && character <= 'Z' ? character + 32 : character);
    // Codes run on along a row of the keyboard: "e" is at place 2 of the first row, so Alt-E is 16
    // + 2 = 18. A character in none of the rows gives no key.
    for (const KeyRow row : {KeyRow{"qwertyuiop", 16}, KeyRow{"asdfghjkl", 30},
                             KeyRow{"zxcvbnm", 44}, KeyRow{"1234567890-=", 120}}) {
        if (const std::size_t place = row.keys.find(lower); place != std::string_view::npos)
            return Scan(row.firstCode + static_cast<int>(place));
    }
    return {};
}

TerminalInput Type(char character, Modifiers held) {
    // Ctrl is applied first, so that Ctrl-] is known below whether it came as one control byte or
    // as "]" with Ctrl held. Ctrl-A is 'a' & 0x1F, which is 1, for either case of the letter.
    if (held.ctrl && character == '\r')
        character = '\n';
    else if (held.ctrl && character > '@' && character < Rubout)
        character &= 0x1F;

    if (character == (']' & 0x1F))
        return {.prefix = {.alt = true}};
    if (character == ('\\' & 0x1F))
        return {.prefix = {.ctrl = true}};
    if (held.alt && character != Escape)
        return AltCharacter(character);
    if (held.shift && character == '\t')
        return Press(BackTab, {});
    // Character 0 marks a special key, so it cannot stand for a character of its own.
    if (character == '\0')
        return {};
    // Terminals commonly send 7F for the Backspace key, where a PC program expects 8.
    return {.key = Keystroke{static_cast<std::uint8_t>(character == Rubout ? '\b' : character)}};
}

// The key of a sequence that ends in a letter.
TerminalInput LetterKey(char letter, Modifiers held) {
    switch (letter) {
        case 'A': return Press(Up, held);
        case 'B': return Press(Down, held);
        case 'C': return Press(Right, held);
        case 'D': return Press(Left, held);
        case 'F': return Press(End, held);
        case 'H': return Press(Home, held);
        case 'M': return Type('\r', held);
        case 'Z': return Press(BackTab, held);
        default: break;
    }
    return letter >= 'P' && letter <= 'S' ? Press(Function(letter - 'P' + 1), held)
                                          : TerminalInput{};
}

// The key of a sequence that ends in "~".
TerminalInput NumberedKey(int number, Modifiers held) {
    // The number less 1 is the index, so 3 is Del; Home and End each have two numbers.
    constexpr std::array Editing = {Home, Ins, Del, End, PgUp, PgDn, Home, End};
    // The place in the list gives the function key, since the numbers have gaps: 17 is at index 5
    // and so is F6.
    constexpr std::array Functions = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
    // The Linux console gives shifted function keys numbers of their own: 29 is at index 3 and so
    // is Shift-F4.
    constexpr std::array ConsoleShifted = {25, 26, 28, 29, 31, 32, 33, 34};

    if (number >= 1 && number <= std::ssize(Editing))
        return Press(Editing[number - 1], held);
    if (const auto* key = std::ranges::find(Functions, number); key != Functions.end())
        return Press(Function(static_cast<int>(key - Functions.begin()) + 1), held);
    if (const auto* key = std::ranges::find(ConsoleShifted, number); key != ConsoleShifted.end())
        return Press(Function(static_cast<int>(key - ConsoleShifted.begin()) + 1), {.shift = true});
    return {};
}

// The key of a sequence that gives a Unicode number, in whose private area the keypad lies.
TerminalInput SymbolKey(int symbol, Modifiers held) {
    constexpr int FirstKeypadKey = 57399;
    constexpr std::string_view KeypadCharacters = "0123456789./*-+\r=,";
    constexpr std::array KeypadMoves = {Left, Right, Up, Down, PgUp, PgDn, Home, End, Ins, Del};

    // A symbol below the keypad turns into a huge unsigned number and fails both range checks.
    // 57417 gives 18, just past the characters, and so the first move, Left.
    const auto keypad = static_cast<std::size_t>(symbol - FirstKeypadKey);
    if (keypad < KeypadCharacters.size())
        return Type(KeypadCharacters[keypad], held);
    if (keypad - KeypadCharacters.size() < KeypadMoves.size())
        return Press(KeypadMoves[keypad - KeypadCharacters.size()], held);
    const std::optional<char> character = ToCodePage(static_cast<char32_t>(symbol));
    return character ? Type(*character, held) : TerminalInput{};
}

// Numbers between semicolons; what follows a colon refines one and is passed over.
std::array<int, 3> Parameters(std::string_view text) {
    constexpr int Limit = 1'000'000;
    std::array<int, 3> numbers{};
    std::size_t index = 0;
    bool refining = false;
    for (char c : text) {
        // For "97:65;5u" this gives 97, 5 and 0: the colon hides 65 until the next semicolon.
        // Missing numbers stay 0, and those after the third are dropped.
        index += c == ';';
        refining = c == ':' || (refining && c != ';');
        // The limit keeps a long run of digits from overflowing the int.
        if (c >= '0' && c <= '9' && !refining && index < numbers.size())
            numbers[index] = std::min(numbers[index] * 10 + c - '0', Limit);
    }
    return numbers;
}

TerminalInput Mouse(std::string_view sequence) {
    constexpr int LeftButton = 0;
    constexpr int RightButton = 2;
    const auto [button, column, row] = Parameters(sequence);
    MouseReport report{.position = {column, row}};
    // A release ends in "m", and movement or the wheel has other button numbers; these give a
    // position without a press. "<0;10;5M" is a left press at column 10, row 5.
    if (sequence.ends_with('M') && (button == LeftButton || button == RightButton))
        report.press = button == LeftButton ? MouseReport::Press::Left : MouseReport::Press::Right;
    return {.mouse = report};
}

// What follows Esc [ or Esc O.
TerminalInput Sequence(std::string_view body, Modifiers held) {
    // The Linux console sends F1 to F5 as Esc [ [ and a letter from A to E.
    if (body.starts_with('[')) {
        if (body.size() < 2)
            return Incomplete;
        return body[1] >= 'A' && body[1] <= 'E' ? Press(Function(body[1] - 'A' + 1), held)
                                                : TerminalInput{};
    }
    // Digits and the signs from ":" to "?" belong to the parameters, so the final byte is still to
    // come.
    if (body.empty() || (body.back() >= '0' && body.back() < '@'))
        return body.size() < LongestSequence ? Incomplete : TerminalInput{};
    if (body.starts_with('<'))
        return Mouse(body);

    constexpr int ModifiedKey = 27;
    enum ModifierBit { Shift = 1, Alt = 2, Ctrl = 4, CapsLock = 64 };
    const auto [number, modifiers, symbol] = Parameters(body);
    // The parameter is the sum of the bits plus 1: in "1;5A" the 5 gives 4, which is Ctrl, and so
    // Ctrl-Up. A missing one is 0 and counts as no modifiers.
    const int bits = std::max(modifiers - 1, 0);
    held = {held.shift || (bits & Shift) != 0, held.alt || (bits & Alt) != 0,
            held.ctrl || (bits & Ctrl) != 0};

    TerminalInput input;
    if (body.back() == 'u')
        input = SymbolKey(number, held);
    else if (body.back() == '~')
        input = number == ModifiedKey ? SymbolKey(symbol, held) : NumberedKey(number, held);
    else
        input = LetterKey(body.back(), held);
    // This is set even when off, so the caller learns that Caps Lock was released. Plain
    // characters leave it empty and tell nothing.
    input.capsLock = (bits & CapsLock) != 0;
    return input;
}

TerminalInput Character(std::string_view utf8, Modifiers held) {
    // The leading one bits of the first byte give the length in UTF-8: C3 starts two bytes, so
    // alone it is incomplete. ASCII gives 0, and more than 4 is no valid start and is not waited
    // for.
    const int length = std::countl_one(static_cast<unsigned char>(utf8.front()));
    if (length <= 4 && std::ssize(utf8) < length)
        return Incomplete;
    const std::optional<std::string> text = FromUtf8(utf8);
    // The pictures of the code page's control characters are not keys.
    if (!text || (length > 0 && static_cast<unsigned char>(text->front()) < 0x80))
        return {};
    return Type(text->front(), held);
}

}  // namespace

TerminalInput DecodeInput(std::string_view bytes, Modifiers added) {
    if (bytes.empty() || bytes == "\x1B")
        return Incomplete;
    if (bytes.front() != Escape)
        return Character(bytes, added);
    if (bytes[1] == '[' || bytes[1] == 'O')
        return Sequence(bytes.substr(2), added);
    // Without this, a repeating Esc key would stay incomplete for as long as it is held.
    if (bytes.starts_with("\x1B\x1B\x1B"))
        return Type(Escape, {});
    // An Esc before a key means Alt: Esc x is decoded as "x" with Alt held and gives scan code 45.
    added.alt = true;
    return DecodeInput(bytes.substr(1), added);
}

// Esc O is the start of a sequence until time runs out, and then it is Alt-O. A final Esc is the
// key itself; other unfinished bytes are dropped.
TerminalInput DecodeStalledInput(std::string_view bytes, Modifiers added) {
    if (bytes ==
        "\x1B"
        "O")
        return AltCharacter('o');
    return bytes.ends_with(Escape) ? Type(Escape, added) : TerminalInput{};
}

}  // namespace lettrova::host
