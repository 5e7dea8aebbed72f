/*
 * Checks both directions of the terminal: bytes that become PC keystrokes, and screen cells that
 * become escape sequences. DecodeInput works on the bytes it is given and reports whether they are
 * complete. A prefix key comes back as part of its result and has to be passed into the next call.
 * ScreenWriter does keep state, so the order of the Update calls in its test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/key_decoder.h"
#include "platform/screen_writer.h"

namespace lettrova::host {
namespace {

using testing::HasSubstr;
using testing::Not;

// A Keystroke holds the character first and the scan code second, with 0 for the one that does not
// apply. The modifier in a sequence is one more than its bits, Shift 1, Alt 2 and Ctrl 4: "18;3"
// is F7 with Alt. In "\0330" the octal escape ends after three digits, so the bytes are Escape and
// "0".
TEST(KeyDecoder, KnowsEachFamilyOfTerminals) {
    const std::pair<std::string, Keystroke> cases[] = {
        {"\x1B[A", {0, 72}},      {"\x1BOH", {0, 71}},        {"\x1BOQ", {0, 60}},
        {"\x1B[1;5Q", {0, 95}},   {"\x1B[18;2~", {0, 90}},    {"\x1B[18;3~", {0, 110}},
        {"\x1B[5;5~", {0, 132}},  {"\x1B[Z", {0, 15}},        {"\x1Bg", {0, 34}},
        {"\0330", {0, 129}},      {"\x1B\x1B[21~", {0, 113}}, {"\x1B[[E", {0, 63}},
        {"\x1B[4~", {0, 79}},     {"\x1B[33~", {0, 90}},      {"\x1B[27u", {27, 0}},
        {"\x1B[13;5u", {10, 0}},  {"\x1B[121;5u", {25, 0}},   {"\x1B[99:67;3u", {0, 46}},
        {"\x1B[57414u", {13, 0}}, {"\x1B[27;5;13~", {10, 0}}, {"\x7F", {8, 0}},
        {"ñ", {164, 0}}};
    for (const auto& [bytes, key] : cases) {
        EXPECT_EQ(DecodeInput(bytes).key, key) << testing::PrintToString(bytes);
        // Every shorter beginning must ask for more bytes, or a sequence that arrives in pieces
        // would be taken for other keys.
        for (std::size_t length = 1; length < bytes.size(); ++length)
            EXPECT_FALSE(DecodeInput(bytes.substr(0, length)).complete);
    }
}

// Byte 0x1D followed by F7 gives the same key as Alt+F7, and 0x1C followed by Enter the same as
// Ctrl+Enter. "93;5u" is Ctrl+] in its long form and must act like 0x1D.
TEST(KeyDecoder, PrefixesStandInForAltAndCtrl) {
    EXPECT_EQ(DecodeInput("\x1B[18~", DecodeInput("\x1D").prefix).key, Keystroke(0, 110));
    EXPECT_EQ(DecodeInput("\r", DecodeInput("\x1C").prefix).key, Keystroke(10, 0));
    EXPECT_EQ(DecodeInput("l", DecodeInput("\x1B[93;5u").prefix).key, Keystroke(0, 38));
}

// Such input is complete but yields no key. Were it reported as incomplete, the bytes would stay
// and hold up the keys behind them, which is why the endless number must be given up too.
TEST(KeyDecoder, WhatAPcLacksIsDropped) {
    for (const std::string& bytes : {std::string("€"), std::string("☺"), std::string("\x1B[24~"),
                                     std::string("\xFF"), "\x1B[" + std::string(40, '1')}) {
        const TerminalInput input = DecodeInput(bytes);
        EXPECT_TRUE(input.complete && !input.key) << testing::PrintToString(bytes);
    }
    // The modifier 65 is 1 + 64, and 64 is the Caps Lock bit.
    EXPECT_EQ(DecodeInput("\x1B[1;65A").capsLock, true);
}

TEST(ScreenWriter, SendsOnlyChangesAndSuitsTheTerminalsSize) {
    std::array<Cell, ScreenColumns * ScreenRows> cells;
    cells[0].character = '#';
    cells[ScreenColumns].character = '@';
    const CursorState hidden{.position = {}, .shape = CursorShape::Hidden};

    ScreenWriter writer;
    EXPECT_THAT(writer.Update(cells, hidden, {80, 25}), HasSubstr("#"));
    EXPECT_EQ(writer.Update(cells, hidden, {80, 25}), "");
    EXPECT_THAT(writer.Update(cells, hidden, {79, 25}), HasSubstr("enlarge"));
    // With 24 rows the first screen row is not shown and the second moves to the top. The "%"
    // below, changed in the second row, is therefore sent to position 1;1.
    EXPECT_THAT(writer.Update(cells, hidden, {80, 24}), Not(HasSubstr("#")));
    cells[ScreenColumns].character = '%';
    EXPECT_EQ(writer.Update(cells, hidden, {80, 24}), "\x1B[1;1H%");
}

}  // namespace
}  // namespace lettrova::host
