// What the formula screens of the maintenance and the layout program share.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/text_window.h"
#include "dialogue/key_bar.h"
#include "dialogue/window.h"
#include "fields/formulas.h"

namespace lettrova {

// Writes each variable's letter into its field on the painted layout, and notes the last letter.
void PaintVariableLetters(Screen& layout);

// The choice of a layout's calculated field, which is blacked out while a key bar waits.
class FormulaFieldChoice {
public:
    // Up and Down always move; Home and End only where the screen offers them.
    enum class Ends { Stay, Move };

    // The layout must have a calculated field, and be painted in the current window; another
    // window may stand over it afterwards.
    FormulaFieldChoice(const Screen& layout, Ends ends);

    FieldNumber Current() const { return current_; }

    // Waits for the choice, and makes the move if it is one.
    ChoiceCode Next(MenuId menu);

private:
    const Screen& layout_;
    const FieldNumbers fields_;
    const Ends ends_;
    const TextWindowState layoutWindow_;
    FieldNumber current_;
};

// The formula window as it stands, empty, while a field is chosen.
WindowRecord EmptyFormulaWindow();

// The window in which one field's formula is typed, open to the end of the scope.
class [[nodiscard]] FormulaWindow : Pinned {
public:
    // A movable window follows Up and Down, to uncover the letters beneath it.
    enum class Place { Fixed, Movable };

    FormulaWindow(Screen& layout, FieldNumber field, Place place);
    ~FormulaWindow() { CloseWindow(id_); }

    // Tidies what was typed, and judges it. A fault's position is in the text as it is left.
    using Check = std::function<FormulaResult(std::string& formula)>;

    // Asks until the formula passes, then gives it to the field. False when a faulty one is left
    // with F10.
    bool EnterFormula(const Check& check);

private:
    void Open();
    Key Edit(std::string& formula);

    FieldDescriptor& field_;
    const Place place_;
    const ScopedKeyBar keyBar_;
    WindowRecord window_;
    WindowId id_ = WindowId::None;
};

}  // namespace lettrova
