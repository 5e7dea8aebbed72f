#include "entry/list_definition.h"

#include <gtest/gtest.h>

#include "listmaker/list_maker.h"
#include "support/test_home.h"

namespace lettrova {
namespace {

TEST(ListDefinition, ANewListNeedsANameAndADescriptionOfItsOwn) {
    const test::TestHome home;
    listmaker::MakeList({.description = "Members", .fileName = "OLD", .fields = {{"Name"}}});
    for (const char* file : {"NOTES.TXT", "OLD.DBF", "C/DB/OLD.DBF"})
        home.Write(file, "x");

    using enum DefinitionFault;
    const struct {
        std::string_view description;
        char drive;
        std::string_view name;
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
        list.nameStart = c.name.front();
        list.nameRest = c.name.substr(1);
        list.dbase = c.dbaseDirectory.has_value();
        list.dbaseDirectory = c.dbaseDirectory.value_or("");
        EXPECT_EQ(CheckListDefinition(list, 0), c.fault) << c.drive << ':' << c.name;
    }
}

}  // namespace
}  // namespace lettrova
