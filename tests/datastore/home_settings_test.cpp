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
    std::filesystem::create_directory(home.Root() / "E");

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

TEST(HomeSettings, OneThatMakesNoSenseIsNamedAndChangesNothing) {
    const test::TestHome home;
    home.Set("printers", "slot1", "3 COM1 fast");
    home.Set("printers", "default_output", "12");
    home.Set("switches", "status_files", "maybe");

    DirectoryHeader header;
    header.defaultOutput = 2;
    header.statusFilesOn = true;
    EXPECT_THAT(
        ApplyHomeSettings(header),
        ElementsAre("[printers] slot1", "[printers] default_output", "[switches] status_files"));
    EXPECT_EQ(header.printerSlots[0].printer, 0);
    EXPECT_EQ(header.defaultOutput, 2);
    EXPECT_TRUE(header.statusFilesOn);
}

}  // namespace
}  // namespace lettrova
