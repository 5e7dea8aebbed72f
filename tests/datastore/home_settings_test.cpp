#include "datastore/home_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_home.h"

namespace lettrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(HomeSettings, ReachTheDirectoryHeader) {
    const test::TestHome home;
    home.Set("passwords", "manager", "Boss");
    home.Set("printers", "slot2", "7 com2 2400,e,7,2");
    home.Set("dialer", "port", "COM4");
    home.Set("dialer", "line", "");
    home.Set("sort", "drive", "d");
    for (const char* drive : {"D", "E"})
        std::filesystem::create_directory(home.Root() / drive);

    DirectoryHeader header;
    header.dialerLineParameters = 1;
    EXPECT_THAT(ApplyHomeSettings(header), IsEmpty());
    EXPECT_EQ(header.managerPassword.view(), "BOSS");
    EXPECT_EQ(header.printerSlots[1].printer, 7);
    EXPECT_EQ(header.printerSlots[1].port, PortCode::Com2);
    EXPECT_EQ(header.printerLineParameters[1], 0b101'11'1'10);
    EXPECT_EQ(header.dialerPort, 3);
    EXPECT_EQ(header.dialerLineParameters, 0);
    EXPECT_EQ(header.sortDrive, 'D');
    EXPECT_EQ(header.lastFixedDrive, 'E');
}

TEST(HomeSettings, OneThatMakesNoSenseIsNamedWithItsLineAndChangesNothing) {
    const test::TestHome home;
    home.Write("./settings.ini",
               "[printers]\n"
               "slot1 = 3 COM1 fast\n"
               "slot2 = 26 LPT2\n"  // the table's last record is 25
               "slot3 = 25 com1\n"
               "default_output = 12\n"
               "[switches]\n"
               "status_files = maybe\n"
               "[sort]\n"
               "drive = Q\n"
               "[dos]\n"
               "path = C:\\LETTROV;Q:\\TOOLS\n");

    DirectoryHeader header;
    header.printerSlots[1] = {4, PortCode::Lpt3};
    header.defaultOutput = 2;
    header.statusFilesOn = true;
    header.sortDrive = 'C';
    EXPECT_THAT(ApplyHomeSettings(header),
                ElementsAre("[printers] slot1 (line 2)", "[printers] slot2 (line 3)",
                            "[printers] default_output (line 5)", "[sort] drive (line 9)",
                            "[switches] status_files (line 7)", "[dos] path (line 11)"));
    EXPECT_EQ(header.printerSlots[0].printer, 0);
    EXPECT_EQ(header.printerSlots[1].printer, 4);
    EXPECT_EQ(header.printerSlots[1].port, PortCode::Lpt3);
    EXPECT_EQ(header.printerSlots[2].printer, 25);
    EXPECT_EQ(header.defaultOutput, 2);
    EXPECT_TRUE(header.statusFilesOn);
    EXPECT_EQ(header.sortDrive, 'C');
}

}  // namespace
}  // namespace lettrova
