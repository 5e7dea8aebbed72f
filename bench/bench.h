// The benchmarks. Each file of this folder registers a comparison with a peer:
//
//     const Comparison Rebuilding("rebuild", [](Bench& bench) {
//         bench.MakeList();
//         bench.MakeTable();
//         bench.Report("Rebuild three indexes", Measure([&] { bench.RunScript(Script); }),
//                      "SQLite", Measure([&] { Database(bench).Execute(CreateIndexes); }));
//     });
//
// Anything that goes wrong throws, and fails the run.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/measure.h"
#include "framework/sample_list.h"
#include "framework/sqlite.h"
#include "platform/scope.h"

namespace lettrova::bench {

// A new home, entered, for one comparison on one number of records.
class Bench : Pinned {
public:
    explicit Bench(int records);
    ~Bench();

    int Records() const { return records_; }

    // A file of the home: "C/LETTROV/SAMPLE.DAT", or any name of the peer's.
    std::filesystem::path Path(std::string_view name) const { return home_ / name; }

    // Records 1 to Records(): as the current list, with its indexes; as the table `list` of
    // Database(bench), without any; and as lines of text with tabs between the fields.
    void MakeList(const RowSource& source = SampleRow,
                  const listmaker::ListPlan& plan = SamplePlan()) const;
    void MakeTable(const RowSource& source = SampleRow) const;
    std::filesystem::path MakeTextFile(const RowSource& source = SampleRow) const;

    // Runs the built programs with no terminal, from `program` or from the menu.
    void RunScript(std::string_view script, std::string_view program = {}) const;

    // Throws unless the current list's indexes and counts are right.
    static void CheckList();

    // One line of the table.
    void Report(std::string_view work, const Measurement& ours, std::string_view peer,
                const Measurement& theirs) const;
    static void PrintHeading();

private:
    int records_;
    std::filesystem::path home_;
};

// GNU sort with one thread, on a file from MakeTextFile. Keys are like "-k6,6".
void RunGnuSort(const std::filesystem::path& file, const std::vector<std::string>& keys);

struct Comparison {
    Comparison(std::string name, std::function<void(Bench&)> run);

    static std::vector<const Comparison*>& All();

    std::string name;  // on the command line
    std::function<void(Bench&)> run;
};

void Expect(bool condition, std::string_view complaint);

}  // namespace lettrova::bench
