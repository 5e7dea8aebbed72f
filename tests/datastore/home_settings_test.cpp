/*
 * Writes a settings.ini into a test home, lets ApplyHomeSettings carry it into a DirectoryHeader,
 * and checks both the header and the returned list of refused settings. A refused setting leaves
 * the header as it was, and its text gives the section, the name and the line, shortened on
 * request. InitSiteConfig is called separately for the master password, which does not go into the
 * header checks. The last test repeats one file in five encodings, which must all give the same
 * outcome.
 */
#include "datastore/home_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "console/site_config.h"
#include "console/text.h"
#include "platform/codepage.h"
#include "support/test_home.h"

namespace lettrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(HomeSettings, ReachTheDirectoryHeader) {
    const test::TestHome home;
    home.Set("passwords", "manager", "Boss");
    home.Set("printers", "slot2", "7 com2 2400,e,7,2");
    home.Set("printers", "slot3", "0 COM1 150,N,8,1");  // stands for 38400
    home.Set("dialer", "port", "COM4");
    home.Set("dialer", "line", "");
    home.Set("sort", "drive", "d");
    // Directories D and E under the root act as drives, so the last fixed drive comes out as E.
    for (const char* drive : {"D", "E"})
        std::filesystem::create_directory(home.Root() / drive);

    DirectoryHeader header;
    // Starts as non-zero so that the empty line setting can be seen to clear it.
    header.dialerLineParameters = 1;
    EXPECT_THAT(ApplyHomeSettings(header), IsEmpty());
    EXPECT_EQ(header.managerPassword.view(), "BOSS");
    EXPECT_EQ(header.printerSlots[1].printer, 7);
    EXPECT_EQ(header.printerSlots[1].port, PortCode::Com2);
    // From the left: speed, parity, stop bits and data bits. 2400 gives 101, even parity 11, two
    // stop bits 1 and seven data bits 10.
    EXPECT_EQ(header.printerLineParameters[1], 0b101'11'1'10);
    EXPECT_EQ(header.printerLineParameters[2], 0b001'00'0'11);
    EXPECT_EQ(header.dialerPort, 3);
    EXPECT_EQ(header.dialerLineParameters, 0);
    EXPECT_EQ(header.sortDrive, 'D');
    EXPECT_EQ(header.lastFixedDrive, 'E');
}

TEST(HomeSettings, APrinterSlotTakesLineSettingsOnlyForASerialPort) {
    const test::TestHome home;
    // In turn: line settings on a port that is not serial, a word too many behind them, and line
    // settings on DISK. Each slot must be refused once, as a whole.
    for (const char* slot : {"0 LPT1 9600,N,8,1", "0 COM1 9600,N,8,1 fast", "0 DISK 1200,N,8,1"}) {
        home.Set("printers", "slot1", slot);
        DirectoryHeader header;
        EXPECT_EQ(ApplyHomeSettings(header).size(), 1) << slot;
    }
}

TEST(HomeSettings, OneThatMakesNoSenseIsNamedWithItsLineAndChangesNothing) {
    const test::TestHome home;
    home.Write("./settings.ini",
               "[printers]\n"
               "slot1 = 3 COM1 fast\n"
               "slot2 = 26 LPT2\n"  // the table's last record is 25
               "slot3 = 25 com1\n"
               "default_output = 12\n"
               "slot4 = 0 COM2 110,N,8,1\n"  // what a slot without a speed runs at
               "[switches]\n"
               "status_files = maybe\n"
               "default_destination_name = perhaps\n"
               "[sort]\n"
               "drive = Q\n"
               "[dos]\n"
               "path = C:\\LETTROV;Q:\\TOOLS\n"
               "[passwords]\n"
               "manager = Kingfishers\n"  // longer than a list's password
               "master = 12345678901\n");

    DirectoryHeader header;
    // Values other than the defaults show that a refused setting leaves the old one in place.
    header.printerSlots[1] = {4, PortCode::Lpt3};
    header.printerSlots[3] = {2, PortCode::Lpt1};
    header.defaultOutput = 2;
    header.statusFilesOn = true;
    header.sortDrive = 'C';
    header.managerPassword = "BOSS";
    const std::vector<RefusedSetting> refused = ApplyHomeSettings(header);
    std::vector<std::string> texts;
    std::ranges::transform(refused, std::back_inserter(texts),
                           [](const RefusedSetting& setting) { return setting.Text(); });
    // The list runs in the order in which settings are applied, passwords first, and not by line
    // number.
    EXPECT_THAT(
        texts, ElementsAre("[passwords] manager (line 15)", "[passwords] master (line 16)",
                           "[printers] slot1 (line 2)", "[printers] slot2 (line 3)",
                           "[printers] slot4 (line 6)", "[printers] default_output (line 5)",
                           "[sort] drive (line 11)", "[switches] status_files (line 8)",
                           "[switches] default_destination_name (line 9)", "[dos] path (line 13)"));
    EXPECT_EQ(header.printerSlots[0].printer, 0);
    EXPECT_EQ(header.printerSlots[1].printer, 4);
    EXPECT_EQ(header.printerSlots[1].port, PortCode::Lpt3);
    EXPECT_EQ(header.printerSlots[2].printer, 25);
    EXPECT_EQ(header.printerSlots[3].printer, 2);
    EXPECT_EQ(header.defaultOutput, 2);
    EXPECT_TRUE(header.statusFilesOn);
    EXPECT_EQ(header.sortDrive, 'C');
    EXPECT_EQ(header.managerPassword.view(), "BOSS");

    // Where the text must be short, the line number stays whole.
    ASSERT_EQ(refused.size(), 10);
    EXPECT_EQ(refused[1].Text(40), "[passwords] master (line 16)");
    // The full text would take 44 characters, so the section goes first, leaving 33. At 20 the
    // name is cut as well: 11 characters and the 9 of the line number.
    EXPECT_EQ(refused[8].Text(40), "default_destination_name (line 9)");
    EXPECT_EQ(refused[8].Text(20), "default_des (line 9)");

    InitSiteConfig();
    EXPECT_EQ(SiteConfig.masterPassword, "");
    home.Set("passwords", "master", "1234567890");
    InitSiteConfig();
    EXPECT_EQ(SiteConfig.masterPassword, "1234567890");
}

// As editors save it: UTF-8 with a byte-order mark, or UTF-16 ("Unicode") in either order, with or
// without a mark.
struct Encoding {
    const char* name;
    // Bytes written ahead of the text; empty for a file without a mark.
    std::string mark;
    std::optional<std::endian> order;  // none for UTF-8
    bool crlf = false;
};

std::string Encoded(std::u16string_view text, const Encoding& encoding) {
    std::string bytes = encoding.mark;
    const auto put = [&](char16_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // Each unit is converted by itself, so the text must hold no surrogate pairs.
        if (!encoding.order)
            AppendUtf8(bytes, unit);
        else if (encoding.order == std::endian::little)
            bytes += {low, high};
        else
            bytes += {high, low};
    };
    for (const char16_t unit : text) {
        if (encoding.crlf && unit == u'\n')
            put(u'\r');
        put(unit);
    }
    return bytes;
}

TEST(HomeSettings, ALineThatSetsNothingKnownIsNamedAndTheRestIsApplied) {
    using namespace std::literals;
    // The sv suffix takes the length from the literal itself; without it the text would end at the
    // NUL in its last line.
    constexpr std::u16string_view Text =
        u"# as an editor may write it\n"
        u"mouse = on\n"  // above every heading
        u"[passwords]\n"
        u"\n"
        u"manger = secret\n"
        u"manager: secret\n"
        u"mangr =\n"  // sets nothing, and says so
        u"[printers] slot5\n"
        u"slot5 = 0 LPT1\n"
        u"Default_Output = 2\n"
        u"[pasword]\n"
        u"manager = secret\n"
        u"  [ PASSWORDS ]  \n"
        u"MANAGER = B\u00F6ss\n"
        u"ma\0n\x7F\x1B[2Jger = secret\n"sv;  // no byte of it may reach the terminal
    const Encoding encodings[] = {
        {"UTF-8", "\xEF\xBB\xBF", std::nullopt},
        {"UTF-16LE", "\xFF\xFE", std::endian::little, true},
        {"UTF-16BE", "\xFE\xFF", std::endian::big},
        {"UTF-16LE without a mark", "", std::endian::little},
        {"UTF-16BE without a mark", "", std::endian::big, true},
    };
    // A long comment in another alphabet leaves few NUL bytes in UTF-16.
    std::u16string commented(Text);
    commented += u"# ";
    // These letters have 04 as their high byte, so the long comment adds NUL bytes only with its #
    // and its blanks, and UTF-16 cannot be told by a large share of NULs.
    for (int word = 0; word < 60; ++word)
        commented += u"\u041D\u0430\u0441\u0442\u0440\u043E\u0439\u043A\u0438 ";
    for (const Encoding& encoding : encodings) {
        for (const std::u16string_view text : {Text, std::u16string_view(commented)}) {
            const std::string name =
                Concat(encoding.name, text == Text ? "" : ", with a long comment");
            const test::TestHome home;
            home.Write("./settings.ini", Encoded(text, encoding));

            DirectoryHeader header;
            const std::vector<RefusedSetting> refused = ApplyHomeSettings(header);
            std::vector<std::string> texts;
            std::ranges::transform(refused, std::back_inserter(texts),
                                   [](const RefusedSetting& setting) { return setting.Text(); });
            EXPECT_THAT(texts, ElementsAre("mouse (line 2)", "[passwords] manger (line 5)",
                                           "[passwords] (line 6)", "[printers] (line 8)",
                                           "[printers] slot5 (line 9)", "[pasword] (line 11)",
                                           "[PASSWORDS] ma n  [2Jger (line 15)"))
                << name;
            // The ö is stored as its code page byte and, unlike the s, is not capitalised.
            EXPECT_EQ(header.managerPassword.view(), "B\x94SS") << name;
            EXPECT_EQ(header.defaultOutput, 2) << name;
            ASSERT_EQ(refused.size(), 7) << name;
            EXPECT_EQ(refused[5].Text(13), "[pa (line 11)");
            EXPECT_EQ(refused[6].Text(20), "ma n  [2Jg (line 15)");
        }
    }
}

}  // namespace
}  // namespace lettrova
