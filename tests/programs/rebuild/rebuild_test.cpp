/*
 * Runs the rebuild program over a small list, by script and by hand, and checks the list's entry,
 * rows and files afterwards. Each test makes the list, spoils or changes something, runs the
 * program and compares the result with what was read before. Hard links made ahead of a run show
 * whether an index file was kept, renamed or built anew. Tests that spoil the entry do so through
 * the shared CurrentList and have to write it back before the program can see it.
 */
#include <gmock/gmock.h>
#include <signal.h>

#include <filesystem>
#include <optional>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "listmaker/list_check.h"
#include "support/program_run.h"

namespace lettrova::test {
namespace {

using namespace listmaker;
using testing::HasSubstr;

constexpr std::string_view RebuildScript = "[REBUILD]\nDO REBUILD\n";

// Records 5 and 6 are hidden, and 7 and 20 deleted, so that a rebuild has both kinds to preserve.
// The hidden ones still count as records.
ListPlan People(ListKind kind = ListKind::Native, int count = 300) {
    ListPlan plan{.kind = kind,
                  .fields = {{"Name", FieldType::Text, 20},
                             {"City", FieldType::City, 15},
                             {"ZIP", FieldType::ZipPlus4},
                             {"Route", FieldType::CarrierRoute}},
                  .indexes = {{{"Name"}}, {{"City"}}, {{"ZIP", 5}}},
                  .hidden = {5, 6},
                  .deleted = {7, 20}};
    // 1009 is prime, so up to 1008 records get different names in a scattered order; a list of
    // 4000 repeats them. Record 1 is Name 856, Town 1 and ZIP 100011234, while record 2 is Name
    // 703 with the five-digit ZIP 10002.
    for (int n = 1; n <= count; ++n)
        plan.records.push_back({Concat("Name ", n * 7919 % 1009), Concat("Town ", n % 7),
                                Concat(10000 + n % 90, n % 2 ? "1234" : ""), "C001"});
    return plan;
}

// The field numbers and lengths: "2-20 | 6-5 8-5".
std::string IndexesOfList() {
    // Field numbers go up in twos: Name is 2, City 4, ZIP 6 and Route 8. The list as People makes
    // it gives "2-20 | 4-15 | 6-5".
    std::string text;
    for (const IndexParts& index : ReadListEntry(1).indexes) {
        for (const IndexPartDef& part : index) {
            // The first part of an index gets the bar in front and the others a blank, except at
            // the very start of the text. Parts with field 0 are unused and are left out.
            const char* before = text.empty() ? "" : &part == index.data() ? " | " : " ";
            if (part.field != 0)
                text += Concat(before, static_cast<int>(part.field), '-', part.length,
                               part.IsSoundsLike() ? "~" : "");
        }
    }
    return text;
}

class Rebuild : public testing::Test {
protected:
    RunResult Run(std::string_view script) { return RunScript(home, script, "qz-rendx"); }

    // A status of 0 is not enough: the files and the entry must also agree with each other.
    void ExpectSuccess(std::string_view script) {
        const RunResult result = Run(script);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(FindListFault(), "");
    }

    // A second name for the file, which goes on naming it only while it is not replaced.
    void Remember(std::string_view name) {
        // The link goes in the root, outside the folder that holds the list, so the program
        // neither sees nor renames it.
        std::filesystem::create_hard_link(home.Path(name), home.Root() / name);
    }
    // The first name is that of the list's file now, the second the one it had when remembered. So
    // ID1 and ID2 together ask whether the first index is the file that used to be the second.
    bool IsSameFile(std::string_view name, std::string_view remembered) {
        return std::filesystem::equivalent(home.Path(name), home.Root() / remembered);
    }

    // One file is missing, one is cut short and one is filled with a single repeated byte, so a
    // rebuild cannot rely on opening, on length or on content.
    void DamageIndexFiles() {
        home.Remove("TEST.ID1");
        home.Write("TEST.ID2", home.Read("TEST.ID2").substr(0, 2000));
        home.Write("TEST.ID3", std::string(9000, '\x21'));
    }

    TestHome home;
};

class RebuildEachKind : public Rebuild, public testing::WithParamInterface<ListKind> {};
INSTANTIATE_TEST_SUITE_P(, RebuildEachKind,
                         testing::Values(ListKind::Native, ListKind::DateStamped, ListKind::Dbase));

// The entry is spoiled as well as the index files: the list is marked in use and its count of
// hidden records is wrong. The rows are read before any of that, as the measure for what the
// rebuild leaves.
TEST_P(RebuildEachKind, ReplacesDamagedIndexFilesAndChangesNoRecord) {
    MakeList(People(GetParam()));
    const std::vector<Row> active = ReadRows();
    const std::vector<Row> hidden = ReadRows(Records::Hidden);
    DamageIndexFiles();
    CurrentList.inUse = true;
    CurrentList.hiddenCount = 99;
    WriteListEntry(1);

    ExpectSuccess(RebuildScript);
    EXPECT_EQ(ReadRows(), active);
    EXPECT_EQ(ReadRows(Records::Hidden), hidden);
    // The pattern has to match the whole file, so the run adds exactly one line to the history.
    EXPECT_THAT(home.Read("ERROR.HST"),
                testing::MatchesRegex("7.35d  File Reconstructed Test List  [A-Za-z]+ [0-9/]{8}  "
                                      "[ 0-9:]{5} [AP]M\r\n"));
}

TEST_F(Rebuild, PutsDamagedSlotsOnANewFreeChain) {
    MakeList(People());
    std::string data = home.Read("TEST.DAT");
    // The first six bytes belong to no record, as record n starts at n times the record length.
    // The other change spoils record 100.
    data.replace(0, 6, "garble");
    data.replace(100 * CurrentList.recordLength, 3, "bad");
    home.Write("TEST.DAT", data);

    ExpectSuccess(RebuildScript);
    // Records 7 and 20 were free already and 100 joins them, which makes three, and 297 of the 300
    // are left.
    EXPECT_EQ(ReadListEntry(1).deletedCount, 3);
    EXPECT_EQ(ReadListEntry(1).recordCount, 297);
}

TEST_F(Rebuild, MakesTheFilesOfAListThatHasNone) {
    MakeList(People());
    for (const char* name : {"TEST.DAT", "TEST.ID1", "TEST.ID2", "TEST.ID3"})
        home.Remove(name);
    ExpectSuccess(RebuildScript);
    // With the data file gone there is nothing to recover, so the rebuild succeeds with an empty
    // list instead of failing.
    EXPECT_EQ(ReadListEntry(1).recordCount, 0);
}

TEST_F(Rebuild, LeavesTheListAskingForAnotherWhenTheDiskFills) {
    MakeList(People(ListKind::Native, 4000));
    const std::vector<Row> rows = ReadRows(Records::InUse);
    const std::string script = (home.Root() / "job").string();
    home.Write("./job", RebuildScript);
    // The first setting is the number of writes that succeed before the disk counts as full, and
    // the second limits the heap.
    const auto runWith = [&](int writes) {
        return RunUnattended(
            home, {{"--script", script, "qz-rendx"},
                   {{"LETTROVA_TEST_WRITES", Concat(writes)}, {"LETTROVA_TEST_HEAP", "200000"}}});
    };

    int writes = 0;
    // Allows three more writes each time until a run gets through, so that the disk fills at many
    // different points. After each failure the rows must be unchanged, and the list either asks
    // for a rebuild or has no fault. The limit of 100 keeps the loop from going on for ever.
    for (; runWith(writes).status != 0; writes += 3) {
        ASSERT_LT(writes, 100);
        ASSERT_EQ(ReadRows(Records::InUse), rows) << writes;
        ASSERT_TRUE(ReadListEntry(1).inUse || FindListFault().empty()) << writes;
    }
    // Shows that the loop has tested something: runs with 0, 3, 6, 9, 12 and 15 writes must all
    // have failed.
    EXPECT_GT(writes, 15);
    EXPECT_EQ(FindListFault(), "");
}

TEST_F(Rebuild, RenumbersUnchangedIndexesAndBuildsTheRest) {
    MakeList(People());
    Remember("TEST.ID1");
    Remember("TEST.ID2");
    // A field may be given by name or by number. The first two indexes only change places, so
    // their files are renamed, while the third gains a second part and has to be built.
    ExpectSuccess(
        "[REBUILD]\nSET FIRST1=CITY-15 SECOND1=2-20\nDO SELECT=0\n"
        "SET THIRD1=ZIP-5 THIRD2=ROUTE-5\nDO REDEFINE\n");
    EXPECT_EQ(IndexesOfList(), "4-15 | 2-20 | 6-5 8-5");
    EXPECT_EQ(ReadListEntry(1).zipIndex, 3);
    EXPECT_TRUE(IsSameFile("TEST.ID1", "TEST.ID2"));
    EXPECT_TRUE(IsSameFile("TEST.ID2", "TEST.ID1"));
}

// A kept index file that cannot be given its new number is built again instead.
TEST_F(Rebuild, BuildsAnIndexWhoseFileCannotBeRenamed) {
    MakeList(People());
    for (const int blocked : {1, 2}) {
        SCOPED_TRACE(Concat("TEST.$I", blocked, " is a folder"));
        const std::filesystem::path folder = home.Path(Concat("TEST.$I", blocked));
        // The folder has something in it, so that it can be neither removed as an empty one nor
        // replaced by a rename.
        std::filesystem::create_directories(folder / "in-the-way");
        for (const char* name : {"TEST.ID1", "TEST.ID2"}) {
            // The links of the pass before may name files that have since been replaced, so they
            // are made afresh. Removing one that does not exist is no error.
            std::filesystem::remove(home.Root() / name);
            Remember(name);
        }
        // Each run swaps the first two indexes.
        ExpectSuccess(blocked == 1 ? "[REBUILD]\nSET FIRST1=CITY-15 SECOND1=2-20\nDO REDEFINE\n"
                                   : "[REBUILD]\nSET FIRST1=2-20 SECOND1=CITY-15\nDO REDEFINE\n");
        EXPECT_EQ(IndexesOfList(), blocked == 1 ? "4-15 | 2-20 | 6-5" : "2-20 | 4-15 | 6-5");
        EXPECT_FALSE(ReadListEntry(1).inUse);
        // The other number of the two. With 1 blocked, TEST.ID2 must be the old TEST.ID1 under its
        // new name, and TEST.ID1 a file newly built.
        const int kept = 3 - blocked;
        EXPECT_TRUE(IsSameFile(Concat("TEST.ID", kept), Concat("TEST.ID", blocked)));
        EXPECT_FALSE(IsSameFile(Concat("TEST.ID", blocked), Concat("TEST.ID", kept)));
        std::filesystem::remove_all(folder);
    }
}

// With a folder where an index file goes, that index cannot be made: the run says so and leaves
// the list asking for a rebuild, which sets it right once the way is clear.
TEST_F(Rebuild, SaysSoWhenAFolderStandsWhereAnIndexGoes) {
    MakeList(People());
    const std::vector<Row> rows = ReadRows();
    home.Remove("TEST.ID2");
    std::filesystem::create_directories(home.Path("TEST.ID2") / "in-the-way");
    const RunResult blocked = Run(RebuildScript);
    EXPECT_EQ(blocked.status, 1);
    EXPECT_THAT(blocked.errors, HasSubstr("Accessing File C:TEST.ID2"));
    EXPECT_TRUE(ReadListEntry(1).inUse);
    EXPECT_EQ(ReadRows(), rows);

    std::filesystem::remove_all(home.Path("TEST.ID2"));
    ExpectSuccess(RebuildScript);
    EXPECT_EQ(ReadRows(), rows);
}

TEST_F(Rebuild, KeepsNoIndexFileThatCannotBeTrusted) {
    MakeList(People());
    DamageIndexFiles();
    // Nothing about the indexes is changed here, yet damaged files must not be kept just because
    // their definitions are the same.
    ExpectSuccess("[REBUILD]\nDO REDEFINE\n");

    Remember("TEST.ID1");
    CurrentList.inUse = true;
    WriteListEntry(1);
    ExpectSuccess("[REBUILD]\nDO REDEFINE\n");
    // The index file was sound this time, but the list was marked in use. The file now under that
    // name must differ from the one remembered under it.
    EXPECT_FALSE(IsSameFile("TEST.ID1", "TEST.ID1"));
}

TEST_F(Rebuild, FailsAndChangesNothingWhenAScriptCannotBeObeyed) {
    // Has to come before the list is made, since it is the lack of a list that is being tested.
    EXPECT_THAT(Run(RebuildScript).errors, HasSubstr("no current list"));

    MakeList(People());
    // In the first case FIRST1 is valid, but must not take effect because SECOND1 is not. In the
    // second, City's 15 comes on top of Name's 20, and 35 is over the limit of 30.
    const std::pair<const char*, const char*> cases[] = {
        {"[REBUILD]\nSET FIRST1=4-3 SECOND1=40-3\nDO REDEFINE\n", "SECOND1 Is Outside"},
        {"[REBUILD]\nSET FIRST2=CITY-15\nDO REDEFINE\n", "Longer Than 30"},
        {"[REBUILD]\nDO NOTHING\n", "Select Re-Index Option"},
        {"[MAINT]\nDO EXIT\n", "[REBUILD] Not Found"},
    };
    for (const auto& [script, complaint] : cases) {
        const RunResult result = Run(script);
        EXPECT_EQ(result.status, 1) << script;
        EXPECT_THAT(result.errors, HasSubstr(complaint));
        EXPECT_EQ(IndexesOfList(), "2-20 | 4-15 | 6-5");
        EXPECT_EQ(FindListFault(), "");
    }
}

// --- With an operator

class RebuildByHand : public Rebuild {
protected:
    void Start(std::string_view letter, std::string_view awaited) {
        terminal.emplace(home, "qz-rendx");
        terminal->WaitFor("Select Re-Index Option");
        terminal->Send(letter, awaited);
    }

    // The rebuild ends in the maintenance screen, so the keys have to close whatever is still
    // open. F10 then leaves, and the list is checked only after the program has ended.
    void LeaveThroughMaintenance(std::string_view keys) {
        terminal->Send(keys, "Find");
        terminal->Send("{F10}");
        EXPECT_EQ(terminal->WaitForExit(), 0);
        EXPECT_EQ(FindListFault(), "");
    }

    // Optional so that a test can start the program again: emplace destroys the previous terminal
    // first.
    std::optional<Terminal> terminal;
};

TEST_F(RebuildByHand, RepairsAListThatAKilledProgramLeft) {
    MakeList(People());
    Start("C", "Select Fields To Appear In Index");
    // SIGKILL cannot be caught, so the program has no chance to take its mark off the list,
    // although only the choice of fields was open.
    terminal->Kill(SIGKILL);
    terminal->WaitForExit();
    ASSERT_TRUE(ReadListEntry(1).inUse);

    Start("B", "Press Any Key To Continue");
    LeaveThroughMaintenance(" ");
}

TEST_F(RebuildByHand, LaysFieldsIntoIndexes) {
    MakeList(People());
    Start("C", "Third Index_____>ZIP__");
    terminal->Send("{F1}", "A list has up to three");
    terminal->Send("{Esc}");
    terminal->WaitUntilGone("A list has up to three");

    terminal->Send("{F9}{F2}", "no index at all");
    terminal->Send("N{Enter}", "Length=20");
    terminal->Send("{F1}", "The bar shows where");
    terminal->Send("{Esc}");
    terminal->WaitUntilGone("The bar shows where");
    terminal->Send("{Ins}{Del}{Del}{F4}{Enter}{Down}{Enter}{Down}{Enter}",
                   "Third Index_____>ZIP___");
    terminal->Send("{Enter}{Down}{Right}{Right}{Right}{Right}{Right}{Enter}", "ZIP__Rout");
    terminal->Send("{F2}", "Press Any Key To Continue");
    LeaveThroughMaintenance(" ");
    // Name goes in with its full length of 20 and ends at 18, marked as sounds-like. ZIP and Route
    // share the second index, so the third file is no longer needed and must be gone.
    EXPECT_EQ(IndexesOfList(), "2-18~ | 6-5 8-5");
    EXPECT_FALSE(home.Exists("TEST.ID3"));
}

TEST_F(RebuildByHand, ClosesUpAfterARemovedIndexWithoutRebuilding) {
    MakeList(People());
    Remember("TEST.ID3");
    Start("C", "Select Fields To Appear In Index");
    // No key is waited for between the choice and maintenance, as nothing is built: City's index
    // is dropped, and the ZIP file moves up from third to second.
    LeaveThroughMaintenance("{Enter}{Up}{F5}{F2}");
    EXPECT_EQ(IndexesOfList(), "2-20 | 6-5");
    EXPECT_TRUE(IsSameFile("TEST.ID2", "TEST.ID3"));
}

TEST_F(RebuildByHand, CancellingGivesUpOnlyTheIndexesBeingBuilt) {
    MakeList(People());
    Start("C", "Select Fields To Appear In Index");
    terminal->Send("{Enter}{Up}{Up}{F4}{Enter}{F2}{F10}", "(Y or N)");
    terminal->Send("Y", "Press Any Key To Continue");
    LeaveThroughMaintenance(" ");
    // Only the first index was changed, so only that one was being built when the run was
    // cancelled. The other two are kept and move up.
    EXPECT_EQ(IndexesOfList(), "4-15 | 6-5");

    Start("B{F10}", "(Y or N)");
    terminal->Send("Y", "Press Any Key To Continue");
    LeaveThroughMaintenance(" ");
    // Option B builds every index again, so cancelling it gives up all of them. The records stay,
    // with the two deleted ones still counted.
    EXPECT_EQ(IndexesOfList(), "");
    EXPECT_EQ(ReadListEntry(1).deletedCount, 2);
    EXPECT_FALSE(home.Exists("TEST.ID1"));
}

}  // namespace
}  // namespace lettrova::test
