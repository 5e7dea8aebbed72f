/*
 * Checks labels and forms by the exact bytes they print. A test writes a definition as text into
 * the home, has a definition program store it with the list, then drives maintenance by keys and
 * reads back the file that stands for the port, or the file named as destination. The definition
 * and the printer slot have to be in place before the screen prints from them. The port file keeps
 * growing from one job to the next, so a later expectation often holds the output of earlier jobs
 * too. Where a test reads before leaving, it does so to tell finished rows from one still waiting
 * for its neighbour.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "listmaker/list_maker.h"
#include "support/maintenance_test.h"
#include "support/serial_cable.h"

namespace lettrova::test {
namespace {

using namespace listmaker;
using testing::HasSubstr;
using testing::Not;

// Gives the tests a list of one record whose stored values differ from the printed ones: Lee^Ann
// prints as Ann Lee and 121801234 as 12180-1234. Copies is 3, so a job that uses repeats prints
// three copies, and Due has six digits, too many for a four-column item.
class Printing : public MaintenanceTest {
protected:
    Printing() {
        using enum FieldType;
        MakeList({.fields = {{"Name", Text, 12},
                             {"Street", DeliveryAddress, 12},
                             {"City", City, 10},
                             {"State", State},
                             {"ZIP", ZipPlus4},
                             {"Copies", RepeatCount, 4},
                             {"Due", Numeric, 6}},
                  .records = {{"Lee^Ann", "12 Elm St", "Troy", "NY", "121801234", "3", "123456"}}});
    }

    // Hands back the whole result instead of checking it, so that tests of faulty definitions can
    // look at the status and the error text. The script is empty: the program finds its text by
    // the file's name in the home.
    RunResult Define(std::string_view program, std::string_view file, std::string_view text) {
        home.Write(file, text);
        return RunScript(home, "", program);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, which then goes on
    // with whatever label was stored before.
    void DefineLabel(std::string_view text) {
        ASSERT_EQ(Define("qz-lbdef", "TEST.LBT", text).status, 0);
    }

    // The slot's value is the printer's record number and the port with a blank between, such as
    // "3 LPT1". Tests set it before the program starts.
    void UsePrinter(int record, std::string_view port) {
        home.Set("printers", "slot1", Concat(record, ' ', port));
    }
};

TEST_F(Printing, AListWithoutDefinitionsGetsStandardOnes) {
    Start().Send("{F5}", "no label to print");
    terminal->Send("{Enter}{F8}j", "TEST.LBT");
    terminal->Send("{Enter}{F8}k", "TEST.FMT");
    terminal->Send("{Enter}{F5}", "Use Repeats?");
    terminal->Send("n");
    terminal->WaitUntilIdle();
    terminal->Send("{Alt-F}");
    Leave();
    const std::string printed = home.Read("ports/LPT1");
    // Three address lines and three blank ones make the standard label six lines long. The form
    // comes later in the same file, which is why the label is looked for at the start and the
    // form's last line anywhere.
    EXPECT_TRUE(printed.starts_with("Ann Lee\r\n12 Elm St\r\nTroy NY 12180-1234\r\n\r\n\r\n\r\n"))
        << printed;
    EXPECT_THAT(printed, HasSubstr("Due                123456\r\n\f"));
}

TEST_F(Printing, LabelsWaitForAFullRowAndTheCounterGoesOn) {
    const std::string label =
        "across = 2\nwidth = 22\nbetween = 0\ncapitals = yes\n|{Name} "
        "{#counter0}\n|{#digits+check}\n";
    // The label is kept apart from its counter line so that it can be defined again below without
    // one. The number must then go on from where printing left it, not start over.
    DefineLabel("counter = 998\n" + label);
    Start().Send("{F5}y", "Labels wait");
    // Three copies take 998, 999 and 1000. Two fill a row and are printed, while the third waits
    // and so is not in the file yet. Each label is padded to its width of 22. The second line is
    // the ZIP's nine digits, the 12 of the street address and a check digit: the eleven digits add
    // up to 25, and 5 makes 30.
    EXPECT_EQ(home.Read("ports/LPT1"),
              "ANN LEE 0000998       ANN LEE 0000999\r\n121801234125          121801234125\r\n");
    terminal->Send("{Enter}");
    Leave();

    DefineLabel(label);
    Start().Send("{F5}n", "Labels wait");
    // Label 1001 is already waiting with its number when the counter is set to 5 and the count to
    // 3. Copy 5 therefore fills the row beside 1001, and 6 and 7 make the next row.
    terminal->Send("{Enter}{F8}ja{Ctrl-Y}5{Enter}{F8}q{F7}3{Enter}{F5}");
    Leave();
    // The return straight after 0001000 shows that the label left over from the first session was
    // printed with nothing beside it.
    for (const char* row :
         {"\nANN LEE 0001000\r", "\nANN LEE 0001001       ANN LEE 0000005\r", "0000007\r"})
        EXPECT_THAT(home.Read("ports/LPT1"), HasSubstr(row));
}

// An item keeps the columns of its whole printed value, a mask's literals included, so that what
// follows it stands after that value, and is squeezed up to where a shorter value ends.
TEST_F(Printing, ALabelItemTakesTheColumnsItPrints) {
    using enum FieldType;
    // Takes the place of the fixture's list. It has no street, so the digits with a check digit
    // hold only the ZIP's nine, and no repeat count field, so F5 is sent below without a y or n.
    MakeList({.fileName = "PHONES",
              .fields = {{"Name", Text, 12},
                         {"Phone", Phone, 10},
                         {"State", State},
                         {"ZIP", ZipPlus4},
                         {"City", City, 10},
                         {"Code", Text, 7, 0, 0, 5}},
              .records = {{"Lee^Ann", "5185550154", "NY", "121801101", "Troy", "123"}}});
    // Each row of the label stands with the line it must print. In the fourth, the digits of
    // 121801101 add up to 15, so the check digit is 5. In the fifth, Ann Lee fills 7 of its 12
    // columns and the rest closes up to one blank. With {#close} the state follows the phone
    // without a blank.
    const std::pair<const char*, const char*> rows[] = {
        {"{Phone}|{State}", "(518)555-0154| NY"},
        {"{ZIP}|{City}", "12180-1101| Troy"},
        {"{#zip}|{City}", "12180-1101 | Troy"},
        {"{#zip+check}-{#digits}", "12180-11015-121801101"},
        {"{Name}|{State}", "Ann Lee | NY"},
        {"{Code} {City}", "123 Troy"},
        {"{#close}{Phone}{State}", " (518)555-0154NY"},
    };
    // Seven lines for the seven rows of the table, with none between labels, so that the output is
    // those rows and nothing else. A row added to the table needs this number raised as well; a
    // label can have at most 10.
    std::string label = "lines = 7\nbetween = 0\n";
    std::string expected;
    for (const auto& [row, printed] : rows) {
        label += Concat('|', row, '\n');
        expected += Concat(printed, "\r\n");
    }
    // The definition's file goes by the list's file name, so DefineLabel, which writes TEST.LBT,
    // cannot be used here.
    home.Write("PHONES.LBT", label);
    ASSERT_EQ(RunScript(home, "", "qz-lbdef").status, 0);
    Start().Send("{F5}");
    Leave();
    EXPECT_EQ(home.Read("ports/LPT1"), expected);
}

// The record's own count is 3; the one typed with F7 comes first, and is still used once a field
// has been chosen, until it is set back to 1.
TEST_F(Printing, ARepeatCountTypedGoesBeforeTheChosenField) {
    // One line to a label and none between, so that the copies can be counted by their lines.
    DefineLabel("between = 0\n|{Name}\n");
    Start().Send("{F8}q{F7}", "How Many Times?");
    terminal->Send("2{Enter}");
    terminal->WaitUntilGone("How Many Times?");
    terminal->Send("{F8}q", "Fixed Count");
    terminal->Send("{Enter}");
    terminal->WaitUntilIdle();
    terminal->Send("{F5}");
    terminal->WaitUntilIdle();
    EXPECT_EQ(home.Read("ports/LPT1"), "Ann Lee\r\nAnn Lee\r\n");

    terminal->Send("{F8}q{F7}", "How Many Times?");
    terminal->Send("1{Enter}");
    terminal->WaitUntilGone("How Many Times?");
    terminal->Send("{F5}");
    Leave();
    // The two copies of the first job are still in the file. With the typed count back at 1, the
    // record's own 3 applies, which makes five.
    EXPECT_EQ(home.Read("ports/LPT1"), "Ann Lee\r\nAnn Lee\r\nAnn Lee\r\nAnn Lee\r\nAnn Lee\r\n");
}

TEST_F(Printing, ALabelRowLeftAtCloseIsPrintedAlone) {
    UsePrinter(3, "LPT1");  // whose codes can be seen, and which is reset with ESC 9
    DefineLabel("across = 2\nwidth = 20\nbetween = 0\n|{Name}\n");
    Start().Send("{F5}n", "Labels wait");
    terminal->Send("{Enter}");
    Leave();
    // The literals are split because a hex escape takes in every hex digit that follows: "\x1BE"
    // and "\x1B9" would each be read as a single, different character. The name ends without
    // padding, since no second label stands beside it.
    EXPECT_EQ(home.Read("ports/LPT1"),
              "\x1B"
              "E\x1B(10U\x1B&l6D\x1B(s10H\x1B"
              "9Ann Lee\r\n");
}

// This printer draws its bars for the line spacing that the labels set.
TEST_F(Printing, ALabelRowLeftAtCloseKeepsTheLineSpacingOfItsLabels) {
    UsePrinter(14, "LPT1");
    DefineLabel("across = 2\nwidth = 20\nbetween = 0\nspacing = 8\n|{Name}\n|{#barcode}\n");
    Start().Send("{F5}y", "Labels wait");
    // Read while the third of the three copies still waits, so its length marks where the row
    // printed at close will begin.
    const std::string fullRow = home.Read("ports/LPT1");
    terminal->Send("{Enter}");
    Leave();
    const std::string waitingRow = home.Read("ports/LPT1").substr(fullRow.size());
    const std::string eightLines = "\x1B[30e";
    EXPECT_THAT(fullRow, HasSubstr("\r\n\r" + eightLines));
    // The row printed alone must move by the same eight-line step as the full row did, both before
    // its bars and after them.
    EXPECT_TRUE(waitingRow.starts_with("Ann Lee\r\n\r" + eightLines)) << waitingRow;
    EXPECT_TRUE(waitingRow.ends_with("\r" + eightLines)) << waitingRow;
}

TEST_F(Printing, AFixedLengthRecordTakesALiteralAsARowWould) {
    DefineLabel("printer = 11\n|{Name}\\1A-\\17{State}\n");
    Start().Send("{F5}n", "destination filename");
    terminal->Send("{Ctrl-Y}OUT.TXT{Enter}");
    Leave();
    // Name takes all of its 12 columns, Ann Lee and five blanks. The control characters 1A and 17,
    // written in hex in the definition, each come out as one blank, hence six blanks before the
    // dash and one after it.
    EXPECT_EQ(home.Read("OUT.TXT"), "Ann Lee      - NY\r\n");
}

TEST_F(Printing, AFormGoesToTheFileThatItNames) {
    home.Write("OUT.TXT", "old\r\n");
    ASSERT_EQ(Define("qz-fmdef", "TEST.FMT",
                     "name = C:OUT.TXT\nprinter = 5\nbottom = 1\n|{Due width=4} {City}.\n")
                  .status,
              0);
    Start().Send("{Alt-F}", "File Already Exists");
    terminal->Send("c");
    Leave();
    // The old line stays in front, so the answer c adds to the file. Due's 123456 does not fit in
    // four columns and is shown as number signs, and bottom = 1 gives the blank line at the end.
    EXPECT_EQ(home.Read("OUT.TXT"), "old\r\n#### Troy.\r\n\r\n");
}

// On a printer whose port is DISK the form's name is offered, with the extension that the switch
// leaves it.
TEST_F(Printing, AFormOnADiskPortOffersItsNameAsTheFile) {
    UsePrinter(0, "DISK");
    ASSERT_EQ(
        Define("qz-fmdef", "TEST.FMT", "name = C:OUT.TXT [FF]\nprinter = 1\n|{City}\n").status, 0);
    // The switch is set before each start, and the program is left again before the next pass
    // changes it. The [FF] in the form's name is not part of the file name offered, but shows in
    // the form feed after the last row.
    for (const auto& [choice, offered] :
         {std::pair{"off", "C:OUT.TEX"}, std::pair{"on", "C:OUT.TXT"}}) {
        home.Set("switches", "default_destination_name", choice);
        Start().Send("{Alt-F}", Concat("Enter destination filename  ", offered));
        terminal->Send("{Enter}");
        Leave();
        // Cuts off the drive, so that C:OUT.TEX is read as OUT.TEX in the home.
        EXPECT_THAT(home.Read(std::string_view(offered).substr(2)), HasSubstr("Troy\r\n\f"));
    }
}

// The cancel stops the printer at once, yet each copy still takes its number.
TEST_F(Printing, ACancelledFormCountsEveryCopy) {
    ASSERT_EQ(Define("qz-fmdef", "TEST.FMT", "counter = 7\n|{#counter} {Name}\n").status, 0);
    // A FIFO with no reader cannot be opened for writing without waiting, and the program reports
    // that as a printer that is not ready.
    ASSERT_EQ(mkfifo(home.Path("ports/LPT1").c_str(), 0600), 0);
    Start().Send("{F8}q{F7}", "How Many Times?");
    terminal->Send("3{Enter}{Alt-F}", "Printer Is Not Ready");
    terminal->Send("{F10}", "Do You Want To Cancel Printout?");
    terminal->Send("y");
    // From now on anything sent would reach this reader.
    const int printer = open(home.Path("ports/LPT1").c_str(), O_RDONLY | O_NONBLOCK);
    terminal->WaitUntilGone("Cancel Printout");
    Leave();
    std::string received(100, '\0');
    // With no writer read returns 0, and with a writer that has sent nothing it returns -1, as the
    // descriptor does not block. Both have to count as nothing received, since -1 would turn into
    // a huge size.
    received.resize(std::max<ssize_t>(read(printer, received.data(), received.size()), 0));
    close(printer);
    EXPECT_EQ(received, "");

    constexpr std::size_t Counter = 40;  // in the form's header: a length byte and nine characters
    // Three copies from 7 leave the counter at 10, padded to nine characters. The length byte has
    // a literal to itself, or the digits 10 would be read as part of the hex escape.
    EXPECT_EQ(home.Read("QXLS.FRM").substr(Counter, 10),
              "\x09"
              "10       ");
}

// After the cancel no page is begun, so no bars are drawn past the router, yet the printer is
// reset.
TEST_F(Printing, ACancelledFormDrawsNoMoreBarsAndResetsThePrinter) {
    UsePrinter(3, "LPT1");  // draws bars, and is reset with ESC 9
    ASSERT_EQ(Define("qz-fmdef", "TEST.FMT", "|{Name}\n|{#barcode}\n").status, 0);
    Start().Send("{F8}q{F7}", "How Many Times?");
    terminal->Send("3{Enter}");
    terminal->WaitUntilGone("How Many Times?");
    // F10 follows Alt-F in the same send, so that the cancel comes before the first copy has been
    // printed.
    terminal->Send("{Alt-F}{F10}", "Do You Want To Cancel Printout?");
    terminal->Send("y");
    terminal->WaitUntilGone("Cancel Printout");
    Leave();
    const std::string printed = home.Read("ports/LPT1");
    EXPECT_THAT(printed, Not(HasSubstr("Ann Lee")));
    EXPECT_THAT(printed, Not(HasSubstr("\x1B*r1A")));
    EXPECT_TRUE(
        printed.ends_with("\x1B"
                          "9"))
        << printed;
}

// Each of three copies starts with its own top margin, and a full page's form feed comes straight
// after its last row: a printer set to the form's length feeds no blank form.
TEST_F(Printing, AFullFormPageEndsWithItsFormFeed) {
    // Empties the port file first, because jobs add to it and each case must see its own three
    // copies alone. The definition is checked with EXPECT, since ASSERT cannot be used in a
    // function that returns a value.
    const auto print = [this](int printer, std::string_view form) {
        UsePrinter(printer, "LPT1");
        EXPECT_EQ(Define("qz-fmdef", "TEST.FMT", form).status, 0);
        home.Write("ports/LPT1", "");
        Start().Send("{F8}q{F7}", "How Many Times?");
        terminal->Send("3{Enter}{Alt-F}");
        Leave();
        return home.Read("ports/LPT1");
    };
    // The third value is one copy, and three of them in a row must be the whole output. In the
    // first case two blank lines are the top margin, then come the two rows, and the form feed
    // stands where the blank line of bottom = 1 would be.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "name = Notice [FF]\ntop = 2\nbottom = 1\n|{Name}\n|{City}\n",
         "\r\n\r\nAnn Lee\r\nTroy\r\n\f"},
        {23, "top = 1\nbottom = 2\nspacing = 8\n|{Name}\n|\n|{City}{#keep}\n",
         "\r\nAnn Lee\r\n\r\nTroy\r\n\f"},
        {23, "lines = 3\ntop = 1\nbottom = 1\n|{Name}\n|\n|{State}{#optional}\n",
         "\r\nAnn Lee\r\n\r\nNY\r\n\f"},
    };
    for (const auto& [printer, form, copy] : cases)
        EXPECT_EQ(print(printer, form), Concat(copy, copy, copy)) << form;

    const std::string bars = print(1, "name = [FF]\ntop = 1\nbottom = 1\n|{#barcode}\n|{Name}\n");
    std::vector<std::string> copies;
    // Cuts the output at its form feeds. What follows the last one is not collected, so the check
    // at the end is what shows that nothing does.
    for (std::size_t start = 0, end; (end = bars.find('\f', start)) != std::string::npos;
         start = end + 1)
        copies.push_back(bars.substr(start, end - start));
    ASSERT_EQ(copies.size(), 3u) << bars;
    for (const std::string& each : copies) {
        EXPECT_TRUE(each.ends_with("\r\nAnn Lee\r\n")) << each;
        // Later copies must open with their own margin of one line and then the bars, while the
        // first is not held to that. The test compares addresses, so the loop has to go on taking
        // references.
        if (&each != &copies.front()) {
            EXPECT_TRUE(each.starts_with("\r\n\r\x1BL")) << each;
        }
    }
    EXPECT_TRUE(bars.ends_with('\f'));
}

TEST_F(Printing, AfterTheTapeIsRefusedAnotherFileTakesTheWholeLabel) {
    DefineLabel("printer = 5\nbetween = 0\n|{Name}\n|Café");
    Start().Send("{F5}n{Ctrl-Y}TAPE:{Enter}", "not supported");
    terminal->Send("{Enter}{Ctrl-Y}OUT.TXT{Enter}");
    Leave();
    // The definition has é as UTF-8, and the file gets the single byte 82 hex, which is that
    // letter in the DOS code page.
    EXPECT_EQ(home.Read("OUT.TXT"), "Ann Lee\r\nCaf\x82\r\n");
}

TEST_F(Printing, AFaultyDefinitionIsReportedAndChangesNothing) {
    DefineLabel("|{Name}");
    const std::string stored = home.Read("QXLS.LAB") + home.Read("QXLSFLD.LAB");
    const std::pair<const char*, const char*> cases[] = {
        {"\n|{Town}", "Line 2: no field Town"},
        {"lines = 11\n|x", "Line 1: 11 is not 1 to 10"},
        {"colour = red\n|x", "Line 1: no option colour"},
        {"across = 9\n|x", "too wide"},
        {"|{#date}", "no item #date"}};
    for (const auto& [text, reason] : cases) {
        const RunResult run = Define("qz-lbdef", "TEST.LBT", text);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.errors, HasSubstr(reason));
    }
    // The label is stored in two files. Both are compared with what the good definition left,
    // after all the faulty ones have been tried.
    EXPECT_EQ(home.Read("QXLS.LAB") + home.Read("QXLSFLD.LAB"), stored);
}

TEST_F(Printing, WhatCannotBePrintedSaysSo) {
    DefineLabel("printer = 6\n|{Name}");
    Start().Send("{F5}n", "9 Track Tape");
    terminal.reset();

    DefineLabel("|{Name}");
    // Linux fails every write to this device as if the disk were full, so the output breaks off
    // after the port has been opened.
    std::filesystem::create_symlink("/dev/full", home.Path("ports/LPT1"));
    terminal.emplace(home, "qz-maint").Send("", "Message No");  // the kill has left the list marked
    terminal->Send("{Enter}{F5}n", "The output has stopped");
    terminal.reset();

    std::string header = home.Read("QXLS.LAB");
    // Changes a single byte of the stored label, so that the program has to find the fault in the
    // label itself when it is about to print.
    header[offsetof(WindowRecord, y2)] = 99;
    home.Write("QXLS.LAB", header);
    terminal.emplace(home, "qz-maint").Send("", "Message No");
    terminal->Send("{Enter}{F5}", "damaged or too large");
}

TEST_F(Printing, APrinterThatIsNotReadyCanBeWaitedForOrGivenUp) {
    DefineLabel("|{Name}");
    ASSERT_EQ(mkfifo(home.Path("ports/LPT1").c_str(), 0600), 0);
    Start().Send("{F5}n", "Printer Is Not Ready");
    terminal->Send("{Esc}", "Do You Want To Cancel Printout?");
    terminal->Send("y");
    terminal->WaitUntilGone("Print");

    terminal->Send("{F5}n", "Printer Is Not Ready");
    // Opening the read end is what makes the printer ready. No key is sent after it: the program
    // has to notice by itself and take the message away.
    const int printer = open(home.Path("ports/LPT1").c_str(), O_RDONLY | O_NONBLOCK);
    terminal->WaitUntilGone("Not Ready");
    Leave();
    std::string received(100, '\0');
    received.resize(read(printer, received.data(), received.size()));
    close(printer);
    // One label with the blank line that follows it, although F5 was pressed twice: the job given
    // up first has sent nothing.
    EXPECT_EQ(received, "Ann Lee\r\n\r\n");
}

TEST_F(Printing, TheInkJetGetsItsNextLabelWhenItSaysItIsReady) {
    const FarEnd controller(home, "COM1");
    std::string received;
    // Collects what arrives until the text is found or a read brings nothing within its time. What
    // is received is kept between calls, so a text that came earlier is found at once. The blank
    // in more only lets the loop begin.
    const auto receive = [&](std::string_view text, int milliseconds) {
        for (std::string more = " "; !more.empty() && received.find(text) == std::string::npos;
             received += more)
            more = controller.ReadSome(milliseconds);
        return received.find(text) != std::string::npos;
    };

    DefineLabel("counter = 1\nlines = 5\nbetween = 0\n|{#counter0}");
    UsePrinter(25, "COM1");
    Start().Send("{F5}y");
    ASSERT_TRUE(receive("ED1\r0000002", 30'000));
    EXPECT_THAT(received, HasSubstr("\rCLY\rENY\rTRF\rHEA\rBO1\r"));
    // Three copies are due. The second has been sent ahead, but the third must wait for the
    // controller's answer, so silence is expected here and a short time is enough.
    EXPECT_FALSE(receive("0000003", 300));
    controller.Write("xBB");
    EXPECT_TRUE(receive("0000003", 30'000));
    Leave();
}

// A printer takes the demo's label and form as they stand: nothing in them starts a command.
TEST(DemoDefinitions, PrintPlainText) {
    const TestHome home(TestHome::Contents::Demo);
    Terminal terminal(home, "qz-maint");
    terminal.Send("", "27 Lantern Way");
    for (const char* keys : {"{F5}", "{Alt-F}", "{F10}"}) {
        terminal.WaitUntilIdle();
        terminal.Send(keys);
    }
    ASSERT_EQ(terminal.WaitForExit(), 0);

    const std::string printed = home.Read("ports/LPT1");
    // The cast is needed where char is signed: bytes from 80 hex up would be negative there and
    // count as control characters.
    EXPECT_TRUE(std::ranges::all_of(printed, [](char c) {
        return static_cast<unsigned char>(c) >= ' ' || Contains("\r\n\f", c);
    })) << printed;
    EXPECT_THAT(printed, HasSubstr("Nora Lanternby\r\n27 Lantern Way\r\nBurlington, VT 05401\r\n"));
    // The form indents the address by four columns and may pad the first name and the city, so any
    // number of blanks is allowed there. The label above has to match exactly.
    EXPECT_THAT(printed, testing::ContainsRegex("\r\n    Nora +Lanternby\r\n    27 Lantern Way\r\n"
                                                "    Burlington, +VT 05401\r\n"));
    EXPECT_TRUE(printed.ends_with("Thank you!\r\n\f"));
}

}  // namespace
}  // namespace lettrova::test
