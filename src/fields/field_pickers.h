// Choosing a field's type, mask and formula format.
#pragma once

#include <optional>
#include <string>

#include "dialogue/key_bar.h"
#include "dialogue/screen.h"
#include "dialogue/window.h"
#include "fields/formulas.h"

namespace lettrova {

// Nothing for F10.
std::optional<FieldType> PickFieldType();

// `typeNames` is the system screen that PickFieldType shows. Empty for a code that is no type.
std::string FieldTypeName(FieldType type, const Screen& typeNames);

// Starts on `current`, and marks it. Nothing for F10.
std::optional<FormulaFormat> PickFormulaFormat(FormulaFormat current = FormulaFormat::None);

// The masks on offer are those from 1 up to the first empty one.
inline constexpr int MaxMasks = 14;
int CountMasks();

// A window that lists them, open to the end of the scope.
class [[nodiscard]] MaskWindow : Pinned {
public:
    MaskWindow(std::string_view title, std::string_view helpContext);

    static void ListMasks();

private:
    ScopedKeyBar keyBar_;
    ScopedWindow window_;
};

// NoMask for F10.
Byte ChooseFieldMask();

}  // namespace lettrova
