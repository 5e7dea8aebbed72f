/*
 * Runs scripts against a home directory made for each test and judges them by exit status, error
 * text and the list directory left on disk. DemoScript puts a password on the second list, so the
 * list that is current afterwards tells how far a script got. Its Run reads the directory again
 * once the program has ended, and the checks rely on that copy. The last two tests type the
 * script's name at a terminal instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "listmaker/list_check.h"
#include "support/program_run.h"

namespace lettrova::test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(MenuScript, ExitAloneSetsUpANewHome) {
    // Nothing in the test creates "new", so the files looked for below must come from the run,
    // although its script does nothing but exit.
    const TestHome parent;
    parent.Write("./setup.scp", "[MAIN]\nDO EXIT\n");
    const RunResult run = RunCommand({BuiltProgram("lettrova"), "--home", parent.Path("./new"),
                                      "--script", parent.Path("./setup.scp")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(parent.Exists("new/C/LETTROV/QX-DIR.3"));
    EXPECT_TRUE(parent.Exists("new/resident/zip-codes.tsv"));
}

class DemoScript : public testing::Test {
protected:
    DemoScript() {
        // The member home is set up before this body runs. The directory is loaded first and the
        // changed entry is written back, because the programs read the files and not this
        // process's memory.
        LoadListDirectory();
        LoadListEntry(Suppliers);
        CurrentList.password = "SESAME";
        WriteListEntry(Suppliers);
    }

    // Also checks that no run leaves a script active.
    RunResult Run(const std::string& script) {
        RunResult run = RunScript(home, script);
        // Without this second reading the tests would check the values from before the run.
        LoadListDirectory();
        EXPECT_FALSE(Directory.batchActive) << script;
        return run;
    }

    static constexpr int Members = 1;
    static constexpr int Suppliers = 2;
    TestHome home{TestHome::Contents::Demo};
};

TEST_F(DemoScript, KeepsItsPlaceAcrossHandOffs) {
    // Far enough down for a line number that one byte cannot hold.
    const RunResult run =
        Run("[MAINT]\nDO EXIT\n[MAIN]\nDO MAINT\n" + std::string(300, '\n') +
            "do change = sup*, password = sesame\nDO MAINT\nDO EXIT\nDO CHANGE=1\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(Directory.currentList, Suppliers);
    EXPECT_GT(ReadListEntry(Members).lastCurrentRecord, 0);  // maintenance has had both open
    EXPECT_GT(ReadListEntry(Suppliers).lastCurrentRecord, 0);
    EXPECT_EQ(listmaker::FindListFault(Members), "");
}

TEST_F(DemoScript, ComesBackFromARebuildTwoProgramsAway) {
    home.Remove("MEMBERS.ID1");
    const RunResult run =
        Run("[MAIN]\nDO MAINT\nDO CHANGE=2 PASSWORD=SESAME\nDO EXIT\n"
            "[MAINT]\nDO REBUILD\nDO EXIT\n[REBUILD]\nDO REBUILD\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(Directory.currentList, Suppliers);
    EXPECT_EQ(listmaker::FindListFault(Members), "");
}

// What follows the rebuild in the script must not run without it, nor from the wrong place.
TEST_F(DemoScript, EndsWhereTheRebuildCannotBeStartedOnAFullDisk) {
    home.Write("./script.txt", "[MAINT]\nDO REBUILD\nDO EXIT\n[REBUILD]\nDO REBUILD\n");
    const RunResult run = RunUnattended(home, {{"--script", home.Path("./script.txt"), "qz-maint"},
                                               {{"LETTROVA_TEST_WRITES", "0"}}});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, HasSubstr("The disk is full"));
    EXPECT_THAT(run.errors, HasSubstr("Line #  2: The Command Was Refused"));
    EXPECT_THAT(run.errors, Not(HasSubstr("Internal Error")));
    LoadListDirectory();
    EXPECT_FALSE(Directory.batchActive);
    EXPECT_EQ(Directory.batchResumeLine, 0);
}

TEST_F(DemoScript, LoadGoesOnInAnotherScript) {
    home.Write("NEXT.SCP", "[MAIN]\nDO CHANGE=2 PASSWORD=SESAME\n");
    // DO LABELS would fail, as the table in the next test shows, so status 0 means that the first
    // script is not taken up again after the load.
    EXPECT_EQ(Run("[MAIN]\nDO LOAD=NEXT.SCP\nDO LABELS\n").status, 0);
    EXPECT_EQ(Directory.currentList, Suppliers);
}

TEST_F(DemoScript, AStepThatFailsStopsTheRun) {
    const std::pair<std::string, std::string> cases[] = {
        {"DO CHANGE=NOBODY", "List Not Found"},
        {"DO CHANGE=3", "Out of Range"},
        {"DO CHANGE=2", "Password Refused"},
        {"DO CHANGE=2 PASSWORD=GUESS", "Password Refused"},
        {"DO LABELS", "QZ-LABRP.EXE is not installed"},
        {"DO TOOLS BACKUP", "Not Installed"},
        {"DO LOAD=NONE.SCP", "NONE.SCP Not Found"},
    };
    // Each failing line is followed by a change of list that would succeed. Members still being
    // current proves that the run stopped before it, and also gives the next case the same start.
    // A refused password must not be repeated in the report.
    for (const auto& [line, report] : cases) {
        const RunResult run = Run("[MAIN]\n" + line + "\nDO CHANGE=2 PASSWORD=SESAME\nDO EXIT\n");
        EXPECT_EQ(run.status, 1) << line;
        EXPECT_THAT(run.errors, HasSubstr(report));
        EXPECT_THAT(run.errors, Not(HasSubstr("GUESS")));
        EXPECT_EQ(Directory.currentList, Members) << line;
    }
}

TEST_F(DemoScript, ASettingThatMakesNoSenseStopsTheRun) {
    home.Set("printers", "slot1", "laser");
    home.Set("switches", "first_barcode_variant", "maybe");
    // The number of line ends is also the number of the last line, which is where the setting
    // written last is expected to stand.
    const auto line = std::ranges::count(home.Read("./settings.ini"), '\n');
    const RunResult run = Run("[MAIN]\nDO CHANGE=2 PASSWORD=SESAME\nDO EXIT\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, HasSubstr("[printers] slot1"));
    // The message has room for the whole line number, though not for the section too.
    EXPECT_THAT(run.errors,
                HasSubstr(Concat("makes no sense: first_barcode_variant (line ", line, ") It")));
    EXPECT_EQ(Directory.currentList, Members);
}

TEST_F(DemoScript, RunsFromTheKeyboardAfterOneThatFailed) {
    // The names are stored in capitals and typed in small letters. The good script also hands over
    // to maintenance, so nothing left from the failed run may disturb the way there and back.
    home.Write("BAD.SCP", "[MAIN]\nDO CHANGE=NOBODY\n");
    home.Write("GOOD.SCP", "[MAIN]\nDO MAINT\nDO CHANGE=2 PASSWORD=SESAME\n[MAINT]\nDO EXIT\n");
    Terminal terminal(home);
    terminal.WaitFor("Current list");
    terminal.Send("{Alt-F3}", "Script Filename");
    terminal.Send("{Ctrl-Y}bad.scp{Enter}", "List Not Found");
    terminal.Send("{Enter}", "F3Records");
    terminal.Send("{Alt-F3}", "Script Filename");
    terminal.Send("{Ctrl-Y}good.scp{Enter}", "Normal End");
    EXPECT_TRUE(terminal.Shows("Suppliers"));
}

// A pause that is stopped draws the border over the banner, and the end puts back what lay under
// it. A script that has nothing for list maintenance leaves the banner where it is.
TEST(MaintenanceScript, ItsBannerEndsInTheBorder) {
    const TestHome home(TestHome::Contents::Demo);
    home.Write("PAUSE.SCP", "[MAINT]\nDO PAUSE=\"stop here\"\nDO EXIT\n");
    home.Write("OTHER.SCP", "[REBUILD]\nDO REBUILD\n");
    Terminal terminal(home, "qz-maint");
    terminal.WaitFor("F8Options");
    terminal.WaitUntilIdle();
    // Row 1 is kept once the screen is at rest, to be compared after the banner has come and gone.
    const std::string under = terminal.Row(1);

    terminal.Send("{Alt-F3}", "Script Filename");
    terminal.Send("{Ctrl-Y}pause.scp{Enter}", "STOP HERE");
    EXPECT_THAT(terminal.Row(1), HasSubstr(" BATCH MODE "));
    terminal.Send("{F10}", "Normal End of Batch Mode");
    for (int column = 30; column < 50; ++column)
        EXPECT_EQ(terminal.CellAt({column, 1}), Cell('\xCD', {LightGrey, Blue})) << column;
    terminal.Send("{Enter}");
    terminal.WaitUntilGone("Normal End of Batch Mode");
    EXPECT_EQ(terminal.Row(1), under);

    terminal.Send("{Alt-F3}", "Script Filename");
    terminal.Send("{Ctrl-Y}other.scp{Enter}");
    // This script puts up no message to wait for, so the prompt must go and the screen come to
    // rest before row 1 is read.
    terminal.WaitUntilGone("Script Filename");
    terminal.WaitUntilIdle();
    EXPECT_THAT(terminal.Row(1), HasSubstr(" BATCH MODE "));
    terminal.Send("{F10}");
    EXPECT_EQ(terminal.WaitForExit(), 0);
}

}  // namespace
}  // namespace lettrova::test
