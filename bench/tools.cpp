// The maintenance tools on a list with three indexes, of which every twentieth record is a
// duplicate. SQLite has the same indexes and does each job in one statement.
#include "maint/tools/tools.h"

#include "bench.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "datastore/status_file.h"
#include "maint/session.h"
#include "print/record_filter.h"

namespace lettrova::bench {

namespace {

void Prepare(const Bench& bench) {
    bench.MakeList(SampleRowWithDuplicates);
    bench.MakeTable(SampleRowWithDuplicates);
    Measure([&] { Database(bench).Execute(CreateIndexes); });
}

// No script can ask for the filter, so this calls it as the maintenance program does.
void Filter(const FilterOptionSet& options) {
    InitDataStore();
    maint::OpenCurrentList();
    CurrentList.skipCityCheck = true;
    FilterOptions = options;
    maint::RunFilter();
    Expect(SessionTotals.changed == ListFile.UsedRecordCount(), "a record was not changed");
    maint::CloseCurrentList();
}

const Comparison Duplicates("duplicates", [](Bench& bench) {
    Prepare(bench);
    const Measurement ours =
        Measure([&] { bench.RunScript("[MAINT]\nDO TOOLS AUTODUPE=1\n", "qz-maint"); });
    Bench::CheckList();
    bench.Report("Remove duplicates", ours, "SQLite", Measure([&] {
                     Database(bench).Execute(
                         "DELETE FROM list WHERE rowid NOT IN "
                         "(SELECT max(rowid) FROM list GROUP BY name)");
                 }));
});

// Case is no part of Lettrova's keys, so a change to capitals would move none. This moves nearly
// all.
const Comparison Filtering("filter", [](Bench& bench) {
    Prepare(bench);
    const Measurement ours = Measure([] { Filter({.characters = "ae"}); });
    Bench::CheckList();
    const auto filtered = [](std::string_view column) {
        return Concat(column, " = replace(replace(", column, ", 'a', ''), 'e', '')");
    };
    const std::string update =
        Concat("UPDATE list SET ", filtered("name"), ", ", filtered("company"), ", ",
               filtered("address"), ", ", filtered("city"));
    bench.Report("Filter every record, moving its keys", ours, "SQLite",
                 Measure([&] { Database(bench).Execute(update); }));
});

}  // namespace

}  // namespace lettrova::bench
