#include "layoutdef/formulas_screen.h"

#include <string>

#include "console/text.h"
#include "fields/calculated_fields.h"
#include "fields/formula_entry.h"
#include "texts/layoutdef.h"

namespace lettrova::layoutdef {

namespace {

void EnterFormula(Screen& layout, FieldNumber field) {
    FormulaWindow window(layout, field, FormulaWindow::Place::Fixed);
    window.EnterFormula([&](std::string& formula) {
        RemoveBlanks(formula);
        const FormulaResult result =
            CheckFormula(formula, VariableLetterOf(layout, field), layout.window.lastVariable);
        formula = NormaliseFormula(formula);
        return result;
    });
}

}  // namespace

void FormulasScreen(Screen& layout) {
    const ScopedVideoArea topRow(WholeRow(1));
    PaintLayoutUnderHeading(layout, " Enter Formulas In Calculated Fields ");
    PaintVariableLetters(layout);
    MarkCalculatedFieldsSkipped(layout);

    const FieldNumbers calculated = InputFieldsOfType(layout, FieldType::Calculated);
    FieldNumber current = calculated.front();
    while (true) {
        switch (RunKeyBarOnField(layout.GetField(current), Menu::NewFormulas)) {
            case ChoiceCode::F2:
            case ChoiceCode::F10: return;
            case ChoiceCode::F3: EnterFormula(layout, current); break;
            case ChoiceCode::Home: current = calculated.front(); break;
            case ChoiceCode::End: current = calculated.back(); break;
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

}  // namespace lettrova::layoutdef
