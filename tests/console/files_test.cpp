#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/file_names.h"
#include "console/numbers.h"
#include "console/proper_case.h"
#include "console/site_config.h"
#include "console/text.h"
#include "console/text_file.h"
#include "support/test_home.h"

namespace lettrova {
namespace {

using test::TestHome;
using testing::ElementsAre;

std::vector<std::string> LinesOf(const TestHome& home, std::string_view contents) {
    home.Write("LINES.TXT", contents);
    std::vector<std::string> lines;
    EXPECT_EQ(ReadTextLines("lines.txt", lines), DosError::None);
    return lines;
}

TEST(FileNames, ComeApart) {
    EXPECT_EQ(ReplaceExtension("LIST.DAT", "ID1"), "LIST.ID1");
    EXPECT_EQ(ReplaceExtension("C:\\DIR.X\\FILE", "TXT"), "C:\\DIR.X\\FILE.TXT");
    EXPECT_EQ(StripPath("C:B.TXT"), "B.TXT");
    const std::pair<const char*, const char*> directories[] = {
        {"C:\\DIR\\F", "C:\\DIR"}, {"C:\\F", "C:\\"}, {"C:F", "C:"}, {"\\F", "\\"}, {"F", ""}};
    for (const auto& [name, directory] : directories)
        EXPECT_EQ(StripFileName(name), directory);
}

TEST(FileNames, ADirectoryIsNotAFile) {
    const TestHome home;
    ASSERT_EQ(MakeDirectory("SUB"), DosError::None);
    EXPECT_EQ(FindOnPath("SUB"), std::nullopt);
    EXPECT_EQ(FindOnPath(""), std::nullopt);
}

TEST(TextReader, TakesEveryKindOfLineEnd) {
    const TestHome home;
    for (const char* text : {"a\r\n\r\nb\r\n", "a\n\nb\n", "a\r\rb", "a\r\n\r\nb\x1A"})
        EXPECT_THAT(LinesOf(home, text), ElementsAre("a", "", "b")) << text;
}

TEST(TextReader, CutsLongLinesAndJoinsALineEndAcrossBlocks) {
    const TestHome home;
    EXPECT_THAT(LinesOf(home, std::string(8191, 'x') + "\r\ntwo words\r\n"),
                ElementsAre(std::string(255, 'x'), "two words"));
    EXPECT_EQ(CountWordsInFile("LINES.TXT"), 3);
    EXPECT_EQ(CountWordsInFile("MISSING.TXT"), 0);
}

TEST(SiteConfig, NeedsATwoCharacterFirstLine) {
    const TestHome home;
    const ScopedValue config(SiteConfig);
    home.Write("QXLIST.CFG", "d:\r\n\\DATA\r\nfg\r\nF:\\SHARED\\\r\n");
    InitSiteConfig();
    EXPECT_EQ(DataFilePath("X"), "D:\\DATA\\X");
    EXPECT_EQ(SiteConfig.networkDrives, "FG");
    EXPECT_EQ(SiteConfig.networkPrefix, "F:\\SHARED\\");

    home.Write("QXLIST.CFG", "D:\\\r\n\\DATA\r\nfg\r\n");
    InitSiteConfig();
    EXPECT_EQ(DataFilePath("X"), "C:\\LETTROV\\X");
    EXPECT_EQ(SiteConfig.networkDrives, "");
}

TEST(DiskSpace, KeepsItsLeadingDigits) {
    const TestHome home;
    const auto megabytes = static_cast<double>(GetDiskSpace('C')->total) / 1024 / 1024;
    const std::string text = FormatDiskSpace('c', DiskMeasure::Total);
    ASSERT_TRUE(text.ends_with(" Mb"));
    EXPECT_NEAR(ParseAmount(SliceText(text, 1, Length(text) - 3)), megabytes, 0.1);
    EXPECT_EQ(FormatDiskSpace('Q', DiskMeasure::Free), "0");
}

TEST(ProperCase, FollowsTheTableAndTheRulesForNumbersAndNames) {
    const TestHome home;
    home.Write("qzcaps.tbl", "po usa\r\n" + RepeatText("filler ", 36) + "\r\n" +
                                 Concat(RepeatText("x", 255), "\r\n", RepeatText("x", 255), "\r\n",
                                        RepeatText("x", 255), "\r\nlate\r\n"));
    LoadCapsTable();
    const std::pair<const char*, const char*> cases[] = {
        {"PO BOX 12 USA", "PO Box 12 USA"},
        {"1ST ST APT 5a, 2D FLOOR 10AM", "1st St Apt 5A, 2d Floor 10am"},
        {"MCDONALD-O'BRIEN/MC", "McDonald-O'Brien/Mc"},
        {"LATE", "Late"}};  // its line lies beyond the table's size
    for (const auto& [given, expected] : cases) {
        std::string text = given;
        ProperCase(text);
        EXPECT_EQ(text, expected);
    }
    FreeCapsTable();
}

TEST(Abbreviate, DropsVowelsFromTheLongestWordsFirst) {
    const auto shortened = [](std::string text, int width) {
        Abbreviate(text, width);
        return text;
    };
    EXPECT_EQ(shortened("CONSOLIDATED MANUFACTURING COMPANY", 24), "CNSLDTD MNFCTRNG COMPANY");
    EXPECT_EQ(shortened("A  B", 4), "A  B");
    EXPECT_EQ(shortened("ARCH STREET", 3), "ARCH STRT");
}

}  // namespace
}  // namespace lettrova
