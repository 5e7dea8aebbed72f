/*
 * Decides whether the record in RecordBuffer goes into the output. ArmSelection builds the
 * matchers aside and moves them into Active only when every table has loaded.
 * RecordPassesSelection then tests record state, criteria, sampling and limit, in that order.
 * Sampling and limit count in Active, so a record should be asked about once per pass, and
 * RestartSelection sets the counts back for another pass.
 */
#include "select/active_selection.h"

#include <random>
#include <vector>

#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "entry/record_screen.h"
#include "select/criteria_matcher.h"
#include "select/selection.h"

namespace lettrova {

namespace {

struct JoinedMatcher {
    Connector connector;
    CriteriaMatcher matcher;
};

struct ActiveSelection {
    std::string name;
    std::vector<JoinedMatcher> sets;
    bool includeHidden = false;
    std::optional<Sampling> sampling;
    std::optional<std::int32_t> limit;
    std::int64_t sampled = 0;
    std::int64_t output = 0;
} Active;

bool RecordStateAllowed() {
    const RecordState state = StateOf(RecordBuffer);
    return state == RecordState::Active ||
           (state == RecordState::Hidden && (IncludeHiddenRecords || Active.includeHidden));
}

bool SamplingPasses() {
    if (!Active.sampling)
        return true;
    const auto [kind, n] = *Active.sampling;
    if (kind == Sampling::Kind::Random) {
        static std::mt19937 generator{std::random_device()()};
        return std::uniform_int_distribution(1, n)(generator) == 1;
    }
    // With n of 3, records 3, 6 and 9 are the nth ones: EveryNth takes them, the remaining kind
    // takes the others.
    const bool nth = n > 0 && ++Active.sampled % n == 0;
    return nth == (kind == Sampling::Kind::EveryNth);
}

}  // namespace

bool ArmSelection(std::span<const JoinedSet> sets) {
    ClearSelection();
    if (sets.empty() || (sets.size() == 1 && sets.front().set.IsEmpty()))
        return true;

    ActiveSelection selection;
    for (const auto& [connector, set] : sets) {
        const Criterion* tableName = set.TableCriterion();
        std::optional<TableSet> table = tableName ? LoadTableSet(tableName->value) : TableSet();
        if (!table)
            return false;
        // The first set is joined with And because RecordMeetsCriteria starts from true and would
        // skip a leading Or unevaluated.
        selection.sets.push_back({selection.sets.empty() ? Connector::And : connector,
                                  CriteriaMatcher(set.criteria, ListLayout, std::move(*table))});
        selection.includeHidden |= set.includeHidden;
    }
    selection.name = sets.size() > 1 ? "Multiple" : sets.front().set.name;
    if (sets.size() == 1) {
        selection.sampling = sets.front().set.sampling;
        selection.limit = sets.front().set.limit;
    }
    Active = std::move(selection);
    SelectionActive = true;
    return true;
}

void ClearSelection() {
    Active = {};
    SelectionActive = false;
}

std::string SelectionName() {
    return Active.name;
}

bool RecordMeetsCriteria() {
    if (!RecordStateAllowed())
        return false;
    bool passes = true;
    for (auto& [connector, matcher] : Active.sets) {
        // Sets are joined strictly from left to right: A or B and C means (A or B) and C. A set is
        // evaluated only when it can change the result, And after true and Or after false.
        if (passes == (connector == Connector::And))
            passes = matcher.EvaluateCriteriaRing(RecordBuffer, CurrentRecNo);
    }
    return passes;
}

bool RecordPassesSelection() {
    // The limit comes last so that only records which pass everything else use it up; with a limit
    // of 100, the 101st such record is refused.
    return RecordMeetsCriteria() && SamplingPasses() &&
           (!Active.limit || ++Active.output <= *Active.limit);
}

void RestartSelection() {
    Active.sampled = Active.output = 0;
}

}  // namespace lettrova
