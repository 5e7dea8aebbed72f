/*
 * Runs the search for duplicate records by script, through the menus, and as screen and printed
 * reports, and checks which records of a group stay, are coded or are hidden. Where a test needs a
 * state that the menus would not give, it writes the list files directly and closes them before
 * the program starts.
 */
#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "tools_test.h"

namespace lettrova::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class Duplicates : public ToolsTest {
protected:
    enum { Tag, Name, Code };

    // Moss comes in two spellings at records 1, 3 and 5, Ames at 2 and 6, and Bell once at 4. Only
    // the first record has a code.
    static ListPlan People(ListKind kind = ListKind::Native) {
        return {.kind = kind,
                .fields = {{"Tag", FieldType::Text, 4},
                           {"Name", FieldType::Text, 8},
                           {"Code", FieldType::Text, 3}},
                .indexes = {{{"Name"}}, {{"Code"}, {"Tag"}}},
                .records = {{"m1", "Moss", "abc"},
                            {"a1", "Ames"},
                            {"m2", "MOSS"},
                            {"b1", "Bell"},
                            {"m3", "Moss"},
                            {"a2", "Ames"}}};
    }

    RunResult Script(std::string_view lines) {
        return RunScript(home, Concat("[MAINT]\n", lines, '\n'), "qz-maint");
    }
};

TEST_F(Duplicates, AScriptKeepsTheHighestNumberOfEachGroup) {
    MakeList(People(ListKind::Dbase));
    const RunResult result = Script("DO TOOLS AUTODUPE=1");
    EXPECT_EQ(result.status, 0) << result.errors;
    // Records 5 and 6 outlast 1, 3 and 2; MOSS in capitals belongs with Moss.
    EXPECT_EQ(Column(Tag), (Texts{"b1", "m3", "a2"}));
    EXPECT_EQ(listmaker::FindListFault(), "");
}

TEST_F(Duplicates, AScriptCodesThem) {
    MakeList(People());
    // The star keeps the first character and D follows, so abc becomes aD with the rest dropped.
    // Only records 1 to 3, the lesser duplicates, are coded, and no record is hidden.
    EXPECT_EQ(Script("SET MARK1=COD-*D\nDO TOOLS AUTODUPE=1 CODE=Y").status, 0);
    EXPECT_EQ(Column(Code), (Texts{"aD", "D", "D", "", "", ""}));
    EXPECT_EQ(listmaker::FindListFault(), "");
}

TEST_F(Duplicates, AScriptThatCannotBeObeyedFailsAndChangesNothing) {
    MakeList(People());
    // People has two indexes, so 3 is out of range, and NAME cannot be coded while index 1, which
    // is keyed on it, is scanned.
    const std::pair<const char*, const char*> cases[] = {
        {"DO TOOLS AUTODUPE=3", "Index out of Range"},
        {"DO TOOLS AUTODUPE=1 CODE=Y", "No Code"},
        {"SET MARK1=NAME-X\nDO TOOLS AUTODUPE=1 CODE=Y", "In The Index"},
        {"DO TOOLS AUTODUPE=1 PRIORITY=NOSUCH", "Line #"},
    };
    for (const auto& [lines, complaint] : cases) {
        const RunResult result = Script(lines);
        EXPECT_EQ(result.status, 1) << lines;
        EXPECT_THAT(result.errors, HasSubstr(complaint));
    }
    // The mark is set by hand in the stored entry. The script that follows is one that succeeds
    // above, so only the mark can stop it.
    CurrentList.inUse = true;
    WriteListEntry(1);
    EXPECT_THAT(Script("DO TOOLS AUTODUPE=1").errors, HasSubstr("Must Be Re-Indexed"));
    EXPECT_EQ(listmaker::ReadRows(), (std::vector<listmaker::Row>{{"m1", "Moss", "abc"},
                                                                  {"a1", "Ames", ""},
                                                                  {"m2", "MOSS", ""},
                                                                  {"b1", "Bell", ""},
                                                                  {"m3", "Moss", ""},
                                                                  {"a2", "Ames", ""}}));
}

TEST_F(Duplicates, TheSelectedStaysAndOtherwiseTheOneChangedLast) {
    MakeList(People(ListKind::DateStamped));
    listmaker::OpenList();
    for (const RecordNumber older : {1, 6}) {
        ReadListRecord(older);
        // With older dates on m1 and a2, the date decides for a1, where the highest number would
        // keep a2. Selecting m1 keeps it although it is older.
        RecordBuffer.Prefix().changed = PackedDate::From({1996, 3, 5});
        WriteChangedRecord(older);
    }
    CloseListFiles();

    Start();
    Type({"{Alt-D}aaa{F10}"});
    SelectByFirstField("=m1");
    Run({"{Alt-D}aaba"});
    Leave();
    EXPECT_EQ(Column(Tag), (Texts{"m1", "a1", "b1"}));
}

TEST_F(Duplicates, CodesAreRefusedInTheScannedIndex) {
    Start(People());
    Type({"{Alt-D}aaab", "{Down}X{F2}"});
    terminal->WaitFor("cannot be coded");
    // End moves to Code, which the scanned index does not use, and F3 empties it: m1 loses its
    // abc, and six names show that none was hidden.
    Run({"{Enter}", "{End}{F3}{F2}"});
    Leave();
    EXPECT_EQ(Column(Code).front(), "");
    EXPECT_EQ(Column(Name).size(), 6);
}

// A key that was left in the index of a record hidden behind the program's back.
TEST_F(Duplicates, ADuplicateHiddenAlreadyIsStillADuplicateFound) {
    listmaker::MakeList({.fields = {{"Name", FieldType::Text, 8}},
                         .indexes = {{{"Name"}}},
                         .records = {{"Moss"}, {"Moss"}}});
    listmaker::OpenList();
    ReadListRecord(1);
    RecordBuffer.Prefix().status = RecordPrefix::Hidden;
    // Written to the store alone, so the key in the index stays behind.
    ListFile.WriteStoreRecord(1, RecordBuffer.bytes);
    CloseListFiles();

    Start();
    Type({"{Alt-D}aaaa"});
    terminal->WaitFor("Key To Continue");
    EXPECT_FALSE(terminal->Shows("No Duplicates Found"));
    Type({" "});
    // The index was put out of step on purpose, so the qualified name takes MaintenanceTest's
    // Leave, whatever ToolsTest does in its own.
    MaintenanceTest::Leave();
    EXPECT_EQ(Column(0), Texts{"Moss"});
}

TEST_F(Duplicates, TheScreenReportPagesAndHides) {
    ListPlan plan = People();
    plan.records.clear();
    // Halving n pairs the records: t10 and t11 share N15, t12 and t13 share N16, and so on up to
    // N24.
    for (int n = 10; n < 30; ++n)
        plan.records.push_back({Concat("t", n), Concat("N", n / 2 + 10)});
    Start(plan);

    Type({"{F8}caa"});
    EXPECT_THAT(terminal->Row(2), HasSubstr("Duplicate Report based on: Name"));
    EXPECT_THAT(terminal->Row(7), HasSubstr("3║t12 ║N16"));
    Type({"{Down}{Down}{F5}"});
    EXPECT_TRUE(terminal->Shows("Tag: t12"));
    Type({" {F7}{PgDn}"});
    EXPECT_THAT(terminal->Row(4), HasSubstr("t23"));
    Type({"{Up}{F7}{Home}"});
    EXPECT_THAT(terminal->Row(4), HasSubstr("t10"));
    EXPECT_FALSE(terminal->Shows("t12"));
    Type({"{F10}"});
    EXPECT_FALSE(home.Exists("TEST.DUP"));

    // The second index includes Tag, which differs in each record, so nothing repeats there.
    Type({"{F4}{Down}{F5}"});
    terminal->WaitFor("No Duplicates Found");
    Type({" "});
    Leave();
    EXPECT_EQ(Column(Tag, Records::Hidden), (Texts{"t12", "t22"}));
}

TEST_F(Duplicates, TheScreenReportEndsOnAFullDisk) {
    MakeList(People());
    StartOnAFullDisk();
    terminal->Send("{F8}caa", "The disk is full");
    terminal->Send("{Enter}", MainMenu);
    EXPECT_FALSE(home.Exists("TEST.DUP"));
    Leave();
    EXPECT_EQ(Column(Tag), (Texts{"m1", "a1", "m2", "b1", "m3", "a2"}));
}

TEST_F(Duplicates, ThePrintedReportRulesOffEachGroup) {
    Start(People(ListKind::DateStamped));
    Type({"{F8}cb", "1", "{F10}", "a"});
    Leave();
    // Bell sorts between Ames and Moss but has no double. The pattern runs straight from one group
    // to the next, so a line for b1 would break it.
    EXPECT_THAT(home.Read("ports/LPT1"),
                ContainsRegex("Duplicate Entry for: Test List Index: Name.*=\r\n"
                              "Add +2 a1 [^\n]*\nAdd +6 a2 [^\n]*\n-+\r\n"
                              "Add +1 m1 [^\n]*\nAdd +3 m2 [^\n]*\nAdd +5 m3 [^\n]*\n-+\r\n"));
}

}  // namespace
}  // namespace lettrova::test
