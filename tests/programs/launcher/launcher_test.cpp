/*
 * Runs the built launcher as a separate process and judges it by exit status, error text, screen
 * and the files it leaves. Short runs go through RunUnattended or RunCommand, while Terminal types
 * keys and waits for text to appear. A usage error gives status 2, and a run that starts but
 * cannot finish gives 1. Each test works in a home of its own, because the launcher lets only one
 * run at a time use a home. The LabelConverter tests share an input file and the record bytes
 * expected from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "support/program_run.h"

namespace lettrova::test {
namespace {

using namespace std::literals;
using testing::HasSubstr;

TEST(Launcher, BadUsageIsOneLineAndStatusTwo) {
    const TestHome home;
    // In turn: an unknown option, an option without its value, a path instead of a program name,
    // and two programs at once.
    for (const RunOptions& options : {RunOptions{{"--frobnicate"}}, RunOptions{{"--script"}},
                                      RunOptions{{"/bin/sh"}}, RunOptions{{"qz-kav", "qz-link"}}}) {
        const RunResult run = RunUnattended(home, options);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    }
}

// A forgotten --script must not look like a run that went well.
TEST(Launcher, WithNoTerminalNeedsAScriptAndWritesNothingWithout) {
    const TestHome parent;
    // Neither folder of this path exists yet, so anything the launcher wrote there would show.
    const std::string home = "--home=" + parent.Path("new/home").string();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--demo"}, {"qz-maint"}, {"qz-lbdef"}}) {
        std::vector<std::string> command = {BuiltProgram("lettrova"), home};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const RunResult run = RunCommand(command);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors,
                  "lettrova: a run without a terminal needs --script FILE (see lettrova --help)\n");
        EXPECT_FALSE(parent.Exists("new/home"));
    }
    // These two need neither a terminal nor a script.
    for (const char* option : {"--help", "--version"})
        EXPECT_EQ(RunCommand({BuiltProgram("lettrova"), home, option}).status, 0);
}

TEST(Launcher, MakesAPrivateHomeAndNeverOverwritesTheOperatorsFiles) {
    const TestHome parent;
    const std::vector<std::string> command = {
        BuiltProgram("lettrova"), "--home=" + parent.Path("new/home").string(), "qz-lbcnv"};
    ASSERT_EQ(RunCommand(command, "\n").status, 0);
    // The comparison is exact, so any right for the group or for others fails it.
    EXPECT_EQ(std::filesystem::status(parent.Path("new/home")).permissions(),
              std::filesystem::perms::owner_all);
    EXPECT_FALSE(parent.Exists("new/home/resident/zip4.tsv"));

    // The second run must leave a changed file alone yet put back one that is gone.
    parent.Write("new/home/settings.ini", "# mine");
    parent.Remove("new/home/C/LETTROV/QX-MASK.TBL");
    ASSERT_EQ(RunCommand(command, "\n").status, 0);
    EXPECT_EQ(parent.Read("new/home/settings.ini"), "# mine");
    EXPECT_TRUE(parent.Exists("new/home/C/LETTROV/QX-MASK.TBL"));
}

TEST(Launcher, ASecondRunOnOneHomeIsRefused) {
    const TestHome home;
    Terminal first(home, "qz-lbcnv");
    // Without this wait the second run might start before the first has claimed the home.
    first.WaitFor("Enter File Name");
    const RunResult second = RunUnattended(home, {{"qz-lbcnv"}}, "\n");
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.errors, HasSubstr("in use by another run"));
}

TEST(Launcher, StartsNoProgramOnASettingThatMakesNoSenseAndNamesItsLine) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"printers", "slot1", "0 LPT9"},
        {"printers", "slot2", "99 LPT2"},  // past the end of the printer table
        {"sort", "drive", "Q"},
        {"passwords", "manger", "secret"},                   // which guards nothing
        {"switches", "default_destination_name", "maybe"}};  // standard error has room for all
    for (const auto& [section, key, value] : cases) {
        // Each case gets a fresh home, or the bad setting of the case before would still be there
        // to stop the run.
        const TestHome home;
        const auto line = std::ranges::count(home.Read("./settings.ini"), '\n') + 3;
        home.Set(section, key, value);
        const RunResult run = RunUnattended(home, {{"qz-lbcnv"}}, "\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.errors, HasSubstr(Concat('[', section, "] ", key, " (line ", line, ')')));
    }
}

// Saved as "Unicode" (UTF-16), the file is read as the same text.
TEST(Launcher, AMisspeltNameInSettingsSavedAsUtf16StopsTheRun) {
    const TestHome home;
    const auto line = std::ranges::count(home.Read("./settings.ini"), '\n') + 3;
    home.Set("passwords", "manger", "secret");
    // FF FE is the byte order mark for low byte first. Following each byte with a zero gives
    // correct UTF-16 only while the file is plain ASCII.
    std::string utf16 = "\xFF\xFE";
    for (const char c : home.Read("./settings.ini"))
        utf16 += {c, '\0'};
    home.Write("./settings.ini", utf16);
    const RunResult run = RunUnattended(home, {{"qz-lbcnv"}}, "\n");
    EXPECT_EQ(run.status, 1);
    // The whole error text is compared, so a second message would fail the test.
    EXPECT_EQ(run.errors, Concat("lettrova: [passwords] manger (line ", line,
                                 ") in settings.ini is not understood\n"));
}

TEST(Launcher, TheMenuTellsOfACrash) {
    const TestHome home(TestHome::Contents::Demo);
    Terminal terminal(home);
    terminal.WaitFor("Current list");
    terminal.Send("{F5}", "Directory of Defined Layouts");
    // SIGKILL cannot be caught, so the program has no chance to tidy up and the menu has to report
    // it.
    terminal.KillRunningProgram(SIGKILL);
    terminal.WaitFor("qz-laydf: Killed");
    terminal.Send("{Enter}{F10}");
    EXPECT_EQ(terminal.WaitForExit(), 1);
}

// Installed, only the launcher is a command, and it finds the programs and shipped files itself.
TEST(Launcher, RunsInstalledFromAnyFolder) {
    const TestHome home(TestHome::Contents::Demo);
    const std::filesystem::path prefix = home.Path("installed/");
    const RunResult install = RunCommand(
        {LETTROVA_CMAKE, "--install", LETTROVA_BUILD_FOLDER, "--prefix", prefix.string()});
    ASSERT_EQ(install.status, 0) << install.errors;
    std::vector<std::string> commands;
    for (const auto& entry : std::filesystem::directory_iterator(prefix / "bin"))
        commands.push_back(entry.path().filename().string());
    // Exactly one entry may be in bin; the other programs belong in libexec.
    EXPECT_THAT(commands, testing::ElementsAre("lettrova"));
    EXPECT_TRUE(std::filesystem::exists(prefix / "libexec/lettrova/qz-maint"));
    EXPECT_TRUE(std::filesystem::exists(prefix / "share/man/man1/lettrova.1"));
    const std::string launcher = (prefix / "bin/lettrova").string();

    home.Write("elsewhere/job.txt", "[MAINT]\nDO EXIT\n[MAIN]\nDO MAINT\n");
    // The shell receives the folder as $0, the launcher as $1 and the home as $2, so none of them
    // needs quoting in the command. The cd makes job.txt a relative name, which must be found from
    // the caller's folder.
    const RunResult scripted =
        RunCommand({"sh", "-c", "cd \"$0\" && exec \"$1\" --home \"$2\" --script job.txt",
                    home.Path("elsewhere/").string(), launcher, home.Root().string()});
    EXPECT_EQ(scripted.status, 0) << scripted.errors;
    EXPECT_GT(ReadListEntry(1).lastCurrentRecord, 0);  // maintenance has had the list open

    Terminal terminal(home, {.arguments = {"qz-maint"}, .executable = launcher});
    terminal.WaitFor("Members");
    terminal.Send("{F10}");
    EXPECT_EQ(terminal.WaitForExit(), 0);
}

TEST(Launcher, AnErrorStaysOnTheScreenUntilItIsRead) {
    const TestHome home(TestHome::Contents::Demo);
    Terminal terminal(home, "qz-kav");
    terminal.WaitFor("qxkav.inf: there is no such file");
    terminal.Send("{Enter}");
    EXPECT_EQ(terminal.WaitForExit(), 1);
}

class LabelConverter : public testing::Test {
protected:
    // Both kinds of line end are mixed on purpose. In groups of three the lines make two labels,
    // the first with a blank third line and the second with Y there.
    LabelConverter() { home.Write("LABELS.TXT", "Ann\n1 Elm\n\nBob\r\nX\r\nY\r\n"); }

    TestHome home;
    // Two lines of four bytes are kept per label, padded with zeros, which makes 16 bytes; \"1
    // Elm\" is cut to \"1 El\". The s suffix keeps the zeros that a plain literal would end at.
    const std::string records = "Ann\0001 ElBob\0X\0\0\0"s;
};

TEST_F(LabelConverter, TypedAt) {
    Terminal terminal(home, "qz-lbcnv");
    terminal.Send("nope{Enter}", "FILE NOT FOUND");
    // The output name is refused because it is the input file again, spelt with its full path and
    // in capitals.
    terminal.Send("labels.txx{Backspace}t{Enter}C:\\LETTROV\\LABELS.TXT{Enter}", "Must Not Be");
    // 259 would be 3 if it were cut to one byte, so the limit must be checked on the whole number.
    terminal.Send("out.dat{Enter}259{Enter}", "12 or Less");
    terminal.Send("3{Enter}2{Enter}300{Enter}", "255 or Less");
    terminal.Send("4{Enter}", "Press any key");
    terminal.Send(" ");
    EXPECT_EQ(terminal.WaitForExit(), 0);
    // The Y of the second label is the line that finds no place.
    EXPECT_TRUE(terminal.Shows("2 WARNING: Excess Data Lines Found"));
    EXPECT_EQ(home.Read("OUT.DAT"), records);
}

TEST_F(LabelConverter, WithItsAnswersPipedIn) {
    const std::string answers = "LABELS.TXT\nOUT.DAT\n3\n2\n4\n";
    EXPECT_EQ(RunUnattended(home, {{"qz-lbcnv"}}, answers).status, 0);
    EXPECT_EQ(home.Read("OUT.DAT"), records);

    // When the answers run out the run fails and names the question left open.
    const RunResult unanswered = RunUnattended(home, {{"qz-lbcnv"}}, "LABELS.TXT\n");
    EXPECT_EQ(unanswered.status, 1);
    EXPECT_THAT(unanswered.errors,
                HasSubstr("the answers on standard input have run out: Enter Name of File"));

    const RunResult full =
        RunUnattended(home, {{"qz-lbcnv"}, {{"LETTROVA_TEST_WRITES", "1"}}}, answers);
    EXPECT_EQ(full.status, 1);
    EXPECT_THAT(full.errors, HasSubstr("the disk is full"));
    // The file from the first run above must still be whole after the failed one.
    EXPECT_EQ(home.Read("OUT.DAT"), records);
}

}  // namespace
}  // namespace lettrova::test
