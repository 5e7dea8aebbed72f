/*
 * Tries the DOS-style file and port calls against real files in a directory of the host, which
 * TestHome supplies. The tests write through one side and read through the other: DOS names such
 * as "A:KEEP" go to the calls, and host paths such as "A/KEEP" go to the home object. Results come
 * back as DosError or PortStatus values. Preparations use ASSERT, because the checks behind them
 * mean nothing once a write or an open has failed.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/ports.h"
#include "support/test_home.h"

namespace lettrova {
namespace {

using namespace std::literals;
using enum DosError;
using testing::ElementsAre;

// Keeps the order in which FindFiles delivers, and ElementsAre checks that order too.
std::vector<std::string> Names(std::string_view pattern, FindScope scope = FindScope::Files) {
    std::vector<std::string> names;
    for (const FileInfo& info : FindFiles(pattern, scope))
        names.push_back(info.name);
    return names;
}

// The first write must find the existing Mixed.txt although the case differs, while the new file
// gets an upper-case name without its trailing dot.
TEST(Files, NamesMatchInAnyCaseAndNewOnesAreUpperCase) {
    const test::TestHome home;
    home.Write("A/Sub/Mixed.txt", "old");
    ASSERT_EQ(WriteWholeFile("a:\\sub\\MIXED.TXT", "new"sv), None);
    ASSERT_EQ(AppendToFile("a:sub/fresh.", "x"sv), None);
    EXPECT_EQ(home.Read("A/Sub/Mixed.txt"), "new");
    EXPECT_TRUE(home.Exists("A/Sub/FRESH"));

    // With directories included, ".." is listed but "." is not.
    EXPECT_THAT(Names("A:\\SUB\\*.*", FindScope::FilesAndDirectories),
                ElementsAre("..", "FRESH", "MIXED.TXT"));
    EXPECT_THAT(Names("A:SUB\\m?xed??.t*"), ElementsAre("MIXED.TXT"));
    EXPECT_THAT(Names("A:SUB\\*"), ElementsAre("FRESH"));
    EXPECT_THAT(Names("A:*.*"), ElementsAre());
}

// Steps above the root stay at the root, so three ".." still give C:\SETTINGS.INI. The first case
// therefore ends in FileNotFound on the drive itself and does not reach a file above it.
TEST(Files, NoPathLeavesItsDrive) {
    const test::TestHome home;
    EXPECT_EQ(ExpandPath("..\\..\\../settings.ini"), "C:\\SETTINGS.INI");
    const std::pair<const char*, DosError> cases[] = {{"..\\..\\settings.ini", FileNotFound},
                                                      {"NO\\FILE", PathNotFound},
                                                      {"*.*", PathNotFound},
                                                      {"Q:FILE", InvalidDrive},
                                                      {".:settings.ini", InvalidDrive},
                                                      {"\\LETTROV", AccessDenied}};
    for (const auto& [path, error] : cases)
        EXPECT_EQ(File().Open(path, OpenMode::Read), error) << path;
}

// A new file starts with the bit set. Clearing it for ONE must leave TWO as it was, and a later
// append sets it again.
TEST(Files, TheArchiveBitMeansChangedSinceItWasCleared) {
    const test::TestHome home;
    const auto archive = [](const char* name) { return FindFiles(name).at(0).archive; };
    home.Write("ONE", "1");
    home.Write("TWO", "2");
    ASSERT_EQ(ClearArchiveBit("ONE"), None);
    EXPECT_FALSE(archive("ONE"));
    EXPECT_TRUE(archive("TWO"));
    ASSERT_EQ(AppendToFile("ONE", "1"sv), None);
    EXPECT_TRUE(archive("ONE"));
}

// Each round makes one later file call fail, starting with call 0, until a round gets through
// without a failure. After every round the old or the new text must be there in full, and the
// directory must hold one entry, so no working file stays behind.
TEST(Files, AReplacementThatFailsAnywhereLeavesTheOldFile) {
    const test::TestHome home;
    home.Write("A/KEEP", "old");
    for (int failing = 0;; ++failing) {
        int call = 0;
        // The hook lives for one round and refers to that round's counter, which is declared first
        // and so outlives it. The comparison is true for a single call, so any later calls of the
        // same round succeed.
        const ScopedValue hook(FileFaultHook, [&](FileCall, std::string_view) {
            return call++ == failing ? DiskFull : None;
        });
        const bool replaced = !Failed(WriteWholeFile("A:KEEP", "new"sv));
        EXPECT_EQ(home.Read("A/KEEP"), replaced ? "new" : "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Path("A/")), {}), 1);
        if (replaced) {
            // The first successful round has a number no smaller than the calls it made. If the
            // hook were not called at all, round 0 would succeed and this check would fail.
            EXPECT_GE(failing, 4);
            break;
        }
    }
}

TEST(Files, OnlyOneHolderLocksAndAMappingIsTheFile) {
    const test::TestHome home;
    File first;
    File second;
    ASSERT_EQ(first.Open("DATA", OpenMode::Create), None);
    ASSERT_EQ(second.Open("DATA", OpenMode::Update), None);
    EXPECT_EQ(first.Lock(), None);
    EXPECT_EQ(second.Lock(), SharingViolation);

    FileMapping mapping;
    ASSERT_EQ(mapping.Map(first, 2), None);
    mapping.View()[1] = 'a';
    // Mapping again with a larger size must lengthen the file and keep the "a" already written.
    // The last byte has index 99,999, so substr(99'999) yields just "z" if the file is exactly
    // 100,000 bytes long.
    ASSERT_EQ(mapping.Map(first, 100'000), None);
    mapping.View().back() = 'z';
    const std::string contents = home.Read("DATA");
    EXPECT_EQ(contents.substr(1, 1) + contents.substr(99'999), "az");
    std::string tooMuch(2, ' ');
    // One byte is left at this position and two are asked for, so the read is refused.
    EXPECT_EQ(second.ReadAt(99'999, tooMuch), ReadPastEnd);
}

// Each write uses a new Port object, so "onetwo" shows that opening a port again adds to its file.
TEST(Ports, AFileCollectsAndAnUnreadFifoIsBusy) {
    const test::TestHome home;
    for (ConstBytes bytes : {"one"sv, "two"sv})
        EXPECT_EQ(Port(PortName::Lpt1).Write(bytes, 0ms), PortStatus::Ready);
    EXPECT_EQ(home.Read("ports/LPT1"), "onetwo");
    EXPECT_FALSE(Port(PortName::Lpt1).IsLine());

    ASSERT_EQ(mkfifo(home.Path("ports/LPT2").c_str(), 0600), 0);
    ConstBytes bytes = "x"sv;
    // A FIFO without a reader cannot take data, and the write must come back with Busy and not
    // wait for a reader.
    EXPECT_EQ(Port(PortName::Lpt2).Write(bytes, 10ms), PortStatus::Busy);
}

}  // namespace
}  // namespace lettrova
