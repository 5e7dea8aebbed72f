// Sets up a list in the current home without the screens: for tests, benchmarks and the demo.
//
//     MakeList({.fields = {{"Name", FieldType::Text, 20}, {"ZIP", FieldType::Zip}},
//               .indexes = {{{"Name"}}, {{"ZIP"}, {"Name", 5}}},
//               .records = {{"Ames", "05401"}, {"Bell", "05602"}}});
//
// Every field follows a prompt of its own, so the n-th field is number 2n in the layout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datastore/directory_records.h"
#include "datastore/record.h"
#include "dialogue/records.h"

namespace lettrova::listmaker {

struct FieldPlan {
    std::string caption;
    FieldType type = FieldType::Text;
    int width = 0;   // without the mask's literals; 0 for the usual width of the type
    int column = 0;  // of the prompt; 0 for the left margin
    int row = 0;     // from 2; 0 for the row below the field before
    std::optional<Byte> mask = {};
    Byte tableOrFormat = 0;
    std::string definition = {};            // a formula or a match code, as it is stored
    std::vector<std::string> entries = {};  // of a lookup field's table
};

struct IndexPartPlan {
    IndexPartPlan(const char* caption, int length = 0, KeyPartKind kind = KeyPartKind::Text)
        : caption(caption), length(length), kind(kind) {}

    std::string caption;
    int length;  // 0 for the whole field
    KeyPartKind kind;
};

// The texts of a record's fields as they are typed: a date is MMDDYY, a lookup field its entry
// number. Fields left out at the end are blank.
using Row = std::vector<std::string>;

enum class ListKind { Native, DateStamped, Dbase };

struct ListPlan {
    std::string description = "Test List";
    std::string fileName = "TEST";  // on drive C
    ListKind kind = ListKind::Native;
    std::vector<FieldPlan> fields = {};
    std::vector<std::vector<IndexPartPlan>> indexes = {};
    std::vector<Row> records = {};
    std::vector<RecordNumber> hidden = {};
    std::vector<RecordNumber> deleted = {};
};

// Adds the list to the directory, makes it the current one, and gives its number. Its files are
// left closed; Directory, CurrentList and ListLayout describe it. A faulty plan throws.
int MakeList(const ListPlan& plan);

// Opens the directory's current list with its indexes, as a program would. CloseListFiles ends it.
void OpenList();

// Makes RecordBuffer a new record with these texts.
void FillRecord(const Row& row);

// To the open list.
RecordNumber AddRow(const Row& row);

}  // namespace lettrova::listmaker
