/*
 * Runs ExternalSort on random records of fixed size and compares the output with what
 * std::ranges::sort makes of the same records. The fixture's Sort hands over three callbacks: Put
 * feeds the records, Less compares two of them and Get collects the result. The tests steer a sort
 * from outside through FileFaultHook, EmsBoard and onComparison, which must be set before Sort is
 * called and stay in force for later calls until they are replaced. SortPlan is tested on its own,
 * without sorting.
 */
#include "sort/external_sort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "platform/expanded_memory.h"
#include "platform/files.h"
#include "support/test_home.h"

namespace lettrova::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A prime, so that records straddle the pages of expanded memory.
constexpr int RecordSize = 23;

// Holds 72 records at a time.
constexpr SortSettings Tiny{.useEms = false, .memoryLimit = 3000};
constexpr int Load = 72;

class Sorting : public testing::Test {
protected:
    Sorting() { EXPECT_EQ(MakeDirectory("C:\\WORK"), DosError::None); }
    // The hook may hold a pointer to this fixture, so it is cleared before the members are
    // destroyed.
    ~Sorting() override { FileFaultHook = {}; }

    // Whatever the result, the sort must have left nothing behind.
    SortResult Sort(int count, SortSettings settings) {
        // Seeding with the count gives the same records each time a count is sorted;
        // StopsInAnyPhase relies on that for its numbers of comparisons.
        std::mt19937 random(count);
        records.assign(count, std::string(RecordSize, ' '));
        for (std::string& record : records)
            std::ranges::generate(record, [&] { return static_cast<char>(random()); });
        sorted.clear();

        const SortResult result = sort.SortRecords({
            .recordCount = count,
            .recordSize = RecordSize,
            .workDirectory = "C:\\WORK",
            .settings = settings,
            .input = [this] { Put(); },
            .less = [this](const char* a, const char* b) { return Less(a, b); },
            .output = [this] { Get(); },
        });
        EXPECT_THAT(FindFiles("C:\\WORK\\*.*"), IsEmpty());
        // Must wait until the sort is over, because Put reads this vector in its unsorted order.
        // std::string orders by unsigned bytes as memcmp does in Less, and equal records are
        // identical, so there is one right answer.
        std::ranges::sort(records);
        return result;
    }

    // A refusal before the end means that the sort is stopping, which is no failure here.
    void Put() {
        for (const std::string& record : records) {
            if (!sort.PutSortRecord(record))
                return;
        }
        EXPECT_FALSE(sort.PutSortRecord(std::string(RecordSize, ' '))) << "one too many";
    }
    bool Less(const char* a, const char* b) {
        if (onComparison)
            onComparison();
        return std::memcmp(a, b, RecordSize) < 0;
    }
    void Get() {
        for (std::string record(RecordSize, ' '); sort.GetSortedRecord(record);)
            sorted.push_back(record);
    }

    // The work files in the order of their making.
    void WatchWorkFiles() {
        files.clear();
        FileFaultHook = [this](FileCall call, std::string_view path) {
            // Successive writes to one path count once, so this counts files as long as each is
            // written in one go.
            if (call == FileCall::Write && (files.empty() || files.back() != path))
                files.emplace_back(path);
            return DosError::None;
        };
    }

    TestHome home;
    ScopedValue<EmsBoardState> board{EmsBoard};
    ExternalSort sort;
    std::function<void()> onComparison;
    std::vector<std::string> records, sorted, files;
};

// The counts fit merges of up to five files, each leaving one file in place of its sources, with
// the last merge going straight to the output. Five loads need their 5 files, six need one merge
// more (7), ten need two (12), and 850 need 212 (1062).
TEST_F(Sorting, MergesThroughAsManyLevelsAsItTakes) {
    ASSERT_EQ(PlanSort(1000, RecordSize, Tiny)->runRecords, Load);
    const struct {
        int records;
        std::size_t workFiles;
    } cases[] = {{0, 0},        {1, 0},        {Load, 0},       {Load + 2, 2},
                 {5 * Load, 5}, {6 * Load, 7}, {10 * Load, 12}, {850 * Load, 1062}};
    for (const auto& [count, workFiles] : cases) {
        SCOPED_TRACE(count);
        WatchWorkFiles();
        EXPECT_EQ(Sort(count, Tiny), SortResult::Done);
        EXPECT_TRUE(sorted == records);
        EXPECT_EQ(files.size(), workFiles);
    }
    EXPECT_EQ(files.back(), "C:\\WORK\\STEMP1062");
}

// The records take 14,000 * 23 = 322,000 bytes, far more than the memory limit, so runs must be
// stored somewhere. On the second board files appear but STEMP1 is not among them: the first run
// went to expanded memory.
TEST_F(Sorting, UsesExpandedMemoryAsFarAsItGoes) {
    constexpr SortSettings WithEms{.useEms = true, .memoryLimit = 60'000};
    const struct {
        EmsBoardState board;
        bool anyFile, firstRunInFile;
    } cases[] = {{{true, 2048, {}}, false, false},
                 {{true, 10, {}}, true, false},
                 {{false, 2048, {}}, true, true}};
    for (const auto& c : cases) {
        EmsBoard = c.board;
        WatchWorkFiles();
        EXPECT_EQ(Sort(14'000, WithEms), SortResult::Done);
        EXPECT_TRUE(sorted == records);
        EXPECT_EQ(!files.empty(), c.anyFile);
        EXPECT_EQ(std::ranges::count(files, "C:\\WORK\\STEMP1"), c.firstRunInFile);
        EXPECT_EQ(EmsHandleCount(), 1);
    }
}

TEST_F(Sorting, ReportsARefusalOfExpandedMemory) {
    for (const EmsCall refused : {EmsCall::Allocate, EmsCall::Map, EmsCall::Release}) {
        // Just the third call of the kind is refused; those after it succeed again. A new lambda
        // starts its count at 0 for each kind.
        EmsBoard.refuses = [refused, calls = 0](EmsCall call) mutable {
            return call == refused && ++calls == 3;
        };
        EXPECT_EQ(Sort(2000, {.useEms = true, .memoryLimit = 8000}), SortResult::EmsError);
        EXPECT_EQ(EmsHandleCount(), 1);
    }
}

TEST_F(Sorting, ReportsAFailingWorkFileWhereverItFails) {
    for (const FileCall failing : {FileCall::Open, FileCall::Write, FileCall::Read}) {
        for (const int when : {1, 9, 150}) {
            FileFaultHook = [=, calls = 0](FileCall call, std::string_view) mutable {
                return call == failing && ++calls == when ? DosError::DiskFull : DosError::None;
            };
            EXPECT_EQ(Sort(120 * Load, Tiny), SortResult::WorkFileError);
            EXPECT_EQ(sort.SortIoResult(), 101);
        }
    }
}

TEST_F(Sorting, StopsInAnyPhase) {
    int comparisons = 0;
    onComparison = [&] { ++comparisons; };
    ASSERT_EQ(Sort(30 * Load, Tiny), SortResult::Done);

    for (const int when : {1, comparisons / 2, comparisons * 4 / 5, comparisons - 100}) {
        int left = when;
        onComparison = [&] {
            if (--left == 0)
                sort.AbortSort();
        };
        EXPECT_EQ(Sort(30 * Load, Tiny), SortResult::Aborted);
        EXPECT_LT(sorted.size(), records.size());
    }

    // As a halt does.
    onComparison = [left = comparisons * 4 / 5]() mutable {
        if (--left == 0)
            throw std::runtime_error("halt");
    };
    // The exception leaves Sort before its own look at the folder, so the look is repeated here.
    EXPECT_THROW(Sort(30 * Load, Tiny), std::runtime_error);
    EXPECT_THAT(FindFiles("C:\\WORK\\*.*"), IsEmpty());
}

TEST_F(Sorting, RefusesWhatItHasNoRoomFor) {
    // Ten records are just 230 bytes, so the limit has to cover more than the records.
    EXPECT_EQ(Sort(10, {.useEms = false, .memoryLimit = 800}), SortResult::NoMemory);
    EXPECT_EQ(Sort(10, {.useEms = false, .memoryLimit = 830}), SortResult::NoMemory);

    FileFaultHook = [](FileCall call, std::string_view path) {
        return call == FileCall::Inquire && path == "C:\\" ? DosError::ReadFault : DosError::None;
    };
    EXPECT_EQ(Sort(2 * Load, Tiny), SortResult::NoDiskSpace);
}

TEST(SortPlan, ForeseesThePeakOfTheWorkFiles) {
    const auto loadsNeeded = [](int runs) {
        // A load is 72 * 23 = 1656 bytes. The results fit a merge whose five sources stay until it
        // is done: 5 runs need 5 loads, 6 need 6 + 5 = 11, and 10 need 10 + 5 = 15.
        return PlanSort(runs * Load, RecordSize, Tiny)->diskNeeded / (Load * RecordSize);
    };
    EXPECT_THAT((std::array{loadsNeeded(5), loadsNeeded(6), loadsNeeded(10)}),
                ElementsAre(5, 11, 15));
    EXPECT_EQ(PlanSort(14'000 * Load, RecordSize, Tiny)->diskNeeded, SortPlan::UnknownDiskNeed);
}

}  // namespace
}  // namespace lettrova::test
