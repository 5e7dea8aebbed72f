/*
 * Runs the formula screen of the open list. The operator's keys work on a LayoutEdit copy of the
 * layout, which comes into force only when F2 saves it. Recalculating and resetting are two
 * changes handed to one loop, ChangeSelectedRecords, which applies them to the selected records
 * and writes each one at once. Values changed that way therefore stay in the list even when the
 * formulas are abandoned afterwards.
 */
#include "fields/formula_screens.h"

#include <algorithm>
#include <functional>

#include "console/text.h"
#include "datastore/list_layout.h"
#include "datastore/list_pass.h"
#include "datastore/open_list.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "fields/calculated_fields.h"
#include "fields/field_pickers.h"
#include "fields/formula_entry.h"
#include "fields/layout_edit.h"
#include "select/selection.h"
#include "texts/common.h"
#include "texts/fields.h"

namespace lettrova {

namespace {

void ChangeSelectedRecords(std::string_view title, const std::function<void()>& change) {
    if (!ClaimListForChanges())
        return;
    const ScopedKeyBar keyBar;
    SetHelpContext("RECALC");
    CircularQuestionSettled = true;

    // The pass brings other records into RecordBuffer, so the number of the current one is kept to
    // read it back at the end.
    const RecordNumber shown = CurrentRecNo;
    RestartSelection();
    ListPass pass({.title = title, .writes = PassWrites::Most});
    for (RecordNumber number : pass) {
        if (!RecordPassesSelection()) {
            pass.Bypass();
            continue;
        }
        change();
        // Stamped before the write, so that the stamp is stored with the record.
        StampRecord(LastAction::Changed);
        WriteChangedRecord(number);
    }
    ErrorBeep();
    PromptForAnyKey();
    if (shown >= 1 && shown <= ListFile.LastRecord())
        ReadListRecord(shown);
}

// Asks about circular formulas only when the layout has some, and once for the whole pass. Only
// records that pass the selection are recalculated.
void RecalcAllRecords(const Screen& layout) {
    const CircularFormulas circular =
        !CircularFields(layout).empty() && AskYesNo(Message::RecalculateCircular)
            ? CircularFormulas::Include
            : CircularFormulas::Skip;
    ChangeSelectedRecords("Recalculating Formulas",
                          [&] { EvaluateRecordFormulas(circular, layout); });
}

void ResetCircularValues(const FieldDescriptor& field) {
    if (AskYesNo(Message::ZeroField)) {
        ChangeSelectedRecords("Resetting Circular Values",
                              [&field] { StoreFieldBytes(field, "", '\0', RecordBuffer); });
    }
}

void ChooseFormulaFormat(FieldDescriptor& field) {
    if (const std::optional<FormulaFormat> format = PickFormulaFormat(FormatOf(field)))
        field.tableOrFormat = static_cast<Byte>(*format);
}

// The formula is tried on the current record. The window keeps the fault's mark under the text as
// it was typed.
void EnterFormula(Screen& layout, FieldNumber number) {
    FieldDescriptor& field = layout.GetField(number);
    const auto tryFormula = [&](std::string& formula) {
        TrimTrailingBlanks(formula);
        FormulaResult result =
            EvaluateFormula(formula, VariableLetterOf(layout, number), layout, RecordBuffer);
        // Zero is not tried against the format, because StoredFormulaResult keeps it as zero bytes
        // at any width.
        if (result.value != 0 && !FormatFormulaValue(result.value, FormatOf(field), field.width))
            result.error = {1, ResultTooLargeText};
        if (result.error) {
            // Moves the mark from the normalised text to the typed one. "+A*" loses its sign, so
            // the shift is 3 - 2 = 1 and position 2 becomes 3. ".5*" gains a "0", so the shift is
            // -1, and position 1 would become 0 without the lower bound.
            const int shift = Length(formula) - Length(NormaliseFormula(formula));
            result.error->position = std::max(result.error->position + shift, 1);
        }
        return result;
    };

    FormulaWindow window(layout, number, FormulaWindow::Place::Movable);
    if (window.EnterFormula(tryFormula))
        ChooseFormulaFormat(field);
}

// The formulas are tried and recalculated as they stand on the screen, and put in force only when
// they are saved.
void RunFormulaKeys(LayoutEdit& edit) {
    Screen& layout = edit.Copy();
    FormulaFieldChoice choice(layout, FormulaFieldChoice::Ends::Stay);
    while (true) {
        FieldDescriptor& field = layout.GetField(choice.Current());
        switch (choice.Next(field.circular ? Menu::CircularFormula : Menu::Formula)) {
            // Answering no to the question also leaves, without saving. Only a save that fails
            // keeps the operator here.
            case ChoiceCode::F2:
                // Formulas that cannot be stored stay on the screen, where F10 abandons them.
                if (!AskYesNo(Message::SaveFormulas) || edit.Save())
                    return;
                break;
            case ChoiceCode::F3: EnterFormula(layout, choice.Current()); break;
            case ChoiceCode::F4: ResetCircularValues(field); break;
            case ChoiceCode::F5: ChooseFormulaFormat(field); break;
            case ChoiceCode::F8: RecalcAllRecords(layout); break;
            case ChoiceCode::F10:
                if (AskYesNo(Message::AbandonFormulas))
                    return;
                break;
            default: break;
        }
    }
}

}  // namespace

void FormulaEntryScreen() {
    if (!ListLayout.FindField(FieldType::Calculated))
        return;

    LayoutEdit edit(ListLayout);
    const ScopedKeyBar keyBar;
    const ScopedWindow open(edit.Copy().window);
    PaintScreen(edit.Copy());
    PaintVariableLetters(edit.Copy());
    // The last letter is counted from the fields, and holds whether or not the formulas are saved.
    ListLayout.window.lastVariable = edit.Copy().window.lastVariable;
    RunFormulaKeys(edit);
    // Done last and on ListLayout, because a save has by then replaced all of it with the copy.
    MarkCalculatedFieldsSkipped(ListLayout);
}

}  // namespace lettrova
