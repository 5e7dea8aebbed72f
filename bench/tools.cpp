// The maintenance tools on a list with three indexes, of which every twentieth record is a
// duplicate. SQLite has the same indexes and does each job in one statement.
#include "maint/tools/tools.h"

#include "bench.h"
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
void FilterToCapitals() {
    InitDataStore();
    maint::OpenCurrentList();
    CurrentList.skipCityCheck = true;
    FilterOptions.allCaps = true;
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

const Comparison Filtering("filter", [](Bench& bench) {
    Prepare(bench);
    const Measurement ours = Measure(FilterToCapitals);
    Bench::CheckList();
    bench.Report("Filter every record to capitals", ours, "SQLite", Measure([&] {
                     Database(bench).Execute(
                         "UPDATE list SET name = upper(name), company = upper(company), "
                         "address = upper(address), city = upper(city), state = upper(state)");
                 }));
});

}  // namespace

}  // namespace lettrova::bench
