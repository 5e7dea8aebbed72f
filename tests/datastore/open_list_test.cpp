/*
 * Runs whole sessions on a small list (open, add, change, hide, delete, pass over the records,
 * close) and then checks the files from outside with FindListFault and ReadRows. The record
 * operations share the global RecordBuffer, so a record is read before it is changed or hidden.
 * Cases that end in an error go through RunAsProgram, which yields the exit status and the error
 * text, while those that need a signal run in a forked child. FileFaultHook sees the file calls
 * and can make a chosen one fail.
 */
#include "datastore/open_list.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <random>

#include "console/dates.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/hand_off.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/list_pass.h"
#include "dialogue/progress.h"
#include "platform/launch.h"
#include "store_fixture.h"

namespace lettrova::test {
namespace {

using namespace listmaker;
using testing::ElementsAre;
using testing::HasSubstr;

class OpenListTest : public StoreTest {
protected:
    // Reads the record into RecordBuffer first, because WriteChangedRecord stores that whole
    // buffer: without the read, the other fields would be overwritten with those of whichever
    // record was there before.
    static void Rename(RecordNumber number, std::string_view name) {
        ReadListRecord(number);
        PutRecordFieldText(ListLayout.GetField(2), name);
        WriteChangedRecord(number);
    }

    // What a program says when it opens the list and closes it again.
    Outcome Visit() {
        return RunAsProgram([] {
            // A list that cannot be opened ends the visit here, so the stale index warning is
            // given just for a list whose data file did open.
            if (LoadListLayout() && OpenListFile()) {
                OpenListIndexes();
                WarnOfStaleIndexes();
            }
        });
    }
};

TEST_F(OpenListTest, ARandomMixOfChangesKeepsIndexesAndCountsTrue) {
    for (const ListKind kind : {ListKind::Native, ListKind::DateStamped, ListKind::Dbase}) {
        ListPlan plan = People(kind);
        plan.fileName = Concat("MIX", static_cast<int>(kind));
        MakeList(plan);
        // The fixed seed gives the same run of random numbers each time, so a failure can be
        // repeated.
        std::mt19937 random(7);
        const auto text = [&] { return Concat(random() % 500, " N", random() % 40); };
        for (int session = 0; session < 4; ++session) {
            OpenList();
            RecordCache cache;
            for (int step = 0; step < 1500; ++step) {
                // Slots run from 1 to the last record, as slot 0 is the file's header. The number
                // may well be that of a slot freed earlier, so deleting, hiding and changing are
                // tried on free slots too.
                const auto number = static_cast<RecordNumber>(1 + random() % ListFile.LastRecord());
                // The cache lives through the whole session while the steps below change the same
                // file. An outdated copy would land in RecordBuffer and be written back by the
                // change in case 2.
                cache.ReadCachedRecord(number, RecordBuffer);
                switch (random() % 6) {
                    case 0: DeleteListRecord(number); break;
                    case 1: SetRecordHidden(random() % 2 == 0, number); break;
                    case 2:
                        FillRecord({text(), text(), text()});
                        WriteChangedRecord(number);
                        break;
                    // Three of the six outcomes add a record and one deletes, so the list grows
                    // over the session.
                    default: AddRow({text(), text(), text(), "C001"});
                }
            }
            // The list has to be closed before the check, since FindListFault reports a list that
            // is still marked in use.
            CloseListFiles();
            ASSERT_EQ(FindListFault(), "");
        }
    }
}

TEST_F(OpenListTest, HidingStampsTheRecordAndAChangeLeavesItHidden) {
    MakeList(People(ListKind::DateStamped));
    OpenList();
    ReadListRecord(2);
    // The result tells whether the state changed: showing a record that is already visible, or
    // hiding a hidden one, gives false.
    EXPECT_FALSE(SetRecordHidden(false, 2));
    EXPECT_TRUE(SetRecordHidden(true, 2));
    EXPECT_FALSE(SetRecordHidden(true, 2));
    const PackedDate today = TodayPackedDate();
    // Slots of this kind take 55 bytes, so record 2 starts at 110. The eight bytes are the
    // three-byte mark of a hidden record, the letter of the last action and two dates of two bytes
    // each.
    EXPECT_EQ(home.Read("TEST.DAT").substr(2 * 55, 8),
              Concat("\xFF\xFF\xFDH", AsText(BytesOf(today)), AsText(BytesOf(today))));

    FillRecord({"Zell"});
    // A hidden record has no keys in the indexes, so a new name touches none of them. The key for
    // Zell goes in when the record is shown again.
    EXPECT_FALSE(WriteChangedRecord(2).Has(1));
    EXPECT_FALSE(ListIndexAt(1).tree.FindKeyAtLeast("Z"));
    EXPECT_TRUE(SetRecordHidden(false, 2));
    EXPECT_EQ(RecordBuffer.Prefix().lastAction, LastAction::Changed);
    EXPECT_TRUE(LocateRecordInIndex(1, BuildIndexKey(1), 2));
    // The key alone is not enough to locate an entry: the same key with another record's number
    // must not match.
    EXPECT_FALSE(LocateRecordInIndex(1, BuildIndexKey(1), 1));

    PutRecordFieldText(ListLayout.GetField(6), "99999");
    // Of the three indexes, just the second is built from the ZIP, so it is the one slot reported
    // as changed.
    EXPECT_THAT(WriteChangedRecord(2).slots, ElementsAre(false, true, false));
}

TEST_F(OpenListTest, APassSeesEverySlotAndItsOwnChangesAndStopsOnCancel) {
    ListPlan plan = People();
    // The five records of People stay in front and 1,995 more are appended, enough to fill several
    // blocks.
    plan.records.resize(2000, {"Many"});
    plan.deleted = {3};
    MakeList(plan);
    const Outcome outcome = RunAsProgram([] {
        OpenList();
        int reads = 0;
        FileFaultHook = [&reads](FileCall call, std::string_view) {
            reads += call == FileCall::Read;
            return DosError::None;
        };
        RecordNumber last = 0;
        for (ListPass pass("Test"); const RecordNumber number : pass) {
            EXPECT_EQ(number, ++last);
            // A freed slot is still visited, so the body of a pass has to look at the state of the
            // record itself.
            EXPECT_EQ(StateOf(RecordBuffer) == RecordState::Free, number == 3);
            if (number == 5) {
                EXPECT_EQ(GetRecordFieldText(ListLayout.GetField(2)), "Early");
            }
            // At record 1 the name of record 5 is changed, which the pass already holds in its
            // block. On reaching 5 it has to show the new name and not the bytes it read at first.
            Rename(number == 1 ? 5 : number, "Early");
            // The request is noticed when the pass moves on, so record 1999 is completed and 2000
            // keeps its old name.
            CancelRequested = number == 1999;
        }
        // The hook refers to a local variable of this body and must be gone before that variable
        // is.
        FileFaultHook = nullptr;
        EXPECT_EQ(last, 1999);
        // Three blocks cover 1,998 records and number 1999 needs a fourth. The reads inside Rename
        // add none, so they are served from the block in memory.
        EXPECT_EQ(reads, 4);  // blocks of 666 records
    });
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(FindListFault(), "");
    EXPECT_EQ(ReadRows().back().front(), "Many");
}

// A pass that asks for the mapping writes by copying into memory, and the fault hook still sees
// every write: the one that fails here comes long after the pass began.
TEST_F(OpenListTest, AMappedPassSavesEachChangeAtOnceAndEveryWriteCanFail) {
    constexpr int Records = 12'000;
    for (const ListKind kind : {ListKind::Native, ListKind::Dbase}) {
        for (const int failingWrite : {0, 11'000}) {
            SCOPED_TRACE(Concat(static_cast<int>(kind), " failing at ", failingWrite));
            MakeList({.fileName = Concat("MAP", failingWrite),
                      .kind = kind,
                      .fields = {{"Name"}},
                      .records = std::vector<Row>(Records, {"Old"})});
            std::string failedFile;
            int writes = 0;
            const Outcome outcome = RunAsProgram([&] {
                OpenList();
                FileFaultHook = [&](FileCall call, std::string_view path) {
                    // Writes are counted from 1, so a failingWrite of 0 matches none and that
                    // round runs through without an error.
                    if (call != FileCall::Write || ++writes != failingWrite)
                        return DosError::None;
                    failedFile = path;
                    return DosError::WriteFault;
                };
                ListPass pass({.title = "Test",
                               .window = PassWindow::None,
                               .keys = PassKeys::None,
                               .writes = PassWrites::Most});
                for (const RecordNumber number : pass)
                    Rename(number, "New");
                // The added record lies behind the end of the file as it was when the pass began,
                // so this change cannot go through the mapping made then.
                Rename(AddRow({"Past the mapping"}), "New");
                FileFaultHook = nullptr;
            });
            FileFaultHook = nullptr;

            std::vector<Row> rows = ReadRows();
            if (failingWrite == 0) {
                EXPECT_EQ(outcome.errors, "");
                EXPECT_TRUE(rows == std::vector<Row>(Records + 1, {"New"}));
                continue;
            }
            EXPECT_EQ(outcome.status, 1);
            EXPECT_THAT(outcome.errors, HasSubstr("Error #   29 Accessing File " + failedFile));
            EXPECT_THAT(failedFile, HasSubstr("MAP11000."));
            ASSERT_EQ(rows.size(), Records);
            const auto firstOld = std::ranges::find(rows, Row{"Old"});
            // A change costs exactly one write, so with write 11,000 failing, records 1 to 10,999
            // are new and the first old one is at position 10,999 counted from zero.
            EXPECT_EQ(firstOld - rows.begin(), failingWrite - 1);
            EXPECT_TRUE(std::all_of(firstOld, rows.end(),
                                    [](const Row& row) { return row == Row{"Old"}; }));
        }
    }
}

TEST_F(OpenListTest, AFilePassKeepsToItsRangeAndCanGoBackOrStop) {
    MakeList(People());
    OpenList();
    struct Case {
        FileRange range;
        RecordNumber stopAt;
        std::vector<RecordNumber> visited;
        PassCounts last;  // as shown after the last record
    };
    for (const Case& test : {
             // Three records are visited and one of them, 3, is bypassed, yet the counts are 4 and
             // 2: record 1, in front of the range, is counted as done and bypassed as well.
             Case{{.first = 2, .last = 4}, 0, {2, 3, 4}, {.done = 4, .bypassed = 2, .total = 4}},
             Case{{.first = 4, .backward = true},
                  0,
                  {4, 3, 2, 1},
                  {.done = 4, .bypassed = 2, .total = 4}},
             Case{{.first = 5, .backward = true},
                  3,
                  {5, 4, 3},
                  {.done = 2, .bypassed = 1, .total = 5}},
             Case{{.first = 0}, 0, {}, {.total = 5}},
         }) {
        SCOPED_TRACE(test.range.first);
        PassCounts shown;
        std::vector<RecordNumber> visited;
        ListPass pass({.title = "Test",
                       .window = PassWindow::None,
                       .showCounts = [&shown](const PassCounts& counts) { shown = counts; },
                       .keys = PassKeys::None},
                      test.range);
        for (const RecordNumber number : pass) {
            visited.push_back(number);
            EXPECT_EQ(CurrentRecNo, number);
            EXPECT_EQ(GetRecordFieldText(ListLayout.GetField(1)), People().records[number - 1][0]);
            if (number % 2 == 1)
                pass.Bypass();
            // Stop ends the pass after the current record, without another call of showCounts.
            if (number == test.stopAt)
                pass.Stop();
        }
        EXPECT_EQ(visited, test.visited);
        EXPECT_EQ(shown.done, test.last.done);
        EXPECT_EQ(shown.total, test.last.total);
        EXPECT_EQ(shown.bypassed, test.last.bypassed);
    }
    CloseListFiles();
}

// The counter update numbers records in the order of an index that may hold the counter itself.
TEST_F(OpenListTest, AnIndexPassTakesItsOrderFirstSoMovingKeysVisitsNoRecordTwice) {
    MakeList(People());
    OpenList();
    std::vector<RecordNumber> visited;
    IndexPass pass(ListIndexAt(1).tree, {.title = "Test", .window = PassWindow::None}, 5);
    for (const RecordNumber number : pass) {
        visited.push_back(number);
        EXPECT_EQ(CurrentRecNo, number);
        // The new name moves the key behind those not yet visited. A pass that walked the live
        // tree would meet the record again at its new place.
        Rename(number, Concat("Z", GetRecordFieldText(ListLayout.GetField(1))));
        CancelRequested = number == 4;
    }
    // Records 1 and 5 are both named Ames, and equal keys come in the order of their record
    // numbers.
    EXPECT_EQ(visited, (std::vector<RecordNumber>{1, 5, 2, 3, 4}));
    // The request made at record 4, the last in this order, takes nothing away from the count.
    EXPECT_EQ(pass.Counts().done, 5);
    CloseListFiles();
    EXPECT_EQ(FindListFault(), "");

    OpenList();
    visited.clear();
    // CancelRequested was left set by the first pass, yet this one visits records, so an old
    // request does not end a new pass before it starts.
    for (IndexPass again(ListIndexAt(1).tree, {.title = "Test", .window = PassWindow::None}, 5);
         const RecordNumber number : again) {
        visited.push_back(number);
        CancelRequested = visited.size() == 2;
    }
    EXPECT_EQ(visited, (std::vector<RecordNumber>{1, 5}));
    // The flag is global and would otherwise stay set for whatever runs next in this process.
    CancelRequested = false;
    CloseListFiles();
}

TEST_F(OpenListTest, AKilledProgramLosesNoRecordAndLeavesAWarningUntilARebuild) {
    MakeList(People());
    // SIGKILL cannot be caught, so the kill has to hit a child. The parent waits for its end
    // before it looks at the files.
    if (fork() == 0) {
        OpenList();
        for (int i = 0; i < 200; ++i)
            AddRow({Concat("New", i)});
        raise(SIGKILL);
    }
    wait(nullptr);
    EXPECT_EQ(ReadRows().size(), 205);
    const auto leftBehind = home.Read("TEST.ID1").size();
    // Looking at the list does not clear the warning, so the second visit has to give it again.
    for (int visit = 0; visit < 2; ++visit)
        EXPECT_THAT(Visit().errors, HasSubstr("must be re-indexed"));
    // The index left by the killed program is not kept: after the visits its file is less than
    // half as long.
    EXPECT_LT(home.Read("TEST.ID1").size(), leftBehind / 2);

    RunAsProgram([] {
        OpenList();
        // This call alone ends the warning. It trusts the caller to have rebuilt the indexes and
        // is used here without doing so.
        MarkIndexesRebuilt();
    });
    EXPECT_EQ(Visit().errors, "");
}

TEST_F(OpenListTest, ARequestToStopClosesTheListProperly) {
    MakeList(People());
    if (fork() == 0) {
        RunAsProgram([] {
            OpenList();
            AddRow({"Eddy"});
            raise(SIGTERM);
            // The signal merely leaves a request. The program ends in this call, between two
            // operations, so no add is cut in half and the next one does not happen.
            PollKey();
            AddRow({"Too late"});
        });
        // Leaves the child at once, so that it does not return into the test runner and carry on
        // with the parent's tests.
        _exit(0);
    }
    wait(nullptr);
    EXPECT_EQ(FindListFault(), "");
    EXPECT_EQ(ReadRows().back().front(), "Eddy");
}

TEST_F(OpenListTest, LookingAtAListLeavesItsFilesDates) {
    MakeList(People());
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    for (const char* name : {"TEST.DAT", "TEST.ID1"}) {
        std::filesystem::last_write_time(home.Path(name), longAgo);
        // The time is read back because the file system may store it more coarsely than it was
        // given.
        const auto before = std::filesystem::last_write_time(home.Path(name));
        EXPECT_EQ(Visit().status, 0);
        EXPECT_TRUE(std::filesystem::last_write_time(home.Path(name)) == before) << name;
    }
}

TEST_F(OpenListTest, AMissingIndexIsMadeEmptyAndCalledStale) {
    MakeList(People());
    home.Remove("TEST.ID2");
    EXPECT_THAT(Visit().errors, HasSubstr("must be re-indexed"));
    EXPECT_THAT(ReadIndexFile("TEST.ID2", 10), testing::IsEmpty());
    // The mark stays on after the visit, so the next program to open the list is warned as well.
    EXPECT_EQ(FindListFault(), "the list is marked in use");
}

TEST_F(OpenListTest, OnlyAMissingOrEmptyDataFileIsMadeAnew) {
    MakeList(People());
    const std::string whole = home.Read("TEST.DAT");
    {
        File holder;
        // The holder is in the same process as the visit, so the lock has to work between two
        // openings of a file and not just between two processes.
        ASSERT_FALSE(Failed(holder.Open("TEST.DAT", OpenMode::Read)) || Failed(holder.Lock()));
        const Outcome refused = Visit();
        EXPECT_THAT(refused.errors, HasSubstr("Another program"));
        EXPECT_EQ(refused.status, 1);
    }
    EXPECT_EQ(home.Read("TEST.DAT"), whole);

    home.Write("TEST.DAT", "somebody's notes");
    EXPECT_THAT(Visit().errors, HasSubstr("too short"));
    EXPECT_EQ(home.Read("TEST.DAT"), "somebody's notes");

    // A new file is one slot of 48 bytes: three bytes saying that no slot is free, then zeros, and
    // at offset 11 the number of slots, which is 1 for the header itself.
    const std::string fresh = "\xFF\xFF\xFF" + std::string(8, '\0') + '\1' + std::string(36, '\0');
    home.Write("TEST.DAT", "");
    EXPECT_EQ(Visit().status, 0);
    EXPECT_EQ(home.Read("TEST.DAT"), fresh);
    home.Remove("TEST.DAT");
    EXPECT_EQ(Visit().status, 0);
    EXPECT_EQ(home.Read("TEST.DAT"), fresh);
}

// The directory still has the counts of hidden and deleted records and the index files still have
// their keys, although the data file is gone. All of that has to be reset along with it.
TEST_F(OpenListTest, AListMadeAnewKeepsNoCountOrKeyOfTheFileThatWent) {
    ListPlan plan = People();
    plan.hidden = {2, 4};
    plan.deleted = {3};
    MakeList(plan);
    home.Remove("TEST.DAT");
    EXPECT_EQ(Visit().status, 0);
    EXPECT_EQ(FindListFault(), "");
}

TEST_F(OpenListTest, ALayoutThatDoesNotFitIsRefused) {
    const int list = MakeList(People());
    Screen layout = ListLayout;
    // One more character makes the records of the layout longer than those in the file.
    layout.fields.back().width += 1;
    SaveScreen(layout, CurrentList.layout, LayoutFiles);
    EXPECT_THAT(Visit().errors, HasSubstr("does not fit"));

    CurrentList.layout = -1;
    WriteListEntry(list);
    EXPECT_THAT(Visit().errors, HasSubstr("no layout"));
}

TEST_F(OpenListTest, AFullListRefusesAnAddUntilASlotIsFreed) {
    MakeList({.fields = {{"Name", FieldType::Text, 9}}});
    // Nine bytes of text and the three-byte prefix make slots of 12. The file then holds slots 0
    // to 0xFFFFFB, so one more add gets 0xFFFFFC, the highest number. Those above it serve as
    // marks in the prefix, such as 0xFFFFFD for hidden.
    std::filesystem::resize_file(home.Path("TEST.DAT"), 12ULL * 0xFFFFFC);
    const Outcome outcome = RunAsProgram([] {
        OpenList();
        EXPECT_EQ(AddRow({"Last"}), 0xFFFFFC);
        EXPECT_EQ(AddRow({"Too many"}), 0);
        // A freed slot is used before the file is extended, so the full list can take one more
        // record.
        DeleteListRecord(77);
        EXPECT_EQ(AddRow({"Fits"}), 77);
    });
    EXPECT_THAT(outcome.errors, HasSubstr("The list is full"));
}

// The job fails at its first file call, then at its second, and so on; once with that call alone
// failing, and once with every later one failing too.
TEST_F(OpenListTest, AFailureAtAnyFileCallIsReportedAndLosesNoSavedRecord) {
    for (const ListKind kind : {ListKind::Native, ListKind::Dbase}) {
        ListPlan plan = People(kind);
        plan.deleted = {3};
        home.Remove("TEST.ID1"), home.Remove("TEST.ID2"), home.Remove("TEST.ID3");
        MakeList(plan);
        const std::string data = kind == ListKind::Dbase ? "TEST.DBF" : "TEST.DAT";
        std::map<std::string, std::string> files;
        for (const std::string name :
             {data.c_str(), "TEST.ID1", "TEST.ID2", "TEST.ID3", "QX-DIR.3"})
            files[name] = home.Read(name);

        for (int trial = 0;; ++trial) {
            SCOPED_TRACE(Concat(data, " trial ", trial));
            for (const auto& [name, contents] : files)
                home.Write(name, contents);
            std::vector<std::string> saved = {"Ames"};
            std::string failedFile;
            // Two trials share a position. Trials 4 and 5 both start with 2, let two calls through
            // and fail at the third; trial 4 then lets the rest pass, while trial 5 fails them
            // all.
            int callsLeft = trial / 2;
            bool opened = false;
            const Outcome outcome = RunAsProgram([&] {
                // The layout is loaded before the hook is set, so its file calls are neither
                // counted nor made to fail.
                LoadListLayout();
                FileFaultHook = [&](FileCall, std::string_view path) {
                    if (callsLeft-- == 0)
                        failedFile = path;
                    const bool fails = trial % 2 == 0 ? callsLeft == -1 : callsLeft < 0;
                    return fails ? DosError::WriteFault : DosError::None;
                };
                if (opened = OpenListFile(); !opened)
                    return;
                OpenListIndexes();
                for (const char* name : {"Eddy", "Finn"}) {
                    AddRow({name});
                    // A name is noted after the add has returned. If the add fails, the record may
                    // or may not be in the file, and the superset check below allows both.
                    saved.emplace_back(name);
                }
                Rename(2, "Gale");
                saved.emplace_back("Gale");
                FlushListFiles();
                DeleteListRecord(4);
            });

            std::vector<std::string> names;
            for (const Row& row : ReadRows())
                names.push_back(row.front());
            EXPECT_THAT(names, testing::IsSupersetOf(saved));
            EXPECT_THAT(FindListFault(), testing::AnyOf("", "the list is marked in use"));
            // No call failed, so the job needs fewer calls than this trial let through and all
            // positions have been tried. The lower bound on trial shows that the hook really saw
            // the calls.
            if (failedFile.empty()) {
                EXPECT_EQ(outcome.status, 0);
                EXPECT_GT(trial, 60);
                break;
            }
            EXPECT_EQ(outcome.status, 1);
            if (opened && failedFile != DirectoryFileName) {
                EXPECT_THAT(outcome.errors, HasSubstr("Error #   29 Accessing File " + failedFile));
                // One line means that failures during the closing that follows are not reported on
                // top of the first.
                EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
            }
        }
    }
}

TEST_F(OpenListTest, TheHandOffClosesTheListAndStoresTheHeader) {
    MakeList(People());
    const Outcome outcome = RunAsProgram([] {
        OpenList();
        AddRow({"Eddy"});
        Directory.returnProgram = MaintenanceProgram;
        ExitToProgram("A-VERY-LONG-NAME");
    });
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(FindListFault(), "");
    // The program's name is stored with its length in front: 12, then the 12 characters.
    EXPECT_EQ(home.Read("QX-DIR.3").substr(65, 13), "\x0CQZ-MAINT.EXE");
    // The name of the next program is cut to 14 characters.
    EXPECT_EQ(TakeNextProgram(), "A-VERY-LONG-NA");
}

TEST_F(OpenListTest, TheCheckNoticesAStaleKeyAndAWrongCount) {
    const int list = MakeList(People());
    // Skips the header slot of 48 bytes and the three-byte prefix of record 1, turning Ames into
    // Xmes while the index still has the key for AMES.
    Patch("TEST.DAT", 48 + 3, "X");
    EXPECT_THAT(FindListFault(), HasSubstr("stray \"AMES"));
    CurrentList.hiddenCount = 1;
    WriteListEntry(list);
    EXPECT_THAT(FindListFault(), HasSubstr("1 hidden"));
}

}  // namespace
}  // namespace lettrova::test
