#include "fields/formula_screens.h"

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
#include "select/selection.h"
#include "texts/common.h"
#include "texts/fields.h"

namespace lettrova {

namespace {

void ChangeSelectedRecords(std::string_view title, const std::function<void()>& change) {
    const ScopedKeyBar keyBar;
    SetHelpContext("RECALC");
    CircularQuestionSettled = true;

    const RecordNumber shown = CurrentRecNo;
    RestartSelection();
    ListPass pass({.title = title, .writes = PassWrites::Most});
    for (RecordNumber number : pass) {
        if (!RecordPassesSelection()) {
            pass.Bypass();
            continue;
        }
        change();
        StampRecord(LastAction::Changed);
        WriteChangedRecord(number);
    }
    ErrorBeep();
    PromptForAnyKey();
    if (shown >= 1 && shown <= ListFile.LastRecord())
        ReadListRecord(shown);
}

void RecalcAllRecords() {
    const CircularFormulas circular =
        !CircularFields(ListLayout).empty() && AskYesNo(Message::RecalculateCircular)
            ? CircularFormulas::Include
            : CircularFormulas::Skip;
    ChangeSelectedRecords("Recalculating Formulas",
                          [circular] { EvaluateRecordFormulas(circular); });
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

// The formula is tried on the current record.
void EnterFormula(FieldNumber number) {
    FieldDescriptor& field = ListLayout.GetField(number);
    const auto tryFormula = [&](std::string& formula) {
        TrimTrailingBlanks(formula);
        FormulaResult result = EvaluateFormula(formula, VariableLetterOf(ListLayout, number),
                                               ListLayout, RecordBuffer);
        if (result.value != 0 && !FormatFormulaValue(result.value, FormatOf(field), field.width))
            result.error = {1, ResultTooLargeText};
        return result;
    };

    FormulaWindow window(ListLayout, number, FormulaWindow::Place::Movable);
    if (window.EnterFormula(tryFormula))
        ChooseFormulaFormat(field);
}

void RunFormulaKeys(const FieldNumbers& calculated) {
    FieldNumber current = calculated.front();
    while (true) {
        FieldDescriptor& field = ListLayout.GetField(current);
        switch (RunKeyBarOnField(field, field.circular ? Menu::CircularFormula : Menu::Formula)) {
            case ChoiceCode::F2:
                if (AskYesNo(Message::SaveFormulas))
                    SaveListLayout(ListLayout);
                return;
            case ChoiceCode::F3: EnterFormula(current); break;
            case ChoiceCode::F4: ResetCircularValues(field); break;
            case ChoiceCode::F5: ChooseFormulaFormat(field); break;
            case ChoiceCode::F8: RecalcAllRecords(); break;
            case ChoiceCode::F10:
                if (AskYesNo(Message::AbandonFormulas))
                    return;
                break;
            case ChoiceCode::Down:
                current = StepAmong(calculated, current, Direction::Forward);
                break;
            case ChoiceCode::Up:
                current = StepAmong(calculated, current, Direction::Backward);
                break;
            default: break;
        }
    }
}

}  // namespace

void FormulaEntryScreen() {
    const FieldNumbers calculated = InputFieldsOfType(ListLayout, FieldType::Calculated);
    if (calculated.empty())
        return;

    const ScopedKeyBar keyBar;
    const ScopedWindow open(ListLayout.window);
    PaintScreen(ListLayout);
    PaintVariableLetters(ListLayout);
    RunFormulaKeys(calculated);
    MarkCalculatedFieldsSkipped(ListLayout);
}

}  // namespace lettrova
