/*
 * Works the maintenance program from the keyboard and checks what it shows, stores, prints and
 * sends to a modem. Each test describes a list in a ListPlan, starts the program on it, sends keys
 * and waits for text that proves they were handled. Leave ends the run, and the stored rows and
 * the modem's bytes are read after it, when nothing more can be added to them. The modem tests
 * replace the COM1 port in the home before the program starts.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "listmaker/list_check.h"
#include "platform/scope.h"
#include "support/maintenance_test.h"

namespace lettrova::test {
namespace {

using namespace listmaker;
using testing::ElementsAre;
using testing::HasSubstr;

class Options : public MaintenanceTest {
protected:
    void Send(std::string_view keys, std::string_view awaited) { terminal->Send(keys, awaited); }
    // The last F10 ends the program, so keys must first close whatever screen is open; several
    // callers pass an F10 of their own for that.
    void Leave(std::string_view keys = {}) {
        terminal->Send(Concat(keys, "{F10}"));
        EXPECT_EQ(terminal->WaitForExit(), 0);
    }

    // Record n is named N(160 - n), so the index runs against the record numbers.
    static ListPlan Fifty() {
        // Record 1 is N159 and record 50 is N110. The numbers all have three digits, so their
        // order as text is also their order as numbers. Record 45, which is N115, is marked
        // deleted.
        ListPlan plan{.fields = {{"Name", FieldType::Text, 12}, {"Town", FieldType::Text, 30}},
                      .indexes = {{{"Name"}}},
                      .deleted = {45}};
        for (int n = 1; n <= 50; ++n)
            plan.records.push_back({Concat('N', 160 - n), "Llanfairpwllgwyngyll"});
        return plan;
    }

    static ListPlan WithLookup(std::vector<std::string> entries) {
        return {.fields = {{.caption = "Level",
                            .type = FieldType::Lookup,
                            .width = 14,
                            .tableOrFormat = 1,
                            .entries = std::move(entries)},
                           {"Name", FieldType::Text, 12}}};
    }

    void StartWithModem(const std::string& phone) {
        Start({.fields = {{"Phone", FieldType::Phone}}, .records = {{phone}}});
    }
};

TEST_F(Options, BrowsingByNumberPagesScrollsAndChooses) {
    Start(Fifty());
    Send("{Alt-L}", "45  Record Has Been Deleted");
    // N140 is record 20. Up on the first record changes nothing, a page down leads to 19, and the
    // three single steps add one more.
    Send("{Home}{Up}{PgDn}{Up}{Down}{Down}{Enter}", "Name: N140");
    // F10 leaves the list without choosing, so record 20 stays although the bar was moved to the
    // end.
    Send("{Alt-L}{End}{Down}{F10}", "Name: N140");
    // Moving right brings Town next to the record number.
    Send("{Alt-L}{F3}{Ctrl-Y}0{Enter}{Ctrl-Y}25{Enter}{Right}", "20║Llanfairpwllgwyngyll");
    Send("{End}{PgUp}{F2}", "Name: N146");
}

TEST_F(Options, BrowsingAnIndexFollowsWhatIsTyped) {
    Start(Fifty());
    // The typed name is looked up in the index, and N130 is record 30, since 160 - 130 = 30.
    Send("{F4}{Down}N130{F2}", "Rec No");
    EXPECT_THAT(terminal->Row(12), HasSubstr("30║N130"));
    // Small letters find capitals: n15 leads to N150, the first name that begins so, and Down to
    // N151.
    Send("n15{Down}{Enter}", "Name: N151");
    Send("{Alt-L}n1!n12{Enter}", "Name: N120");
    // No name reaches as far as z, so the last one in the index is taken.
    Send("{Alt-L}z{Enter}", "Name: N159");
}

TEST_F(Options, AnEmptyLookupTableIsFilledOnTheSpot) {
    Start(WithLookup({}));
    Send("{F2}", "Enter New LookUp Entries");
    Send("Gold{Enter}Silver{Enter}{Enter}Ames{F2}", "F8Pick");
    // Two entries exist, so 9 is refused, while 3, one past the end, adds Tin in the next step.
    Send("9{Enter}", "entries run from 1 to    2");
    Send("{Enter}{Ctrl-Y}3{Enter}Tin{Enter}{F10}{PgUp}{F9}{Ctrl-Y}Bronze{Enter}{F5}", "Bronze");
    terminal->WaitUntilIdle();
    Leave("{Home}{Enter}Bell{F2}{F10}");
    // Records hold the number of an entry and not its text, so Ames keeps 2 after Silver has
    // become Bronze.
    EXPECT_THAT(ReadRows(), ElementsAre(Row{"2", "Ames"}, Row{"1", "Bell"}));
    // The page is filled up with line feeds: 8 printed lines and 58 more make 66.
    EXPECT_EQ(PrintedOn(home, "LPT1"),
              "Page 1\r\n"
              "LookUp Table Definitions\r\n" +
                  std::string(60, '_') +
                  "\r\n"
                  "\r\n"
                  "\r\n"
                  "    1  Gold      \r\n"
                  "    2  Bronze    \r\n"
                  "    3  Tin       \r\n"
                  "\r" +
                  std::string(58, '\n'));
}

// With no number typed, the entry that is current stays in sight. A key that does not leave the
// field then gives the number back, so that what is stored is what is shown; leaving the field
// with the number still empty stores no entry.
TEST_F(Options, AnEmptyLookupNumberShowsTheCurrentEntry) {
    Start(WithLookup({"Gold", "Silver"}));
    Send("{F2}", "F8Pick");
    terminal->WaitUntilIdle();
    EXPECT_TRUE(terminal->Shows("Gold"));
    Send("{PgDn}", "Silver");
    // Entry 2 is current when the number is cleared, and Ctrl-PgDn stays in the field, so 2 comes
    // back.
    terminal->Send("{Ctrl-Y}{Ctrl-PgDn}");
    terminal->WaitUntilIdle();
    EXPECT_THAT(terminal->Row(3), HasSubstr("Level: 2   Silver"));
    Send("{Enter}Ames{F2}", "F8Pick");
    Leave("{Ctrl-Y}{Enter}Bell{F2}{F10}");
    EXPECT_THAT(ReadRows(), ElementsAre(Row{"2", "Ames"}, Row{"", "Bell"}));
}

TEST_F(Options, ALookupEntryIsPicked) {
    std::vector<std::string> entries;
    for (int n = 1; n <= 40; ++n)
        entries.push_back(Concat("Level ", n));
    Start(WithLookup(entries));
    // Up from the end of 40 entries gives 39. For the second record 23 is typed in the pick list,
    // which is then opened again and left with F10, so 23 must stay. Name is never typed and is
    // stored empty.
    Leave(
        "{F2}{F8}{End}{Up}{Enter}{F2}"
        "{F8}23{F2}{F8}{Home}{F10}{F2}"
        "{F8}{PgDn}{Enter}{F2}{F10}");
    EXPECT_THAT(ReadRows(), ElementsAre(Row{"39", ""}, Row{"23", ""}, Row{"20", ""}));
}

TEST_F(Options, AltKeyTextsAreTypedAndSavedOnlyWhenAsked) {
    std::string table = home.Read("QX-ALT.TBL");
    // A slot takes 21 bytes, a length and then the text. The odd length here must survive saving,
    // as the whole file is compared later.
    table[21 * 11] = 3;  // a slot without a letter
    home.Write("QX-ALT.TBL", table);
    Start({.fields = {{"Name", FieldType::Text, 20}}});

    terminal->Send("{F8}e{F3}{End}Mr{F10}{F2}{F4}");
    terminal->WaitUntilIdle();
    Send("{F3}Quay{F10}{F10}", "Save them?");
    // Answering n keeps Quay out of the file but not out of this run, where Alt-Q still types it.
    Send("n{F2}{Alt-M}{Alt-Q}", "Name: Mr Quay");
    // Slot 34 belongs to M and now holds length 2 and Mr. No other byte may differ.
    EXPECT_EQ(home.Read("QX-ALT.TBL"), table.replace(21 * 34, 3, "\2Mr"));
    // The printout was made before Quay was entered, so Q is blank. Here 21 lines and 45 line
    // feeds make up the 66.
    EXPECT_EQ(PrintedOn(home, "LPT1"),
              "Page 1\r\n"
              "Alt-Key Definitions\r\n" +
                  std::string(80, '=') +
                  "\r\n"
                  "                        Top Row                         \r\n"
                  "\r\n"
                  "Q -                    W -                    E -                    \r\n"
                  "R -                    T -                    Y -                    \r\n"
                  "U -                    I -                    O -                    \r\n"
                  "P -                    \r\n"
                  "\r\n"
                  "                       Middle Row                       \r\n"
                  "\r\n"
                  "A -                    S -                    D -                    \r\n"
                  "F -                    G -                    H -                    \r\n"
                  "J -                    K -                    L -                    \r\n"
                  "\r\n"
                  "                       Bottom Row                       \r\n"
                  "\r\n"
                  "Z -                    X -                    C -                    \r\n"
                  "V -                    B -                    N -                    \r\n"
                  "M -Mr                  \r\n"
                  "\r" +
                  std::string(45, '\n'));
}

// What the modem was sent so far.
std::string SentTo(int modem) {
    // A poll that does not wait ends the loop when no byte is ready, where a plain read would
    // block. A read of 0, from a pipe whose writer has closed, ends it too. Call it after the
    // program has ended, or the text may be cut short.
    std::string sent;
    char character = 0;
    for (pollfd waiting{modem, POLLIN, 0};
         poll(&waiting, 1, 0) > 0 && read(modem, &character, 1) > 0;)
        sent += character;
    return sent;
}

// The number goes as the prompt gives it, right-aligned and masked; a control character, which
// could end the command, is left out.
TEST_F(Options, TheDialerWakesTheModemOnceAndSendsTheNumberAsTyped) {
    int modem = -1;
    int line = -1;
    // A pseudo-terminal plays the modem: the program writes to line and the test reads from modem.
    // The test keeps line open as well, so that the program's closing it does not hang up the
    // terminal before SentTo has read everything.
    ASSERT_EQ(openpty(&modem, &line, nullptr, nullptr, nullptr), 0);
    const ScopeExit closing([&] {
        close(modem);
        close(line);
    });
    // A link cannot be created over an existing name, so the old port file goes first.
    std::filesystem::remove(home.Path("ports/COM1"));
    std::filesystem::create_symlink(ttyname(line), home.Path("ports/COM1"));
    StartWithModem("802;H0\r199");

    Send("{Alt-P}{Enter}", "pick up phone");
    Send(" ", "F8Options");
    Send("{Alt-P}{Ctrl-Y}555-0100{Enter}", "pick up phone");
    Leave(" ");
    // The wake-up "+++" and "AT" come once for two calls. Each number is padded on the left to 20
    // characters: 8 blanks before the 12 of (802);H0-199, and 12 before the 8 of 555-0100. The
    // semicolon stays, the carriage return is gone.
    EXPECT_EQ(SentTo(modem),
              "+++\rAT\rATDT        (802);H0-199\rATH\rATDT            555-0100\rATH\r");
}

// The modem is woken before the first dial of a run, even when that dial found nobody listening.
TEST_F(Options, AModemThatTakesNothingIsReportedAndNotWokenAgain) {
    std::filesystem::remove(home.Path("ports/COM1"));
    // A pipe that nobody has open for reading turns away a writer that will not wait, which serves
    // as the modem that takes nothing.
    ASSERT_EQ(mkfifo(home.Path("ports/COM1").c_str(), S_IRWXU), 0);
    StartWithModem("8025550100");
    Send("{Alt-P}{Enter}", "Modem not responding");
    Send(" ", "F8Options");

    // Without O_NONBLOCK this open would wait for a writer, and the program is not asked to dial
    // again until the keys below are sent.
    const int modem = open(home.Path("ports/COM1").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(modem, 0);
    const ScopeExit closing([&] { close(modem); });
    Send("{Alt-P}{Enter}", "pick up phone");
    Leave(" ");
    // No wake-up comes first, because the failed dial has used it.
    EXPECT_EQ(SentTo(modem), "ATDT       (802)555-0100\rATH\r");
}

}  // namespace
}  // namespace lettrova::test
