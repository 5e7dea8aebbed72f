/*
 * Obtains the selection for the open list and hands it to ArmSelection. RunSelectionDialog first
 * clears the old selection, so none is left if the operation is given up. A running script then
 * goes through ArmScriptedSelection, an operator through SelectionDialog, which alternates between
 * the directory and the editor until there are sets to use or the operator cancels.
 */
#include <array>

#include "batch/script.h"
#include "console/key_reader.h"
#include "console/numbers.h"
#include "datastore/list_directory.h"
#include "dialogue/message.h"
#include "select/active_selection.h"
#include "select/criteria_editor.h"
#include "select/editor_prompts.h"
#include "select/selection.h"
#include "select/set_directory.h"
#include "texts/common.h"

namespace lettrova {

namespace {

// Nothing when the script has got its selection; otherwise the reason why not.
std::optional<std::string_view> ArmScriptedSelection() {
    // An empty value or 0 asks for no selection, which counts as success.
    if (Batch.select.empty() || Batch.select == "0")
        return std::nullopt;
    const std::vector<SetDirectoryEntry> sets = LoadSetDirectory(CurrentList.layout);
    const int number = ParseWholeNumber(Batch.select);
    // Places count from 1. With 12 sets, 5 takes the fifth, while 40 is out of range and is looked
    // up as a name.
    const std::optional<int> place =
        number >= 1 && number <= std::ssize(sets) ? number : SearchSets(sets, Batch.select);
    if (!place)
        return "Selection Set Not Found";

    const int record = sets[*place - 1].record;
    const std::optional<SelectionSet> set = LoadSelectionSet(record);
    if (!set || !ArmSelection(std::array{JoinedSet{Connector::And, *set}}))
        return "Selection Set Cannot Be Used";
    // Noted only once the set has been armed, so a refusal leaves the old entry alone.
    CurrentList.selectionInfo = static_cast<std::int16_t>(record);
    return std::nullopt;
}

// Choosing no connector without F10 uses the set as it is, without criteria. Answering no to the
// question about abandoning brings the connectors back.
EditOutcome DefineSet(SelectionSet& set) {
    while (true) {
        const ConnectorAnswer answer = ChooseConnector();
        if (answer.connector)
            return SpecifySelection(set, *answer.connector);
        if (!answer.f10)
            return EditOutcome::Use;
        if (AskYesNo(Message::ConfirmAbandon, "Sort"))
            return EditOutcome::Cancelled;
    }
}

// The sets to use, which may be none; nothing when the operator cancels.
std::optional<std::vector<JoinedSet>> SelectionDialog() {
    using enum SetDirectory::Wish;
    while (true) {
        SetDirectory directory;
        auto [wish, sets] = directory.Run();
        EditOutcome outcome = wish == Cancel ? EditOutcome::Cancelled : EditOutcome::Use;
        if (wish == Define) {
            outcome = DefineSet(sets.emplace_back().set);
        } else if (wish == Change) {
            // Change has to come with a set that holds at least one criterion, whose connector
            // becomes the one for new criteria.
            SelectionSet& set = sets.front().set;
            outcome = SpecifySelection(set, set.criteria.front().connector);
        }
        // After Stored the loop starts over with a new directory, and the sets of this round are
        // dropped.
        if (outcome != EditOutcome::Stored)
            return outcome == EditOutcome::Use ? std::optional(std::move(sets)) : std::nullopt;
    }
}

}  // namespace

bool RunSelectionDialog() {
    ClearSelection();
    if (BatchRunning) {
        const std::optional<std::string_view> refusal = ArmScriptedSelection();
        if (refusal)
            EndBatchScript(BatchEnd::Error, *refusal);
        return !refusal;
    }
    const ScopedValue blocked(KeyReader.batchRequestBlocked, true);
    const std::optional<std::vector<JoinedSet>> sets = SelectionDialog();
    return sets && ArmSelection(*sets);
}

}  // namespace lettrova
