// The demo's statements, whose totals were worked out by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "print/printer_definition.h"
#include "support/program_run.h"

namespace lettrova::test {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Statements : public testing::Test {
protected:
    // The lines run in the section that both statement programs read, and DO EXIT is added, so
    // callers give only the steps before it.
    RunResult Run(std::string_view program, std::string_view lines) {
        return RunScript(home, Concat("[PRINT PSFORM]\n", lines, "\nDO EXIT\n"), program);
    }

    // The total postage of each statement in a file.
    std::vector<std::string> Totals(std::string_view file) {
        const std::string text = home.Read(file);
        // For each heading the 12 characters after the next dollar sign are taken and their blanks
        // cut off. The body moves the position on to that sign, so that the next search starts
        // beyond the heading just handled; otherwise it would find the same one for ever. Each
        // heading is expected to have a dollar sign after it.
        std::vector<std::string> totals;
        for (auto at = text.find("TOTAL POSTAGE"); at != text.npos;
             at = text.find("TOTAL POSTAGE", at))
            totals.emplace_back(WithoutOuterBlanks(text.substr((at = text.find('$', at)) + 1, 12)));
        return totals;
    }

    void SetMailClass(std::int16_t mailClass) {
        // The entry changed is that of the list current on disk, hence the loading first. The
        // directory is written and closed before a program is started on it.
        LoadListDirectory();
        CurrentList.mailClass = mailClass;
        WriteListEntry(Directory.currentList);
        CloseListDirectory();
    }

    TestHome home{TestHome::Contents::Demo};
};

TEST_F(Statements, EveryTypeIsPrintedByAScript) {
    const struct {
        const char* program;
        std::int16_t mailClass;
        const char *statement, *heading, *total;
    } cases[] = {
        {"qz-ps3541", 0, "R", "3541-R", "340.10"},
        {"qz-ps3541", 0, "N", "3541-N", "286.03"},
        {"qz-ps3602", 0, "R", "3602-R", "329.70"},
        {"qz-ps3602", 7, "N", "3602-N", "189.15"},
        {"qz-ps3602", 7, "METER RATE=LOWEST", "3602-PC.*Meter.*affixed at +Lowest", "329.70"},
        {"qz-ps3602", 7, "PRECANCEL", "3602-PC.*Precanceled.*affixed at +Correct", "329.70"},
        {"qz-ps3602", 5, "R", "3600-R", "530.70"},
        {"qz-ps3602", 5, "METER RATE=NEITHER", "3600-PC.*Meter.*affixed at +Neither", "530.70"},
        {"qz-ps3602", 5, "PRECANCEL", "3600-PC.*Precanceled.*affixed at +Correct", "530.70"},
    };
    // The mail class decides which form the same statement gives: R comes out as 3602-R with class
    // 0 and as 3600-R with class 5. The headings are regular expressions, whose .* passes over the
    // text between the form number and the words wanted. All cases print to PS.TXT, and exactly
    // one total is accepted, so each run has to replace the file of the one before.
    for (const auto& [program, mailClass, statement, heading, total] : cases) {
        SCOPED_TRACE(heading);
        SetMailClass(mailClass);
        const RunResult run = Run(
            program, Concat("DO STATEMENT=", statement, "\nDO PRINT OUTPUT=5 OUTFILE=PS.TXT/O"));
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_THAT(home.Read("PS.TXT"), ContainsRegex(heading));
        EXPECT_THAT(Totals("PS.TXT"), ElementsAre(total));
        EXPECT_FALSE(home.Exists("MEMBERS.$$$"));
    }
}

TEST_F(Statements, AScriptSetsTheAdvertisingAndNamesEachOutput) {
    ASSERT_EQ(Run("qz-ps3541",
                  "SET ADV=250\nDO STATEMENT=R\nDO PRINT OUTPUT=5 OUTFILE=ONE.TXT\n"
                  "DO GETPOSTAL\nDO PRINT OUTPUT=5 OUTFILE=TWO.TXT")
                  .status,
              0);
    // A percentage of 250 is held to 100.
    EXPECT_THAT(home.Read("ONE.TXT"), HasSubstr("Advertising % 100"));
    // This is the total that statement R has in the table above, where the script sets no
    // advertising. GETPOSTAL without a name must lead back to it.
    EXPECT_THAT(Totals("TWO.TXT"), ElementsAre("340.10"));
}

TEST_F(Statements, AScriptStopsRatherThanPrintTheWrongStatement) {
    // The first 200 characters of a good file make one that breaks off early.
    home.Write("SHORT.2C0", home.Read("MEMBERS.2C0").substr(0, 200));
    home.Write("PS3541.N", "");  // a missing one would be put back at the start
    // Only the first pair has to name its type, and the others follow it. Each case fails before
    // DO PRINT is reached, so PS.TXT may not exist after any of them, although they share one
    // home. METER is a statement of the other program and is refused here.
    for (auto [lines, report] : {std::pair{"DO STATEMENT=R\nDO GETPOSTAL=NONE", "File Not Found"},
                                 {"DO STATEMENT=R\nDO GETPOSTAL=*.XYZ", "File Not Found"},
                                 {"DO STATEMENT=R\nDO GETPOSTAL=SHORT.2C0", "not complete"},
                                 {"DO STATEMENT=R\nDO GETPOSTAL=MEMBERS.P01", "other statement"},
                                 {"DO STATEMENT=N", "PS3541.N"},
                                 {"DO STATEMENT=METER", "DO STATEMENT"}}) {
        const RunResult run = Run("qz-ps3541", Concat(lines, "\nDO PRINT OUTPUT=5 OUTFILE=PS.TXT"));
        EXPECT_EQ(run.status, 1) << lines;
        EXPECT_THAT(run.errors, HasSubstr(report));
        EXPECT_FALSE(home.Exists("PS.TXT"));
    }
}

TEST_F(Statements, AllPrintsTheListsFilesInTurn) {
    Terminal terminal(home, "qz-ps3602");
    terminal.Send("B", "Statement Type");
    terminal.Send("A{F9}5", "directed to : Disk File");
    // The file name is asked for once and takes all three statements. The screen shows three
    // decimals, so 145.680 tells that the last has been reached, and the wait for F10Exit keeps
    // the key from being sent too early.
    terminal.Send("{F3}A{Ctrl-Y}all{Enter}", "destination filename");
    terminal.Send("{Ctrl-Y}ALL.TXT{Enter}", "145.680");
    terminal.WaitFor("F10Exit");
    terminal.Send("{F10}");
    EXPECT_EQ(terminal.WaitForExit(), 0);
    EXPECT_THAT(Totals("ALL.TXT"), ElementsAre("329.70", "195.34", "145.68"));
}

TEST_F(Statements, AFormWithoutRoomForAFigureIsNotPrinted) {
    std::string counts = home.Read("MEMBERS.P00");
    // The line ends on both sides make sure that 600 is a whole line and not part of a longer
    // number. Four characters are replaced, so the carriage return stays.
    counts.replace(counts.find("\n600\r"), 4, "\n99999999");  // 13 million dollars
    home.Write("MEMBERS.P00", counts);
    const RunResult run = Run("qz-ps3602", "DO STATEMENT=R\nDO PRINT OUTPUT=5 OUTFILE=PS.TXT");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, HasSubstr("no room for this figure"));
    // A refused form leaves no file at all, not even the part before the figure.
    EXPECT_FALSE(home.Exists("PS.TXT"));
}

TEST_F(Statements, ARemarkTakesALineOfTheFormAndACountMustFitIt) {
    // The 27 characters of text are filled up to 79, and the bar makes 80. While its end is being
    // typed, 57 characters are in view; after Enter the first 58 are.
    const std::string remark = PadRight("Rush 0123456789 ABCDEFGHIJ ", 79, '=') + '|';
    Terminal terminal(home, "qz-ps3602");
    terminal.Send("B", "Statement Type");
    terminal.Send("A{Down}{Down}{Down}{Down}" + remark, remark.substr(23));  // the end in view
    terminal.Send("{Enter}", remark.substr(0, 58));
    terminal.Send("{F9}5", "directed to : Disk File");
    terminal.Send("{F2}", "destination filename");
    terminal.Send("{Ctrl-Y}RUSH.TXT{Enter}");
    terminal.WaitUntilIdle();
    // The remark must be printed in full, with Part A on the very next line.
    EXPECT_THAT(home.Read("RUSH.TXT"), HasSubstr(remark + "\r\n Part A"));

    // 99,999,999 pieces at 0.124 would come to $12,400,329.576 in all.
    terminal.Send("{F6}A", "Part A Totals");
    terminal.Send("99999999{Enter}", "no room for this figure");
    // The count typed gives 12,399,999.876, and the 329.700 already there brings it to this
    // figure.
    EXPECT_TRUE(terminal.Shows("12400329.576"));
    terminal.Send("{Enter}");
    terminal.WaitUntilGone("no room");
    // The refused count has been dropped, and the pieces and postage from before are back.
    EXPECT_TRUE(terminal.Shows("Part A Totals     2,250     $       329.700"));

    terminal.Send("{F10}", "F6Counts");
    // Here the count alone is accepted and the rate makes the figure too large: 10,000,000 pieces
    // at 100 come to 1,000,000,000.
    terminal.Send("{End}{Up}10000000{Enter}100{Enter}", "1000000000.000");
    terminal.Send("{Enter}");
    terminal.WaitUntilGone("no room");
    // Only the rate goes back to zero, and the count stays as typed.
    EXPECT_TRUE(terminal.Shows("10000000  pieces x $            0.000"));
}

TEST(TypedStatement, ARateStandsOneBlankAfterItsDescription) {
    // One rate has no digit before the point and the other has one, so a column of fixed width
    // would leave different gaps.
    const std::pair<const char*, const char*> cases[] = {
        {"BA{F6}A", "Basic ZIP+4 Barcoded .179 x"},
        {"AA{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Ctrl-Y}5{Enter}{F6}CA",  // 5 oz
         "ZIP+4 BCD 3/5-Digit 1.111 x"}};
    for (const auto& [keys, shown] : cases) {
        const TestHome home;
        Terminal terminal(home, "qz-ps3602");
        terminal.Send(keys, shown);
    }
}

TEST_F(Statements, GoBackToTheLabelRunThatStartedThem) {
    for (const char* program : {"qz-ps3541", "qz-ps3602"}) {
        for (const char* caller : {"From_Labrp", "QZ-MAINT.EXE"}) {
            SCOPED_TRACE(Concat(program, " from ", caller));
            LoadListDirectory();
            // The directory names the program to go back to. Labels are not installed in the test
            // home, so the error about QZ-LABRP.EXE is the proof that the statement program tried
            // to return there; with maintenance named, the run ends normally.
            Directory.returnProgram = caller;
            WriteDirectoryHeader();
            CloseListDirectory();
            const RunResult run = Run(program, "DO STATEMENT=R");
            // Comparing through a string_view compares the text, where two plain pointers would
            // compare addresses.
            const bool fromLabelRun = caller == std::string_view("From_Labrp");
            EXPECT_EQ(run.status, fromLabelRun ? 1 : 0) << run.errors;
            EXPECT_EQ(run.errors.find("QZ-LABRP.EXE is not one of the installed programs") !=
                          std::string::npos,
                      fromLabelRun)
                << run.errors;
        }
    }
}

// A printer whose bold is an ANSI mode, and whose condensed print needs its own end.
TEST_F(Statements, PrintWithTheCodesThatSuitTheForm) {
    constexpr int Plain = 9;
    std::string table = home.Read("qz-print.tbl");
    PrinterDefinition printer;
    // The table is a row of equal records, so entry 9 begins at 9 times the size of one. It is
    // copied out, changed and copied back to the same place, which leaves the other printers as
    // they were.
    std::memcpy(&printer, &table[Plain * sizeof printer], sizeof printer);
    printer.onCodes['B' - 'A'] = "\x1B[10;1m";
    printer.offCodes['B' - 'A'] = "\x1B[0m";
    printer.onCodes['C' - 'A'] = "\x1B\x0F";
    printer.onCodes['Q' - 'A'] = "<q>";
    printer.offCodes['Q' - 'A'] = "</q>";
    std::memcpy(&table[Plain * sizeof printer], &printer, sizeof printer);
    home.Write("qz-print.tbl", table);
    home.Set("printers", "slot1", Concat(Plain, " LPT1"));
    std::string form = "{Bbold{B {Qsmall{Q @\r\n*~\r\n";
    for (int line = 1; line <= 70; ++line)
        form += Concat(line, "\r\n");
    home.Write("PS3541.R", form);

    const RunResult run = Run("qz-ps3541", "DO STATEMENT=R\nDO PRINT OUTPUT=1");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string printed = home.Read("ports/LPT1");
    // Around "small" stands \x12 in place of the printer's own codes for Q, and bold leaves no
    // trace, since no ANSI sequence may reach the form.
    EXPECT_THAT(printed, HasSubstr("bold \x12small\x12 "));
    EXPECT_THAT(printed, Not(HasSubstr("\x1B[")));

    // After a page break the page takes two lines more.
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = printed.find('\n', start)) != printed.npos;
         start = end + 1)
        lines.push_back(printed.substr(start, end - start));
    // Lines are split at the line feed and keep their carriage return, so it is added to the text
    // sought. A whole line has to match: 1 does not find 10.
    const auto where = [&](std::string_view text) {
        return std::ranges::find(lines, Concat(text, '\r')) - lines.begin();
    };
    // The first 65 numbered lines follow each other without a gap, and the page break falls before
    // 66.
    EXPECT_EQ(where("65") - where("1"), 64);
    EXPECT_GT(where("66") - where("65"), 1);
}

TEST(TypedStatement, APeriodicalIsCountedSavedAndLoadedAgain) {
    const TestHome home;
    Terminal terminal(home, "qz-ps3541");
    terminal.Send("A", "0.0625");
    // At 0.0625 lb each, 170 copies weigh 10.625 lb, which counts as 11.
    terminal.Send("{F6}A{PgDn}170{Enter}", "1.6170");  // 11 lb at 0.147
    // The second entry adds 0.07 x 100 x 1.15 = 8.05 to the 1.6170 above, which makes 9.6670.
    terminal.Send("{F10}{F6}E.07{PgDn}100{Enter}{Enter}1.15{F2}", "9.6670");
    terminal.Send("{F3}B{Ctrl-Y}NO\\WHERE{Enter}", "cannot be written");
    // The file is saved as statement R before the form is switched to N, so loading it has to
    // bring back the type as well as the figures cleared in between.
    terminal.Send("{Enter}{F3}B{Ctrl-Y}MAY.2C0{Enter}{F3}EB", "PS 3541-N");
    terminal.Send("{F6}A{PgDn}{Ctrl-Y}{F2}");
    terminal.WaitUntilGone("9.6670");
    terminal.Send("{F3}A{Enter}", "9.6670");
    EXPECT_TRUE(terminal.Shows("PS 3541-R"));
}

TEST(TypedStatement, BulkCountsPermitDataAndTheRequiredWeight) {
    const TestHome home;
    Terminal terminal(home, "qz-ps3602");
    terminal.Send("BCA", "F8NonProfit");
    // The rate is 0.124 for 1000 pieces, and 0.112 on the line reached below.
    terminal.Send("{F6}B1000{Enter}", "124.000");
    terminal.Send("{F10}");
    terminal.WaitUntilGone("124.000");
    terminal.Send("{F6}B{Up}{Down}{Down}{Down}{Down}1000{F2}", "112.000");  // over the gap
    // Switching to nonprofit keeps the 1000 pieces and charges them at 0.061.
    terminal.Send("{F8}", "61.000");

    terminal.Send("{F3}C{F10}", "Permit Information");
    terminal.Send("Barre{End}C-42{F2}{Ctrl-Y}MINE.TBL{Enter}", "F8NonProfit");
    // The weight is emptied and refused, but the number of trays typed just before it must not be
    // lost.
    terminal.Send("{End}{Up}{Up}12{Up}{Ctrl-Y}{F2}", "must be filled in");
    EXPECT_TRUE(terminal.Shows("12 Trays"));
    EXPECT_EQ(home.Read("MINE.TBL"), "Barre" + RepeatText("\r\n", 17) + "C-42\r\n");
}

}  // namespace
}  // namespace lettrova::test
