/*
 * Gives each comparison a temporary home, fills it with the same rows for both sides, runs the
 * programs there and prints the results. The constructor enters the home, and the destructor
 * deletes it with everything the comparison left in it. A Comparison adds itself to a shared list
 * when it is constructed, which is how main finds it. Failures go through Expect, whose exception
 * ends the step.
 */
#include "bench.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "datastore/open_list.h"
#include "listmaker/list_check.h"
#include "platform/home.h"
#include "platform/launch.h"

namespace lettrova::bench {

namespace fs = std::filesystem;

Bench::Bench(int records) : records_(records) {
    std::string folder = fs::temp_directory_path() / "lettrova-bench-XXXXXX";
    // mkdtemp writes the unique name over the X's in the string itself, so home_ can be set only
    // afterwards.
    Expect(mkdtemp(folder.data()) != nullptr, "cannot make " + folder);
    home_ = folder;
    PrepareHome(home_, HomeKind::Own, ShippedFilesFolder());
    EnterHome(home_);
}

Bench::~Bench() {
    // With an error code remove_all reports a failure instead of throwing, and a throw from a
    // destructor would end the program.
    std::error_code ignored;
    fs::remove_all(home_, ignored);
}

void Bench::MakeList(const RowSource& source, const listmaker::ListPlan& plan) const {
    listmaker::MakeList(plan);
    listmaker::OpenList();
    for (int number = 1; number <= records_; ++number)
        listmaker::AddRow(source(number));
    CloseListFiles();
}

void Bench::MakeTable(const RowSource& source) const {
    Database database(*this);
    database.Execute(CreateTable);
    database.InsertRows(records_, source);
}

fs::path Bench::MakeTextFile(const RowSource& source) const {
    const fs::path path = Path("sample.tsv");
    std::ofstream file(path);
    for (int number = 1; number <= records_; ++number) {
        // Every field is followed by a tab and the record number comes last, so a field's sort key
        // is its place plus 1: Zip, place 5, is "-k6,6".
        for (const std::string& text : source(number))
            file << text << '\t';
        file << number << '\n';
    }
    // The stream buffers its output, and its destructor would hide a failed write, so it is
    // flushed and checked here.
    Expect(file.flush().good(), "cannot write " + path.string());
    return path;
}

void Bench::RunScript(std::string_view script, std::string_view program) const {
    const fs::path path = Path("bench.scp");
    // The unnamed stream closes at the end of this statement, so the script is complete before the
    // launcher reads it.
    std::ofstream(path) << script;
    std::vector<std::string> command = {LETTROVA_LAUNCHER, "--home", home_, "--script", path};
    if (!program.empty())
        command.emplace_back(program);
    RunCommand(command);
}

void Bench::CheckList() {
    // In a process of its own, so that this one's heap stays small for the next measurement.
    Measure([] {
        // An empty text means no fault. Any other is thrown in the child, which prints it, and
        // Measure then throws in this process.
        const std::string fault = listmaker::FindListFault();
        Expect(fault.empty(), fault);
    });
}

void Bench::PrintHeading() {
    std::printf("%-36s %9s %8s  %-9s %8s %6s %9s %9s\n", "work", "records", "seconds", "peer",
                "seconds", "ratio", "heap MiB", "peer MiB");
}

void Bench::Report(std::string_view work, const Measurement& ours, std::string_view peer,
                   const Measurement& theirs) const {
    // The ratio is our time over the peer's: 2 seconds against 4 gives 0.50, and less than 1 means
    // that ours is faster. The widths must match those of PrintHeading.
    std::printf("%-36s %9d %8.2f  %-9s %8.2f %6.2f %9.1f %9.1f\n", std::string(work).c_str(),
                records_, ours.seconds, std::string(peer).c_str(), theirs.seconds,
                ours.seconds / theirs.seconds, ours.peakHeapMiB, theirs.peakHeapMiB);
}

void RunGnuSort(const fs::path& file, const std::vector<std::string>& keys) {
    // LC_ALL=C makes sort compare plain bytes, whatever the user's locale.
    std::vector<std::string> command = {
        "env", "LC_ALL=C", "sort", "--parallel=1", "-t\t", "-o", file.string() + ".sorted", file};
    command.insert(command.end(), keys.begin(), keys.end());
    RunCommand(command);
}

Comparison::Comparison(std::string name, std::function<void(Bench&)> run)
    : name(std::move(name)), run(std::move(run)) {
    // The list keeps this address, so a Comparison must stay in place until the run ends, as a
    // constant at namespace scope does.
    All().push_back(this);
}

std::vector<const Comparison*>& Comparison::All() {
    // It is built on the first call, so it is ready for the constants of any file, whatever order
    // the files are initialized in.
    static std::vector<const Comparison*> all;
    return all;
}

void Expect(bool condition, std::string_view complaint) {
    if (!condition)
        throw std::runtime_error(std::string(complaint));
}

}  // namespace lettrova::bench
