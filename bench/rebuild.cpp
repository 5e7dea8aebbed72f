// A whole run of the built programs, against SQLite's creation of the same three indexes.
#include "bench.h"

namespace lettrova::bench {

namespace {

const Comparison Rebuilding("rebuild", [](Bench& bench) {
    bench.MakeList();
    const Measurement ours =
        Measure([&] { bench.RunScript("[REBUILD]\nDO REBUILD\n", "qz-rendx"); });
    Bench::CheckList();

    bench.MakeTable();
    bench.Report("Rebuild three indexes", ours, "SQLite",
                 Measure([&] { Database(bench).Execute(CreateIndexes); }));
});

}  // namespace

}  // namespace lettrova::bench
