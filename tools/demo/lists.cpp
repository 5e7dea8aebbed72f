/*
 * Builds two lists from tab-separated tables and makes the members the current one. Each table is
 * read into rows of text, joined with a plan of fields and indexes, and handed to MakeList. The
 * values of a row stand in the order of the planned fields, so a column and its field must move
 * together. Member rows first get three computed values; the four fields after these get none.
 */
#include <sstream>
#include <string>
#include <vector>

#include "console/numbers.h"
#include "console/text.h"
#include "console/words.h"
#include "datastore/list_directory.h"
#include "demo/demo.h"
#include "listmaker/list_maker.h"
#include "platform/launch.h"

namespace lettrova::demo {

namespace {

using listmaker::FieldPlan;
using listmaker::ListKind;
using listmaker::ListPlan;
using listmaker::Row;

// The columns in which the input areas begin.
constexpr int Left = 19;
constexpr int Right = 61;

// The lines of a tab-separated file, without its heading.
std::vector<Row> ReadTable(const std::filesystem::path& file) {
    std::istringstream lines(ReadHostFile(file));
    std::vector<Row> rows;
    std::string line;
    // The first getline drops the heading. Within a line, an empty cell between two tabs is kept,
    // but a tab at the very end adds no cell.
    for (std::getline(lines, line); std::getline(lines, line);) {
        std::istringstream cells(line);
        Row& row = rows.emplace_back();
        for (std::string cell; std::getline(cells, cell, '\t');)
            row.push_back(cell);
    }
    return rows;
}

// The column given is where the input begins, and the caption is set to the left of it: "Last
// Name" with its colon and blank is 11 long, so at Left it starts in column 8.
FieldPlan Field(int column, int row, const std::string& caption, FieldType type, int width = 0) {
    return {caption, type, width, column - Length(caption + ": "), row};
}

constexpr int DuesWidth = 7;
constexpr int CounterWidth = 7;

// The table ends with the dues. The level goes by them, and a carrier walks by house number.
void CompleteMember(Row& record, int number) {
    constexpr int AddressColumn = 3;
    const int house = ParseNumber(TakeWord(record[AddressColumn], 1));
    // The division drops the cents, so 39.99 counts as 39 and gives level 1, while 40 gives 2 and
    // 100 gives 3. This must be read before the insertion below, after which the last value is no
    // longer the dues.
    const int dues = ParseNumber(record.back()) / 100;  // read as cents
    record.back() = PadLeft(record.back(), DuesWidth);
    record.insert(record.end(), {dues < 40    ? "1"
                                 : dues < 100 ? "2"
                                              : "3",
                                 RightAligned(number, CounterWidth), Concat(house, ".00")});
}

ListPlan Members(std::vector<Row> records) {
    using enum FieldType;
    for (int number = 0; Row & record : records)
        CompleteMember(record, ++number);
    // Kept apart from the other fields because it also needs entries. Their order matches the
    // levels 1 to 3 that CompleteMember writes.
    FieldPlan level = Field(Left, 13, "Level", Lookup, 16);
    level.entries = {" Friend", " Sponsor", " Patron"};  // shown right after their numbers
    // The indexes refer to fields by caption, so a caption changed in the fields must be changed
    // there too.
    return {
        .description = "Members",
        .fileName = "MEMBERS",
        .kind = ListKind::DateStamped,
        .fields = {Field(Left, 3, "Last Name", Text, 20), Field(Left, 4, "First Name", Text, 15),
                   Field(Left, 5, "Company", AdditionalAddress, 34),
                   Field(Left, 7, "Address", DeliveryAddress, 34), Field(Left, 8, "City", City, 20),
                   Field(Left, 9, "State", State), Field(Left, 10, "ZIP", ZipPlus4),
                   Field(Left, 12, "Phone", Phone), Field(Right, 12, "Dues", Numeric, DuesWidth),
                   level, Field(Right, 13, "Member No", Counter, CounterWidth),
                   Field(Left, 15, "Walk Sequence", WalkingSequence),
                   Field(Left, 16, "Carrier Route", CarrierRoute),
                   Field(Right, 16, "Return Code", ReturnCode),
                   Field(Left, 17, "Delivery Point", DeliveryPoint),
                   Field(Right, 17, "Footnotes", Footnote)},
        .indexes = {{{"Last Name", 15}, {"First Name", 10}},
                    {{"ZIP"}, {"Last Name", 10}},
                    {{"ZIP"}, {"Carrier Route"}, {"Walk Sequence"}}},
        .records = std::move(records)};
}

// The rows are used as read, so the table's columns must match these seven fields. No indexes are
// planned.
ListPlan Suppliers(std::vector<Row> records) {
    using enum FieldType;
    return {.description = "Suppliers",
            .fileName = "SUPPLY",
            .kind = ListKind::Dbase,
            .fields = {Field(Left, 3, "Company", AdditionalAddress, 30),
                       Field(Left, 4, "Contact", Text, 30),
                       Field(Left, 6, "Address", DeliveryAddress, 34),
                       Field(Left, 7, "City", City, 20), Field(Left, 8, "State", State),
                       Field(Left, 9, "ZIP", ZipPlus4), Field(Left, 11, "Phone", Phone)},
            .records = std::move(records)};
}

}  // namespace

void MakeLists(const std::filesystem::path& sources) {
    const int members = MakeList(Members(ReadTable(sources / "members.tsv")));
    // The members were numbered from 1 up to the record count, so the next number is one more: 51
    // after 50 members. This has to happen while CurrentList is still the members' entry, before
    // the second list is made.
    CurrentList.counter = CurrentList.recordCount + 1;
    WriteListEntry(members);
    MakeList(Suppliers(ReadTable(sources / "suppliers.tsv")));
    // The steps that follow in the demo find their list through this number.
    Directory.currentList = static_cast<std::int16_t>(members);
    WriteDirectoryHeader();
}

}  // namespace lettrova::demo
