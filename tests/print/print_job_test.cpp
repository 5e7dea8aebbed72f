#include "print/print_job.h"

#include <gtest/gtest.h>

#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "print/destination.h"
#include "print/printers.h"
#include "support/test_home.h"

namespace lettrova {
namespace {

// A file has no carriage: going back to a column keeps the blanks and loses the return.
TEST(PrintToColumn, AFileTakesTheBlanksOfEitherWay) {
    test::TestHome home;
    InitDataStore();
    DestinationFile = {.name = "C:\\LETTROV\\COLUMNS.TXT", .nameIsGiven = true};
    OpenPrintJobWithSettings(DiskSlot, {.length = 66, .width = 40}, PageNumbers::Off);

    PrintText("abcdef");
    PrintToColumn(9);
    PrintText("x");
    EXPECT_EQ(PrintJob.column, 10);
    PrintToColumn(4);
    PrintText("y");
    PrintToColumn(1);
    PrintLine("z");
    CloseDestinationFile();
    CloseListDirectory();

    EXPECT_EQ(home.Read("COLUMNS.TXT"), "abcdef  x   yz\r\n");
}

}  // namespace
}  // namespace lettrova
