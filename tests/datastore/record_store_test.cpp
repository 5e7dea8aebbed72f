/*
 * Tests the file of fixed-size slots beneath a list, first with RecordStore directly and then
 * through a list on a dBase file written by another program. Slot 0 is the header, which starts
 * the chain of freed slots; the first three bytes of a slot tell whether it is active, hidden or
 * free. The tests compare the exact bytes on disk after each kind of change, since other programs
 * and later sessions depend on them.
 */
#include "datastore/record_store.h"

#include <gmock/gmock.h>

#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "store_fixture.h"
#include "support/program_run.h"

namespace lettrova::test {
namespace {

using namespace std::string_literals;
using namespace listmaker;
using testing::HasSubstr;

class RecordStoreTest : public StoreTest {
protected:
    // Ten records of five bytes, which take twelve each.
    void Fill() {
        // Creating the file starts it over, so Fill can be called repeatedly in one test.
        ASSERT_EQ(store.CreateRecordFile("A.DAT", 5), DosError::None);
        for (int i = 0; i < 10; ++i)
            store.AddStoreRecord(live);
    }

    void Reopen() { ASSERT_EQ(store.OpenRecordFile("A.DAT", {5}), DosError::None); }

    RecordStore store;
    // Three zero bytes mark an active record; with the nine characters after them the string fills
    // one slot of 12.
    const std::string live = "\0\0\0live data"s;
};

TEST_F(RecordStoreTest, FreedSlotsAreReusedLastInFirstOut) {
    ASSERT_EQ(store.CreateRecordFile("A.DAT", 20), DosError::None);
    EXPECT_EQ(home.Read("A.DAT"), "\xFF\xFF\xFF" + std::string(17, '\0'));

    Fill();
    store.FreeStoreRecord(5);
    store.FreeStoreRecord(9);
    // Numbers take three bytes, high byte first: slot 9 heads the chain, 2 slots are free, and
    // there are 11 slots counting the header.
    EXPECT_EQ(home.Read("A.DAT").substr(0, 12), "\0\0\x09\0\0\2\0\0\0\0\0\x0B"s);
    // Slot 9 was freed last and links to 5, the head before it. The link of 5 is zero, which ends
    // the chain.
    EXPECT_EQ(home.Read("A.DAT").substr(9 * 12, 12), "\0\0\5"s + std::string(9, '\0'));
    EXPECT_EQ(store.UsedRecordCount(), 8);

    EXPECT_EQ(store.NextAddRecNo(), 9);
    EXPECT_EQ(store.AddStoreRecord(live), 9);
    EXPECT_EQ(home.Read("A.DAT").substr(0, 6), "\0\0\5\0\0\1"s) << "a crash now must find it so";
    EXPECT_EQ(store.AddStoreRecord(live), 5);
    // The chain is used up, so the file grows by a slot.
    EXPECT_EQ(store.AddStoreRecord(live), 11);
}

TEST_F(RecordStoreTest, AnAddNeverTakesASlotInUseWhateverTheHeaderSays) {
    const std::pair<std::string, std::vector<RecordNumber>> cases[] = {
        {"\0\0\2"s, {7, 11}},        // an active record
        {"\0\0\3"s, {7, 11}},        // a hidden one
        {"\0\0\0"s, {7, 11}},        // the header itself
        {"\0\1\0"s, {7, 11}},        // past the end
        {"\0\0\7"s, {7, 11}},        // whose link is to itself
        {"\xFF\xFF\xFE", {11, 12}},  // no chain
    };
    for (const auto& [head, expected] : cases) {
        Fill();
        store.CloseRecordFile();
        Patch("A.DAT", 0, head);
        // Slot 3 becomes hidden and slot 7 free, with a link to itself. For a head that leads to
        // no free slot, 7 is still found and then 11 is appended; following the link of 7 would
        // hand it out twice.
        Patch("A.DAT", 3 * 12, "\xFF\xFF\xFD");
        Patch("A.DAT", 7 * 12, "\0\0\7"s);
        Reopen();
        EXPECT_EQ((std::vector{store.AddStoreRecord(live), store.AddStoreRecord(live)}), expected);
    }
}

TEST_F(RecordStoreTest, TheSizeDecidesAndAnUnchangedFileIsNotWritten) {
    Fill();
    store.CloseRecordFile();
    // One whole slot and four loose bytes are appended, while the header still speaks of 11 slots.
    // The last record becomes 11 and the loose bytes are no record.
    const std::string longer = home.Read("A.DAT") + live + "part";
    home.Write("A.DAT", longer);
    Reopen();
    EXPECT_EQ(store.LastRecord(), 11);
    // A write to record 0 would destroy the header, so it has no effect.
    store.WriteStoreRecord(0, live);
    store.CloseRecordFile();
    EXPECT_EQ(home.Read("A.DAT"), longer);
}

TEST_F(RecordStoreTest, AShortReadIsReported) {
    const Outcome outcome = RunAsProgram([this] {
        Fill();
        // Cuts the file under the open store in the middle of slot 10, so the read gets 6 of 12
        // bytes.
        std::filesystem::resize_file(home.Path("A.DAT"), 10 * 12 + 6);
        store.ReadStoreRecord(10, RecordBuffer.bytes);
    });
    EXPECT_THAT(outcome.errors,
                HasSubstr("Data Base Access Error #  100 Accessing File A.DAT At Rec       10"));
}

class DbaseTest : public StoreTest {
protected:
    // A list whose file shapelib has written.
    void SetUp() override {
        // MakeList supplies the directory entry, the layout and the index. Its data file is then
        // replaced by one with the same fields, so the names and widths here and below must agree.
        MakeList({.kind = ListKind::Dbase,
                  .fields = {{"Name", FieldType::Text, 10}, {"Dues", FieldType::Numeric, 6}},
                  .indexes = {{{"Name"}}}});
        ASSERT_EQ(
            RunCommand({"dbfcreate", made, "-s", "NAME", "10", "-n", "DUES", "6", "2"}).status, 0);
        for (const char* name : {"Ames", "Bell", "Cole"})
            ASSERT_EQ(RunCommand({"dbfadd", made, name, "1.5"}).status, 0);
        std::filesystem::rename(made, home.Path("TEST.DBF"));
    }

    const std::string made = home.Root() / "made.dbf";
};

TEST_F(DbaseTest, AnotherProgramsFileIsReadAndChangedAndStaysReadable) {
    const std::string before = home.Read("TEST.DBF");
    OpenList();
    EXPECT_EQ(ListFile.LastRecord(), 3) << "the end-of-file byte is no record";
    EXPECT_EQ(AddRow({"Dunn", "20.25"}), 4);
    ReadListRecord(1);
    PutRecordFieldText(ListLayout.GetField(4), "7.00");
    WriteChangedRecord(1);
    ReadListRecord(2);
    // A hidden record counts as deleted in dBase terms, which is why Bell comes last in the output
    // below, among the deleted ones.
    EXPECT_TRUE(SetRecordHidden(true, 2));
    CloseListFiles();

    const RunResult read = RunCommand({"/usr/bin/python3", "-c",
                                       "import sys, dbfread, datetime\n"
                                       "t = dbfread.DBF(sys.argv[1])\n"
                                       "print(t.header.numrecords, t.header.year + 1900 >= 2024,\n"
                                       "      *[v for r in [*t, *t.deleted] for v in r.values()])",
                                       home.Path("TEST.DBF")});
    EXPECT_EQ(read.output, "4 True Ames 7.0 Cole 1.5 Dunn 20.25 Bell 1.5\n") << read.errors;
    // The first 8 bytes hold the version, date and record count. The other 89, up to 97, are the
    // rest of the 32-byte header, two field descriptions of 32 and the end mark, and must stay as
    // they were.
    EXPECT_EQ(home.Read("TEST.DBF").substr(8, 89), before.substr(8, 89));
}

TEST_F(DbaseTest, AFileThatIsMissingOrHasOtherFieldsIsLeftAlone) {
    const auto complaint = [this] {
        return RunAsProgram([] { EXPECT_FALSE(OpenListFile()); }).errors;
    };
    // The low byte of the record length: 18 in place of 17, which is the deletion flag, 10 and 6.
    Patch("TEST.DBF", 10, "\x12");
    const std::string changed = home.Read("TEST.DBF");
    EXPECT_THAT(complaint(), HasSubstr("no longer has the fields"));
    EXPECT_EQ(home.Read("TEST.DBF"), changed);

    home.Remove("TEST.DBF");
    EXPECT_THAT(complaint(), HasSubstr("is not there"));
    EXPECT_FALSE(home.Exists("TEST.DBF"));
}

TEST_F(RecordStoreTest, ADbase2HeaderIsUpdatedInItsOwnLayoutAndHasItsOwnLimit) {
    // The header says 0 records although 0xFFFE follow, so the first add shows that the size
    // decides here too. Its count has two bytes, which makes 0xFFFF the last possible record.
    const std::string header = "\2\0\0\1\1\x55\4\0NAME"s + std::string(509, '\0');
    home.Write("OLD.DBF", header + std::string(4 * 0xFFFE, ' '));
    ASSERT_EQ(store.OpenRecordFile("OLD.DBF", {4, true, 521}), DosError::None);
    EXPECT_EQ(store.AddStoreRecord(" abc"), 0xFFFF);
    EXPECT_TRUE(store.IsFull());
    store.CloseRecordFile();

    const DateRecord today = Now();
    const std::string date = {static_cast<char>(today.month), static_cast<char>(today.day),
                              static_cast<char>(today.year % 100)};
    EXPECT_EQ(home.Read("OLD.DBF").substr(0, 521), "\2\xFF\xFF" + date + header.substr(6));
}

}  // namespace
}  // namespace lettrova::test
