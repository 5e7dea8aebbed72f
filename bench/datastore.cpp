// The data store by itself: adding, finding and changing records, with the standard page cache.
// SQLite does each job in one transaction.
#include "bench.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_layout.h"
#include "datastore/list_pass.h"
#include "datastore/open_list.h"

namespace lettrova::bench {

namespace {

// Places count from 0 and field numbers go up in twos from 2, so Company, place 1, is field 4.
const FieldDescriptor& Field(SampleField place) {
    return ListLayout.GetField(2 * (place + 1));
}

// Visits the records in an order that is neither the file's nor an index's.
listmaker::Row SoughtRow(const Bench& bench, long long turn) {
    // The factor is prime, so unless the record count is a multiple of it, as many turns as there
    // are records visit each record exactly once. With 1,000,000 records, turns 0, 1 and 2 give
    // records 1, 485,864 and 971,727. The product is a long long because it soon outgrows an int.
    constexpr long long LargePrime = 15'485'863;
    return SampleRow(static_cast<int>(1 + turn * LargePrime % bench.Records()));
}

void AddToTable(const Bench& bench) {
    Database database(bench);
    database.Execute(CreateTable);
    // The indexes come before the rows, so every insert also pays for keeping them up to date.
    database.Execute(CreateIndexes);
    database.InsertRows(bench.Records(), SampleRow);
}

void FindInList(const Bench& bench) {
    listmaker::OpenList();
    ListIndex& byName = ListIndexAt(1);
    for (int turn = 0; turn < bench.Records(); ++turn) {
        const listmaker::Row row = SoughtRow(bench, turn);
        const auto item = byName.tree.FindExactKey(byName.keys.ConvertFindKey(row[Name]));
        ReadListRecord(item.value().record);
        // Only the start is compared, so whatever the field's text holds after the name does not
        // matter.
        Expect(StoredFieldText(Field(Name)).starts_with(row[Name]), "the wrong record was found");
    }
    CloseListFiles();
}

void FindInTable(const Bench& bench) {
    Database database(bench);
    // One read transaction spans all the turns, so no find has to open and close its own.
    database.Execute("BEGIN");
    Statement find(database, "SELECT * FROM list WHERE name = ?");
    for (int turn = 0; turn < bench.Records(); ++turn) {
        listmaker::Row row = SoughtRow(bench, turn);
        // The query has a single parameter, so only Name, at place 0, may stay in the row. The row
        // must live until Text has been read.
        row.resize(1);
        Expect(find.Run(row) && find.Text(Name) == row[Name], "the wrong row was found");
    }
}

void UpperCaseInList(SampleField place) {
    listmaker::OpenList();
    for (ListPass pass({.title = "Changing", .writes = PassWrites::Most});
         const RecordNumber number : pass) {
        // The letters are changed in place in the shared RecordBuffer, so the field keeps its
        // width.
        for (char& c : RecordBuffer.Slice(Field(place).offset, Field(place).width))
            c = UpperCaseAscii(c);
        WriteChangedRecord(number);
    }
    CloseListFiles();
}

// The order matters: the first measurement leaves the list and the table in the home's files, and
// the later ones work on them. CheckList comes last, to cover the changed records too.
const Comparison DataStore("datastore", [](Bench& bench) {
    bench.Report("Add, with three indexes", Measure([&] { bench.MakeList(); }), "SQLite",
                 Measure([&] { AddToTable(bench); }));
    bench.Report("Find by name and read", Measure([&] { FindInList(bench); }), "SQLite",
                 Measure([&] { FindInTable(bench); }));
    bench.Report(
        "Change a field that has no index", Measure([] { UpperCaseInList(Company); }), "SQLite",
        Measure([&] { Database(bench).Execute("UPDATE list SET company = upper(company)"); }));
    Bench::CheckList();
});

}  // namespace

}  // namespace lettrova::bench
