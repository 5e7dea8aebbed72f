/*
 * Loads and rewrites the list directory file, QX-DIR.3, in a fresh home and checks the globals
 * that loading fills. Header bytes are patched at fixed offsets before a load, or read back after
 * a write, so the tests pin the layout on disk as well as the values.
 */
#include "datastore/list_directory.h"

#include <gmock/gmock.h>

#include "console/key_reader.h"
#include "console/site_config.h"
#include "console/words.h"
#include "store_fixture.h"

namespace lettrova::test {
namespace {

using namespace std::string_literals;

using ListDirectoryTest = StoreTest;

std::string ValidDrives() {
    std::string drives;
    for (int c = 0; c < 256; ++c) {
        if (AnswerSet(FieldClass::Drive)[c])
            drives += static_cast<char>(c);
    }
    return drives;
}

TEST_F(ListDirectoryTest, ANewHomeHasADirectoryWithoutLists) {
    EXPECT_EQ(home.Read("QX-DIR.3").size(), 188);
    LoadListDirectory();
    EXPECT_EQ(CurrentList.description, "NO LISTS DEFINED");
    EXPECT_EQ(DefaultListDrive(), 'C');

    listmaker::MakeList(People());
    LoadListEntry(0);
    EXPECT_EQ(CurrentList.description, "Unassigned");

    home.Remove("QX-DIR.3");
    // RunAsProgram calls InitDataStore before the body, so with the directory gone the program
    // ends there and FAIL() is not reached.
    const Outcome outcome = RunAsProgram([] { FAIL(); });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, testing::HasSubstr("QX-DIR.3"));
}

TEST_F(ListDirectoryTest, TheHeaderIsAppliedAndItsUnusedBytesAreKept) {
    Patch("QX-DIR.3", 0, "\x09\0\x07\0"s);  // lists that the file does not hold
    Patch("QX-DIR.3", 80, "\3\0reserved"s);
    // These two letters allow drives A to E. With the network drives FG set further down, F and G
    // take the place of C to E while A and B stay.
    Patch("QX-DIR.3", 109, "BE");
    Patch("QX-DIR.3", 144, " ");
    LoadListDirectory();
    EXPECT_EQ(Directory.listCount, 0);
    EXPECT_EQ(Directory.currentList, 0);
    EXPECT_EQ(NameFlipCharacter, '^');
    EXPECT_EQ(KeyReader.mouseSpeed.vertical, 0);
    EXPECT_EQ(ValidDrives(), "ABCDE");

    KeyReader.mouseSpeed = {4, 5};
    WriteDirectoryHeader();
    EXPECT_EQ(home.Read("QX-DIR.3").substr(80, 10), "\4\5reserved");

    const ScopedValue network(SiteConfig.networkDrives, "FG");
    ReadDirectoryHeader();
    EXPECT_EQ(ValidDrives(), "ABFG");
    EXPECT_EQ(DefaultListDrive(), 'G');
}

TEST_F(ListDirectoryTest, Paths) {
    ListEntry list;
    list.drive = 'D';
    list.nameStart = 'J';
    list.nameRest = "ONES   ";
    list.dbaseDirectory = "\\DB\\";
    EXPECT_EQ(ListDataFile(list), "D:JONES.DAT");
    EXPECT_EQ(ListIndexFile(2, list), "D:JONES.ID2");

    list.dbase = true;
    const ScopedValue prefix(SiteConfig.networkPrefix, "F:\\NET");
    EXPECT_EQ(ListDataFile(list), "D:\\DB\\JONES.DBF");
    EXPECT_EQ(ListIndexFile(1, list), "F:\\NET\\DB\\JONES.ID1");
}

}  // namespace
}  // namespace lettrova::test
