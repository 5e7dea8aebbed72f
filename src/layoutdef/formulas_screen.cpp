/*
 * Lets the operator go from one calculated field to the next and type a formula for each. The work
 * is done on the copy that LayoutEdit holds, and both F2 and F10 save it before leaving.
 */
#include "layoutdef/formulas_screen.h"

#include <string>

#include "console/text.h"
#include "fields/calculated_fields.h"
#include "fields/formula_entry.h"
#include "fields/layout_edit.h"
#include "texts/layoutdef.h"

namespace lettrova::layoutdef {

namespace {

// The formula is kept as it was checked, without blanks.
void EnterFormula(Screen& layout, FieldNumber field) {
    FormulaWindow window(layout, field, FormulaWindow::Place::Fixed);
    window.EnterFormula([&](std::string& formula) {
        // Blanks go first, so that the check sees the text that will be kept.
        RemoveBlanks(formula);
        const FormulaResult result =
            CheckFormula(formula, VariableLetterOf(layout, field), layout.window.lastVariable);
        // The normalised text goes back to the window through the reference, whether or not the
        // check passed.
        formula = NormaliseFormula(formula);
        return result;
    });
}

}  // namespace

// Nothing here abandons the formulas: the layout is being made, and its maker stores it.
void FormulasScreen(Screen& layout) {
    LayoutEdit edit(layout, LayoutSaving::ByCaller);
    // Painting, choosing and entering must all use this copy, not the layout passed in, or they
    // would disagree about the formulas until the save.
    Screen& copy = edit.Copy();
    const ScopedVideoArea topRow(WholeRow(1));
    PaintLayoutUnderHeading(copy, " Enter Formulas In Calculated Fields ");
    PaintVariableLetters(copy);
    MarkCalculatedFieldsSkipped(copy);

    FormulaFieldChoice choice(copy, FormulaFieldChoice::Ends::Move);
    const ScopedWindow standing(EmptyFormulaWindow());
    while (true) {
        switch (choice.Next(Menu::NewFormulas)) {
            case ChoiceCode::F2:
            case ChoiceCode::F10: edit.Save(); return;
            case ChoiceCode::F3: EnterFormula(copy, choice.Current()); break;
            default: break;
        }
    }
}

}  // namespace lettrova::layoutdef
