// One list's way through the programs, from an empty home to a second computer.
#include "programs/layout/layout_test.h"
#include "support/serial_cable.h"

namespace lettrova::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// The list that DefineListAndEnterRecords makes stays on office's disk between helpers, so that
// one has to run first. The helpers return void because an ASSERT_ macro leaves its function with
// a plain return.
class WorkingDay : public testing::Test {
protected:
    // A new list goes to the last drive, where it has a folder to itself.
    WorkingDay() { std::filesystem::create_directory(office.Root() / "D"); }

    void DefineListAndEnterRecords() {
        Terminal terminal(office);
        terminal.WaitFor("Current list");
        terminal.Send("{F4}", "Description");
        terminal.Send("Donors{Enter}{Enter}DONORS{F2}", "Include Date/Time Stamp");
        terminal.Send("n{F3}a" + Rights(11) + "{Enter}{Enter}");
        terminal.Send("{F3}e" + Rights(15) + "{Enter}{Enter}");
        terminal.Send("{F3}f{Enter}{Enter}{F3}g{Home}{Down}{F3}i{Home}{Down}");
        AcceptDrawing(terminal, "Select Fields To Appear In Index");
        terminal.Send("{Enter}{Enter}{F2}", "Enter a Name for New Layout");
        terminal.Send("Gifts{Enter}", "Current list");

        // The ZIP code brings the city and the state.
        terminal.Send("{F3}", "List Maintenance");
        // City and state are left empty here and filled in from 05401. The third record types both
        // out, so it repeats this one, and the duplicate run later cuts three records to two.
        terminal.Send("{Alt-C}{F2}Smith{Enter}7 Elm Street{Enter}{Enter}{Enter}05401{F2}", "2 of");
        terminal.Send("Jones{Enter}9 Ash Road{Enter}Concord{Enter}NH{Enter}03301{F2}", "3 of");
        terminal.Send("Smith{Enter}7 Elm Street{Enter}Burlington{Enter}VT{Enter}05401{F2}", "4 of");
        // The counter already stands at the next record, "4 of" after the third save, so the list
        // reports 3 records on the way out.
        terminal.Send("{F10}", "F2Add");
        terminal.Send("{F10}", "3 records");
        terminal.Send("{F10}");
        ASSERT_EQ(terminal.WaitForExit(), 0);
    }

    // A script has to do more than end with status 0: the list it leaves is searched for faults
    // after each run.
    void Run(std::string_view script, std::string_view program = {}) {
        const RunResult run = RunScript(office, script, program);
        ASSERT_EQ(run.status, 0) << script << run.errors;
        ASSERT_EQ(FindListFault(), "") << script;
    }

    void PrintLabels() {
        Terminal terminal(office, "qz-maint");
        terminal.WaitFor("List Maintenance");
        terminal.Send("{F8}j", "DONORS.LBT");
        terminal.Send("{Enter}", "F2Add");
        // No text is waited for between these keys, so each goes out only once the program is
        // idle. The first two print a label each, and F10 leaves.
        for (const char* keys : {"{Home}{F5}", "{Down}{F5}", "{F10}"}) {
            terminal.WaitUntilIdle();
            terminal.Send(keys);
        }
        ASSERT_EQ(terminal.WaitForExit(), 0);
    }

    void MakeOutStatement() {
        Terminal terminal(office, "qz-ps3602");
        terminal.Send("BA", "F6");
        terminal.Send("{F6}B1000{F2}", "124.000");
        terminal.Send("{F9}5{F2}", "destination filename");
        terminal.Send("{Ctrl-Y}POSTAGE.TXT{Enter}", "F10Exit");
        terminal.WaitUntilIdle();
        terminal.Send("{F10}");
        ASSERT_EQ(terminal.WaitForExit(), 0);
    }

    void SendListToBranch() {
        // Declared first so that it is destroyed last and outlives both terminals.
        const SerialCable cable(office, branch);
        const RunOptions link{{"qz-link"}, {{"LETTROVA_TEST_SPEED", "1"}}};
        Terminal receiver(branch, link);
        Terminal sender(office, link);
        receiver.Send("{F4}{Ctrl-Y}A:\\{Enter}{F3}", "Ready To Receive");
        sender.Send("{F4}{Ctrl-Y}D:\\{Enter}");
        sender.Send("{F2}n", "Transfer Complete");
        receiver.WaitFor("F2Send");
    }

    TestHome branch;
    TestHome office;
};

TEST_F(WorkingDay, FromAnEmptyHomeToASecondOne) {
    DefineListAndEnterRecords();
    ASSERT_EQ(ReadRows().size(), 3U);

    // Both house numbers, 7 and 9, fall between low and high, so Smith's 05401 gains 1101 and is
    // stored as 054011101, printed as 05401-1101.
    office.Write("resident/zip4.tsv",
                 "zip\tcity\tstate\tstreet\tsuffix\tlow\thigh\tplus4\n"
                 "05401\tBurlington\tVT\tElm\tSt\t1\t999\t1101\n"
                 "03301\tConcord\tNH\tAsh\tRd\t1\t999\t2201\n");
    // MAIN calls the other two sections in turn: duplicates go first, then the remaining addresses
    // are matched against the table above.
    Run("[MAIN]\nDO MAINT\nDO TOOLS KAV\nDO EXIT\n"
        "[MAINT]\nDO TOOLS AUTODUPE=1\nDO EXIT\n"
        "[KAV]\nSET MIXED=Y\nDO PRINT3553=Y OUTPUT=5 OUTFILE=CASS.TXT\n");
    EXPECT_THAT(ReadRows(), testing::UnorderedElementsAre(
                                Row{"Smith", "7 Elm St", "Burlington", "VT", "054011101"},
                                Row{"Jones", "9 Ash Rd", "Concord", "NH", "033012201"}));
    EXPECT_THAT(office.Read("CASS.TXT"), HasSubstr("3553"));

    PrintLabels();
    EXPECT_THAT(office.Read("ports/LPT1"),
                testing::AllOf(HasSubstr("Smith\r\n7 Elm St\r\nBurlington VT 05401-1101"),
                               HasSubstr("Jones\r\n9 Ash Rd\r\nConcord NH 03301-2201")));

    MakeOutStatement();
    EXPECT_THAT(office.Read("POSTAGE.TXT"), ContainsRegex("TOTAL POSTAGE[^\n]*124.00"));

    Run("[REBUILD]\nSET FIRST1=ZIP-5 SECOND1=NAME-10\nDO REDEFINE\n", "qz-rendx");
    EXPECT_EQ(StoredEntry().indexCount, 2);

    SendListToBranch();
    EXPECT_TRUE(branch.Exists("A/DONORS.DAT"));
    // The loop goes by what office holds, so the copy is compared byte for byte without a list of
    // file names here.
    for (const auto& file : std::filesystem::directory_iterator(office.Path("D/"))) {
        const std::string name = file.path().filename();
        if (name.starts_with("DONORS.")) {
            EXPECT_EQ(branch.Read("A/" + name), office.Read("D/" + name)) << name;
        }
    }
}

}  // namespace
}  // namespace lettrova::test
