/*
 * Supports choosing a calculated field on a painted layout and typing its formula in a window over
 * it. The letters are painted first, then FormulaFieldChoice moves a mark among the calculated
 * fields, and FormulaWindow edits the formula of one. The caller passes in the check that judges
 * the text; a formula that passes goes into the field together with its circular flag, while a
 * faulty one is shown again with a mark under the fault.
 */
#include "fields/formula_entry.h"

#include <algorithm>

#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/masks.h"
#include "dialogue/message.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "platform/codepage.h"
#include "texts/common.h"

namespace lettrova {

namespace {

constexpr std::string_view Caption = "Enter Formula  :";
constexpr int CaptionWidth = Caption.size();
constexpr int FormulaWidth = 59;
// Limits for the window's first row. Its last row is two below, so it reaches from row 2 down to
// row 22.
constexpr int HighestRow = 2;
constexpr int LowestRow = 20;
constexpr int Rows = 3;

WindowRecord DefineFormulaWindow(std::string_view title) {
    return DefineWindow({.title = title,
                         .x1 = 2,
                         .x2 = 79,
                         .y1 = LowestRow,
                         .y2 = LowestRow + Rows - 1,
                         .frame = {Black, Brown},
                         .text = {White, Cyan},
                         .name = "FORMULAS"});
}

FieldDescriptor FormulaInput(std::string_view formula) {
    FieldDescriptor input = TextField({CaptionWidth + 1, 1}, FormulaWidth, {LightCyan, Black});
    input.text = formula;
    return input;
}

void ShowFault(const FormulaError& error) {
    // Written from the caption's last column, one before the input. A fault at position 4 is
    // padded to width 5, which puts the mark in column 16 + 4 = 20, under the fourth character
    // typed from column 17. The padding behind it wipes an earlier mark.
    WriteVideoText(
        TextWindow.ToScreen({CaptionWidth, 2}), {Yellow, Cyan},
        PadRight(PadLeft("^", error.position + 1), TextWindow.area.width - CaptionWidth));
    ShowMessage(Message::FormulaFaulty, error.text);
}

}  // namespace

void PaintVariableLetters(Screen& layout) {
    // All input fields are coloured before the letters are written, since the other order would
    // paint over the letters' colours.
    for (FieldNumber number : InputFields(layout))
        SetVideoColours(FieldArea(layout.GetField(number)), {Black, Brown});

    const FieldNumbers variables = VariableFields(layout);
    // Variables beyond MaxVariables have no letter and keep the plain colour.
    for (int place = 0; place < std::ssize(variables) && place < MaxVariables; ++place) {
        const FieldDescriptor& field = layout.GetField(variables[place]);
        WriteVideoText(FieldPosition(field),
                       {field.type == FieldType::Calculated ? Black : White, Cyan},
                       PadRight(Concat(VariableLetter(place)), field.width));
    }
    layout.window.lastVariable = LastVariableLetter(layout);
}

// fields_ is declared before current_, which takes its first entry; an empty list has none. The
// text window is copied now, while it is still the layout's.
FormulaFieldChoice::FormulaFieldChoice(const Screen& layout, Ends ends)
    : layout_(layout),
      fields_(InputFieldsOfType(layout, FieldType::Calculated)),
      ends_(ends),
      layoutWindow_(TextWindow),
      current_(fields_.front()) {}

ChoiceCode FormulaFieldChoice::Next(MenuId menu) {
    const ChoiceCode choice = [&] {
        const FieldDescriptor& field = layout_.GetField(current_);
        // Goes by the window noted at construction, because the formula window may be the current
        // one by now.
        const Point at = layoutWindow_.ToScreen({field.column, field.row});
        const MarkedField marked({at.column, at.row, DisplayWidth(field), 1},
                                 {.colours = {Black, Black}}, {.colours = {Black, Cyan}});
        return RunKeyBar(menu, ChoiceCode::F3);
    }();
    // The mark has gone with the lambda's scope, so the move starts from a restored field. Choices
    // without a case leave current_ alone and are for the caller to serve.
    switch (choice) {
        case ChoiceCode::Down: current_ = StepAmong(fields_, current_, Direction::Forward); break;
        case ChoiceCode::Up: current_ = StepAmong(fields_, current_, Direction::Backward); break;
        case ChoiceCode::Home:
            if (ends_ == Ends::Move)
                current_ = fields_.front();
            break;
        case ChoiceCode::End:
            if (ends_ == Ends::Move)
                current_ = fields_.back();
            break;
        default: break;
    }
    return choice;
}

WindowRecord EmptyFormulaWindow() {
    return DefineFormulaWindow({});
}

FormulaWindow::FormulaWindow(Screen& layout, FieldNumber field, Place place)
    : field_(layout.GetField(field)),
      place_(place),
      window_(DefineFormulaWindow("Formula Entry For " +
                                  GetFieldText(layout, layout.Previous(field)))) {
    ExplicitHelpTopic = 0;
    Open();
    ShowPrompt(Glyphs(U"Enter formula - <─┘ when done"));
}

bool FormulaWindow::EnterFormula(const Check& check) {
    std::string formula(FormulaOf(field_));
    while (true) {
        const Key key = Edit(formula);
        // Judged before the key is looked at: F10 on a formula that passes still stores it, and on
        // a faulty one leaves the field as it was. After other keys the faulty text stays in
        // `formula` for the next round.
        const FormulaResult result = check(formula);
        if (!result.error) {
            field_.text = formula;
            field_.circular = result.circular;
            return true;
        }
        if (key == Key::F10)
            return false;
        ShowField(FormulaInput(formula));  // so that the mark stands under what it names
        ShowFault(*result.error);
    }
}

// Used again after each move, so it draws the window wherever window_ now stands and notes the new
// id for the next close.
void FormulaWindow::Open() {
    id_ = OpenWindow(window_);
    WriteText(Caption);
}

Key FormulaWindow::Edit(std::string& formula) {
    // Lives outside the loop, so what has been typed survives the closing and reopening of the
    // window.
    FieldDescriptor input = FormulaInput(formula);
    Key key = EditField(input);
    // In a fixed window Up and Down end the edit like other keys, and the formula is then checked.
    while (place_ == Place::Movable && (key == Key::Up || key == Key::Down)) {
        CloseWindow(id_);
        // Up from row 20 gives rows 19 to 21; Down from row 20 stays there.
        window_.y1 = std::clamp(window_.y1 + (key == Key::Up ? -1 : 1), HighestRow, LowestRow);
        window_.y2 = window_.y1 + Rows - 1;
        Open();
        key = EditField(input);
    }
    formula = input.text;
    return key;
}

}  // namespace lettrova
