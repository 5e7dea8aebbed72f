// The dialogues that wait for keys, run in the probe program with a terminal and without.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "console/text.h"
#include "dialogue/fixtures.h"
#include "dialogue/screen.h"
#include "dialogue/window.h"
#include "support/program_run.h"

namespace lettrova::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// Gives each test a home with small files and runs the probe there. Send types keys and names a
// text to expect on the screen. The probe lists its results in one growing line, and the dot at
// its end keeps a shorter list from matching a longer one.
class Dialogues : public testing::Test {
protected:
    Dialogues() {
        WriteMessagesAndMenus(home);
        // Topic numbers are one higher than the index here. Topics without a text are absent but
        // still count in the help index.
        std::vector<Topic> topics(303);
        topics[0] = {"Start", Concat("See ", Reference(3, "this"), " or ", Reference(2, "that\r"))};
        // Seventeen rows fill the first page, so "late" starts the second.
        topics[1] = {"Long", Concat(RepeatText("early\r", 17), "late ", Reference(1, "start"))};
        topics[2] = {"Contents", "General help\r"};
        // Topic 11 is the help of the key bar, and topic 303 that of message 3.
        topics[10] = {"Menu", "About the menu\r"};
        topics[302] = {"Question", "About the question\r"};
        home.Write("QX.HLP", MakeHelpFile(topics));
    }

    static RunOptions Probe(const std::string& dialogue, const std::string& parameter) {
        return {.arguments = {dialogue, parameter}, .executable = BuiltProbe("dialogue_probe")};
    }

    TestHome home;
};

TEST_F(Dialogues, AMessageTakesOnlyItsOwnAnswers) {
    Terminal question(home, Probe("message", "3"));
    question.WaitFor("Message go on?");
    question.Send("{F1}", "About the question");
    question.Send("{Esc}");
    question.WaitUntilGone("Lettrova Help");
    // Just one of these three keys is taken as an answer, so a single Y appears.
    question.Send("x{Enter}y", "results: Y.");
    question.Send("{F10}", "results: Y N!.");

    Terminal refusal(home, Probe("message", "2"));
    refusal.WaitFor("» Message No 2 «");
    // This message is acknowledged with Enter, and y leaves no result.
    refusal.Send("y{Enter}", "results: R.");
    refusal.Send("d", "results: R D.");
}

TEST_F(Dialogues, TheKeyBarTurnsKeysIntoChoices) {
    Terminal terminal(home, Probe("bar", "1"));
    terminal.WaitFor("F1 L1 F3 L3 F10 L10");
    // Three times Right from F3 ends on F10: the bar stops at its last item, where wrapping would
    // lead back to 3.
    terminal.Send("{Left}{Enter}{Right}{Enter}{Right}{Right}{Right}{Ctrl-Enter}", ": 1 3 10!.");
    // F5, Home and v add nothing, as this menu has no such items. The letter u arrives as 85, the
    // code of its capital.
    terminal.Send("{F5}{Home}v{F3}u{Alt-Z}{Alt-F9}{Alt-F3}", "10! 3 85 27 11 0.");
    terminal.Send("{F1}", "About the menu");

    Terminal movement(home, Probe("bar", "2"));
    movement.WaitFor("│ L11 │ L12");
    // Home, Down, Up, End, PgUp and PgDn are the choices 11 to 16, in that order.
    movement.Send("{Enter}{Up}{PgUp}", "results: 16 13 15.");

    // Past F10, Home to End choose whether or not the bar reaches their items.
    Terminal upToUp(home, Probe("bar", "3"));
    upToUp.WaitFor("F2 L2 F10 L10 │ L13");
    // PgUp and PgDn lie beyond End and give no result here.
    upToUp.Send("{End}{Home}{PgUp}{PgDn}{Down}{Enter}", "results: 14 11 12 2.");
}

TEST_F(Dialogues, TheChoiceBoxWrapsAndTheChooserDoesNot) {
    Terminal box(home, Probe("box", "Fruit"));
    box.WaitFor("Plum                   C║");
    // Up from the first entry reaches the third, and Down from the last the first.
    box.Send("{Enter}{Up}{F2}{End}{Down}{Enter}bk{Enter}{F10}", "results: 1 3 1 2 3 0.");

    // Three fields make the three choices A to C, saved as a screen because the chooser is told a
    // screen number.
    Screen screen{DefineWindow({.x1 = 10, .x2 = 30, .y1 = 10, .y2 = 12}), {{}, {}, {}}};
    screen.window.firstFieldRecord = -1;
    SaveScreen(screen, 99, SystemScreenFiles);
    Terminal chooser(home, Probe("chooser", "99"));
    chooser.WaitFor("A-C");
    // Up on the first and Down on the last stay put, giving 1 and 3. The d is past C and changes
    // nothing.
    chooser.Send("{Up}{Enter}{End}{Down}{Enter}db{F10}", "results: 1 3 2 0.");
}

TEST_F(Dialogues, TheFilePickerWalksThroughDirectories) {
    for (const char* file : {"C/D/ONE.TXT", "C/D/TWO.TXT", "C/D/SUB/DEEP.TXT"})
        home.Write(file, "");
    std::filesystem::create_directory(home.Path("C/D/EMPTY"));

    Terminal terminal(home, Probe("file", "c:\\d"));
    // Two files, two directories and the way up make five. The empty directory still offers the
    // way up, which the next Enter takes.
    terminal.WaitFor("Select Choice From C:\\D\\ (  5 choices)");
    terminal.Send("e{Enter}", "C:\\D\\EMPTY\\ (  1 choices)");
    terminal.Send("{Enter}su{F2}", "DEEP.TXT");
    terminal.Send("{End}{Enter} ", "results: C:\\D\\SUB\\DEEP.TXT.");
    terminal.Send("{F10} ", "DEEP.TXT 3.");

    // A pattern that fits a single file gives its path without asking, so no terminal is needed.
    // Otherwise the result is a number: 2 when a pattern fits nothing, 1 for a missing file or a
    // malformed path.
    for (const auto& [path, result] : {std::pair{"c:\\d\\t*.*", "C:\\D\\TWO.TXT"},
                                       {"c:\\d\\*.dat", "2"},
                                       {"c:\\d\\none.txt", "1"},
                                       {"cd:*.*", "1"}})
        EXPECT_EQ(RunUnattended(home, Probe("file", path)).errors,
                  Concat("results: ", result, '\n'));
}

TEST_F(Dialogues, HelpFollowsReferencesAndComesBack) {
    Terminal terminal(home, Probe("help", "START"));
    terminal.WaitFor("See this or that");
    terminal.Send("{Right}{Enter}", "══PgDn ══");
    terminal.Send("{End}", "late start");
    // Each page's border names the keys that lead to others: PgDn on the first page, PgUp on the
    // last.
    terminal.WaitFor("═ PgUp══");
    terminal.Send("{Enter}", "See this or that");
    // Going back restores the page as well as the topic: the second page of the long one.
    terminal.Send("{Alt-F1}", "late start");
    terminal.Send("{Alt-F1}{Enter}", "early");  // the second reference is still the selected one
    terminal.Send("{F1}", "Help Index (303 choices)");
    // The index lists the last topic first, so Enter opens topic 303.
    terminal.Send("{Enter}", "About the question");
    terminal.Send("{Esc}", "results: left.");

    Terminal unknown(home, Probe("help", "NOWHERE"));
    // A name that no topic has leads to the general help.
    unknown.WaitFor("General help");
}

TEST_F(Dialogues, AJobCanBePausedSilencedAndCancelled) {
    // So large a count keeps the job running while the keys arrive.
    Terminal terminal(home, Probe("job", "2000000000"));
    terminal.WaitFor("Press F9 to Suppress Display");
    terminal.Send("{F9}", " Press F9 to Enable Display ");
    terminal.Send("{F5}", "Job Paused - Press F5 to Continue");
    terminal.Send("{F10}", "Message Job?");
    // Shift-F6 is no answer; n declines, and the job's key bar returns.
    terminal.Send("{Shift-F6}n", "F1 L1 F2 L2");
    terminal.Send("{F10}", "Message Job?");
    terminal.Send("y", "Press Any Key To Continue");
    terminal.Send(" ", "results: cancelled.");
}

TEST_F(Dialogues, AnInternalErrorIsShownAndRecorded) {
    Terminal terminal(home, Probe("error", "the cause"));
    terminal.WaitFor("Press Return To Exit Lettrova");
    EXPECT_THAT(terminal.Row(19), HasSubstr("the cause"));
    EXPECT_THAT(terminal.Row(20), HasSubstr("Internal Error # 201 Has Occurred at Address"));
    // x does not end the program, Enter does.
    terminal.Send("x{Enter}");
    EXPECT_EQ(terminal.WaitForExit(), 1);
    // The anchors admit a single line. The dots stand for any character, which covers the
    // backslashes of the path and the digits of date and time.
    EXPECT_THAT(home.Read("ERROR.HST"),
                ContainsRegex("^7.35d 201 [0-9A-F]{4}:[0-9A-F]{4} C:.LETTROV.PROBE.EXE DOOMED "
                              "../../.. ..:.. .M\r\n$"));
}

TEST_F(Dialogues, WithNoTerminalNothingWaits) {
    // Each case holds the exit status and a part of the error output. A message that needs just an
    // acknowledgement is printed and passed, but a question or a choice box ends the program,
    // since no answer can be assumed. The bar takes F10 and ends normally.
    const std::tuple<RunOptions, int, std::string_view> cases[] = {
        {Probe("message", "2"), 1, "Message No 2: Cannot go on\nresults: R\n"},
        {Probe("message", "3"), 1, "does not answer: Message No 3: Message go on?\n"},
        {Probe("message", "999"), 1, "QX-ERROR.MSG"},
        {Probe("bar", "1"), 0, "results: 10\n"},
        {Probe("box", "Fruit"), 1, "does not answer: Fruit (F1 L1 F2 L2 F10"},
        {Probe("job", "100"), 0, "results:"},
        {Probe("error", "the cause"), 1, "the cause\nInternal Error # 201"},
    };
    for (const auto& [options, status, errors] : cases) {
        const RunResult result = RunUnattended(home, options);
        EXPECT_EQ(result.status, status) << errors;
        EXPECT_THAT(result.errors, HasSubstr(errors));
    }
}

}  // namespace
}  // namespace lettrova::test
