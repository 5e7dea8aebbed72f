/*
 * Checks which list definitions are accepted, against a temporary home that holds one list and a
 * few files. The first test runs a table of new lists through CheckListDefinition. The second
 * narrows the drives on offer and checks the stored list again under its own number, then once
 * more as a new one.
 */
#include "entry/list_definition.h"

#include <gtest/gtest.h>

#include "console/site_config.h"
#include "datastore/list_directory.h"
#include "listmaker/list_maker.h"
#include "support/test_home.h"

namespace lettrova {
namespace {

TEST(ListDefinition, ANewListNeedsANameAndADescriptionOfItsOwn) {
    const test::TestHome home;
    listmaker::MakeList({.description = "Members", .fileName = "OLD", .fields = {{"Name"}}});
    // NOTES.TXT blocks the name NOTES on drive C though its extension is another, but not on A.
    // OLD is refused on A as well, because the list Members already bears that name.
    for (const char* file : {"NOTES.TXT", "OLD.DBF", "C/DB/OLD.DBF"})
        home.Write(file, "x");

    using enum DefinitionFault;
    const struct {
        std::string_view description;
        char drive;
        std::string_view name;
        // No value means a list that is not dBase; an empty string is still a dBase list, with no
        // directory given.
        std::optional<std::string_view> dbaseDirectory;
        DefinitionFault fault;
    } cases[] = {
        {"Donors", 'C', "NEW", {}, None},
        {"MEMBERS", 'C', "NEW", {}, Description},
        {"Donors", 'C', "NOTES", {}, FileName},
        {"Donors", 'A', "NOTES", {}, None},
        {"Donors", 'A', "OLD", {}, FileName},
        {"Donors", 'C', "..\\X", {}, FileName},
        {"Donors", 'A', "A/B", {}, FileName},
        {"Donors", 'C', "N*", {}, FileName},
        {"Donors", 'C', "A.B", {}, FileName},
        {"Donors", 'C', " ", {}, FileName},
        {"Donors", 'C', "OLD", "\\DB\\", None},
        {"Donors", 'C', "NEW", "\\DB\\", NoDbaseFile},
        {"Donors", 'C', "D", "\\DB\\*", FileName},
        {"Donors", 'C', "OLD", "", FileName},  // it would share the index files of Members
        {"Donors", '*', "NEW", {}, Drive},
        {"Donors", '1', "NEW", {}, Drive},
    };
    for (const auto& c : cases) {
        ListEntry list;
        list.description = c.description;
        list.drive = c.drive;
        // The name is stored as its first character and the rest, so a case needs at least one
        // character; a blank stands for the missing name.
        list.nameStart = c.name.front();
        list.nameRest = c.name.substr(1);
        list.dbase = c.dbaseDirectory.has_value();
        list.dbaseDirectory = c.dbaseDirectory.value_or("");
        // Number 0 stands for a list that is not in the directory yet.
        EXPECT_EQ(CheckListDefinition(list, 0), c.fault) << c.drive << ':' << c.name;
    }
}

// With network drives named, the fixed disks are offered no more, yet a list there may change.
TEST(ListDefinition, AChangedListMayKeepADriveThatIsNoLongerOffered) {
    const test::TestHome home;
    const int number =
        listmaker::MakeList({.description = "Members", .fileName = "OLD", .fields = {{"Name"}}});
    // Declared before the scoped setting and so run after it: the old drives are back in the
    // configuration when the header is read again.
    const ScopeExit drivesAsBefore([] { ReadDirectoryHeader(); });
    const ScopedValue network(SiteConfig.networkDrives, "F");
    ReadDirectoryHeader();

    ListEntry list = ReadListEntry(number);
    list.description = "Old Members";
    EXPECT_EQ(CheckListDefinition(list, number), DefinitionFault::None);
    list.drive = 'D';
    EXPECT_EQ(CheckListDefinition(list, number), DefinitionFault::Drive);
    list.drive = 'F';
    EXPECT_EQ(CheckListDefinition(list, number), DefinitionFault::None);

    // OLD becomes NLD, so no file name clashes and the drive alone decides.
    list.nameStart = 'N';
    for (const char drive : {'C', 'F'}) {
        list.drive = drive;
        EXPECT_EQ(CheckListDefinition(list, 0),
                  drive == 'F' ? DefinitionFault::None : DefinitionFault::Drive);
    }
}

}  // namespace
}  // namespace lettrova
