/*
 * Checks how a script's SELECT value picks a saved selection set, by number, by name or by a
 * beginning with an asterisk, and that a value which fits no usable set ends the script.
 */
#include <gtest/gtest.h>

#include "batch/batch_settings.h"
#include "console/key_reader.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "entry/record_screen.h"
#include "listmaker/list_maker.h"
#include "select/selection.h"
#include "select/set_files.h"
#include "support/test_home.h"

namespace lettrova {
namespace {

TEST(ScriptedSelection, NamesASetOrStopsTheScript) {
    const test::TestHome home;
    listmaker::MakeList({.fields = {{"Name", FieldType::Text, 10}}});
    for (const std::string name : {"Abel", "Broken", "Aaron"}) {
        // Broken looks for its values in a table file X that does not exist, so it can be saved
        // but not put to use.
        const Operator op = name == "Broken" ? Operator::InTable : Operator::Equal;
        SelectionSet set{.name = name, .criteria = {NewCriterion(ListLayout.GetField(2), op, "X")}};
        ASSERT_TRUE(SaveSelectionSet(set, CurrentList.layout));
    }

    const char* const Stops = nullptr;
    // Numbers follow the sorted names, not the order of saving: Aaron, Abel, Broken make Abel
    // number 2, and 4 is past the end. AB without an asterisk is no full name.
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""},    {"2", "Abel"}, {"AB*", "Abel"},   {"AARON", "Aaron"},
        {"4", Stops}, {"AB", Stops}, {"BROKEN", Stops}, {"", ""}};
    for (const auto& [select, name] : cases) {
        SCOPED_TRACE(select);
        const ScopedValue running(BatchRunning, true);
        Batch.select = select;
        EXPECT_EQ(RunSelectionDialog(), name != Stops);
        EXPECT_EQ(BatchRunning, name != Stops);
        EXPECT_EQ(SelectionName(), name ? name : "");
        EXPECT_EQ(SelectionActive, name && *name);
    }
}

}  // namespace
}  // namespace lettrova
