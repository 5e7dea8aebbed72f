// What the formula screens of the maintenance and the layout program share.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "dialogue/key_bar.h"
#include "dialogue/window.h"
#include "fields/formulas.h"

namespace lettrova {

// Writes each variable's letter into its field on the painted layout, and notes the last letter.
void PaintVariableLetters(Screen& layout);

// Waits on a key bar while the field is blacked out.
ChoiceCode RunKeyBarOnField(const FieldDescriptor& field, MenuId menu);

// The window in which one field's formula is typed, open to the end of the scope.
class [[nodiscard]] FormulaWindow : Pinned {
public:
    // A movable window follows Up and Down, to uncover the letters beneath it.
    enum class Place { Fixed, Movable };

    FormulaWindow(Screen& layout, FieldNumber field, Place place);
    ~FormulaWindow() { CloseWindow(id_); }

    // Tidies what was typed, and judges it.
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
