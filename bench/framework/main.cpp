/*
 * Runs the comparisons named on the command line, or all of them, once for each number of records
 * given. Numbers and names may come in any order. The first failure is printed and ends the run
 * with exit code 1.
 */
#include <cstdio>
#include <span>
#include <stdexcept>

#include "bench.h"
#include "console/numbers.h"

using namespace lettrova::bench;

namespace {

constexpr int UsualRecords = 1'000'000;

const Comparison& Named(const std::string& name) {
    std::string known;
    for (const Comparison* comparison : Comparison::All()) {
        if (comparison->name == name)
            return *comparison;
        known += ' ' + comparison->name;
    }
    throw std::invalid_argument(name + " is neither a number of records nor one of:" + known);
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<int> sizes;
    std::vector<const Comparison*> chosen;
    for (const std::string argument : std::span(argv + 1, argc - 1)) {
        // Anything that is not a number above 0 is taken for a name, so "0" ends in the exception
        // from Named.
        if (const int records = lettrova::ParseNumber(argument); records > 0)
            sizes.push_back(records);
        else
            chosen.push_back(&Named(argument));
    }
    if (sizes.empty())
        sizes = {UsualRecords};

    Bench::PrintHeading();
    for (const Comparison* comparison : chosen.empty() ? Comparison::All() : chosen) {
        for (const int records : sizes) {
            // The home belongs to this process: the child leaves by _exit, which runs no
            // destructors, so the folder is deleted only here.
            Bench bench(records);
            // In a process of its own, so that none inherits the memory or the state of another.
            Measure([&] { comparison->run(bench); });
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
