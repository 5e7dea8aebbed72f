/*
 * Stores two selection sets for the current list, each with a single criterion whose field is
 * found by its type.
 */
#include <string_view>

#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "demo/demo.h"
#include "select/set_files.h"

namespace lettrova::demo {

namespace {

// Needs ListLayout and CurrentList loaded, as MakeSelections does first; value() throws if the
// layout has no field of the type.
void SaveSet(const char* name, FieldType type, Operator op, std::string_view value) {
    const FieldDescriptor& field = ListLayout.GetField(ListLayout.FindField(type).value());
    SelectionSet set{.name = name, .criteria = {NewCriterion(field, op, value)}};
    SaveSelectionSet(set, CurrentList.layout);
}

}  // namespace

void MakeSelections() {
    LoadListEntry(Directory.currentList);
    ListLayout = LoadScreen(LayoutFiles, CurrentList.layout);
    SaveSet("Dues of 100 or more", FieldType::Numeric, Operator::AtLeast, "100");
    SaveSet("Vermont", FieldType::State, Operator::Equal, "VT");
}

}  // namespace lettrova::demo
