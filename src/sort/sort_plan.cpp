/*
 * Works out, before a sort starts, how the free heap is divided between records, pointers and
 * buffers, and how much expanded memory and disk the runs will take. PlanSort deducts the fixed
 * needs, ShareOutMemory decides whether everything fits in memory or sets the length of a run, and
 * ForecastMerges then plays the merges through to find their peak. MoveRunsToEms finally takes
 * from the disk figure what expanded memory can hold. Nothing is reserved: the figures rest on the
 * heap and pages that are free at the moment of the call.
 */
#include "sort/sort_plan.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/expanded_memory.h"
#include "platform/memory.h"

namespace lettrova {

namespace {

// What the plan allows for the sort's own needs.
constexpr int Alignment = 8;
constexpr int PointerBytes = 4;
constexpr int PointerTableSlack = 15;
constexpr int SpareRecords = 2;
constexpr int FileBlockBytes = 640 + 128;
constexpr int EmsRunTableBytes = MaxEmsRuns * 8;

constexpr std::int64_t LargestBuffer = 65'521;
constexpr std::int64_t LongestRun = 65'535;
constexpr int OutputBufferShare = 14;
constexpr std::int64_t WeightTableBytes = 32'760;
constexpr int WeightBytes = 2;

std::int64_t FreeHeap() {
    return static_cast<std::int64_t>(FreeHeapBytes());
}

std::int64_t DivideRoundingUp(std::int64_t amount, std::int64_t unit) {
    return (amount + unit - 1) / unit;
}

void ShareOutMemory(SortPlan& plan, std::int64_t usable, std::int64_t count, std::int64_t slot) {
    // For 1000 records in slots of 48 bytes this is 4000 + 15 + 1005 * 48 = 52,255 bytes. The
    // comparison below is strict, so at least one byte is left for the output buffer.
    const std::int64_t need =
        count * PointerBytes + PointerTableSlack + (count + MergeOrder) * slot;
    plan.inMemory = need < usable && count < LargestBuffer;
    if (plan.inMemory) {
        plan.runRecords = count;
        plan.outputBufferBytes = std::min(usable - need, LargestBuffer);
        return;
    }
    const std::int64_t buffer = std::min(usable / OutputBufferShare, LargestBuffer);
    // A buffer too small for one slot is given up, and its share goes to the records in the next
    // step.
    plan.outputBufferBytes = buffer < slot ? 0 : buffer;
    plan.runRecords =
        std::min((usable - plan.outputBufferBytes) / (slot + PointerBytes), LongestRun);
    plan.mergeBufferBytes = std::min(MergeOrder * plan.outputBufferBytes, LargestBuffer);
}

struct MergeForecast {
    std::vector<std::int64_t> weights;  // of every run in the order of its making, in memory loads
    std::int64_t peakWeight = 0;        // of the runs that exist as the last of them is finished
};

std::optional<MergeForecast> ForecastMerges(std::int64_t initialRuns) {
    const std::int64_t mostRuns = std::min(WeightTableBytes, FreeHeap()) / WeightBytes;
    if (initialRuns > mostRuns)
        return std::nullopt;

    std::vector<std::int64_t> weights(initialRuns, 1);
    std::int64_t first = 0;
    // The oldest five runs become one that joins the end of the queue. Seven runs get one more of
    // weight 5, which leaves 1, 1 and 5 for the last merge.
    for (; std::ssize(weights) - first > MergeOrder; first += MergeOrder)
        weights.push_back(std::reduce(&weights[first], &weights[first + MergeOrder]));
    if (std::ssize(weights) > mostRuns)
        return std::nullopt;

    // The last merge made here still has its inputs beside its output. For seven runs that is 7 +
    // 5 = 12 loads.
    const std::int64_t peak =
        first == 0 ? 0 : std::reduce(weights.begin() + first - MergeOrder, weights.end());
    return MergeForecast{std::move(weights), peak};
}

void MoveRunsToEms(SortPlan& plan, const MergeForecast& forecast, std::int64_t runBytes) {
    const int freePages = EmsFreePages();
    for (const std::int64_t weight : forecast.weights) {
        const int pages = EmsPagesFor(weight * runBytes);
        // The first run that does not fit ends the search, so later runs stay on disk even if they
        // are smaller.
        if (plan.emsPages + pages > freePages)
            return;
        plan.emsPages += pages;
        plan.diskNeeded = std::max<std::int64_t>(plan.diskNeeded - weight * runBytes, 0);
    }
}

}  // namespace

bool SortSettings::EmsAvailable() const {
    return useEms && EmsFreePages() > 0;
}

int EmsPagesFor(std::int64_t bytes) {
    return static_cast<int>(DivideRoundingUp(bytes, EmsPageSize));
}

std::optional<SortPlan> PlanSort(std::int64_t recordCount, int recordSize,
                                 const SortSettings& settings) {
    const std::int64_t slot = DivideRoundingUp(recordSize, Alignment) * Alignment;
    const bool ems = settings.EmsAvailable();
    const std::int64_t heapLimit = std::min(FreeHeap(), settings.memoryLimit);
    const std::int64_t usable =
        heapLimit - SpareRecords * slot - FileBlockBytes - (ems ? EmsRunTableBytes : 0);
    if (usable <= 0)
        return std::nullopt;

    SortPlan plan;
    ShareOutMemory(plan, usable, recordCount, slot);
    // An empty sort can have a run length of 0, which the next test would take for a lack of
    // memory.
    if (recordCount == 0)
        return plan;
    if (plan.runRecords == 0)
        return std::nullopt;

    const std::int64_t runs = DivideRoundingUp(recordCount, plan.runRecords);
    const std::int64_t runBytes = plan.runRecords * recordSize;
    plan.diskNeeded = SortPlan::UnknownDiskNeed;
    if (const std::optional<MergeForecast> forecast = ForecastMerges(runs)) {
        plan.diskNeeded = std::max(recordCount * recordSize, runBytes * forecast->peakWeight);
        if (ems)
            MoveRunsToEms(plan, *forecast, runBytes);
    }
    return plan;
}

}  // namespace lettrova
