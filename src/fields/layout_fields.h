// The input fields of a layout as a list to step through, and their places in records and on
// screen.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "datastore/record.h"
#include "dialogue/screen.h"
#include "platform/scope.h"

namespace lettrova {

using FieldNumbers = std::vector<FieldNumber>;

// The input fields that pass a test, in ring order from the second field round to the first.
FieldNumbers InputFieldsWhere(const Screen& layout,
                              const std::function<bool(const FieldDescriptor&)>& test);
FieldNumbers InputFields(const Screen& layout);
FieldNumbers InputFieldsOfType(const Screen& layout, FieldType type);

// How a script names a field: by its number, which is not checked, or by the beginning of the
// prompt in front of it, in capitals. 0 when no prompt begins so.
FieldNumber FieldNumberByCaption(const Screen& layout, std::string_view name);

// The neighbour of one of `fields`, going round at the ends.
FieldNumber StepAmong(const FieldNumbers& fields, FieldNumber from, Direction direction);

// Puts a text into a field's bytes as it is, cut or filled to their number.
void StoreFieldBytes(const FieldDescriptor& field, std::string_view text, char fill,
                     Record& record);

// On the screen, for a field of the current window.
Area FieldArea(const FieldDescriptor& field);

// How a field is shown: its colours, and the character that fills it, if any.
struct FieldLook {
    Attribute colours;
    std::optional<char> fill = std::nullopt;  // none keeps the characters that the field shows
};

// Marks the field that the operator is deciding about, and shows it another way at the end of the
// scope.
class [[nodiscard]] MarkedField : Pinned {
public:
    MarkedField(Area area, FieldLook marked, FieldLook after);
    // For a field of the current window.
    MarkedField(const FieldDescriptor& field, int width, FieldLook marked, FieldLook after);
    ~MarkedField() { Show(after_); }

private:
    void Show(FieldLook look) const;

    const Area area_;
    const FieldLook after_;
};

// Clears the current window and paints the layout, under a heading on the top row of the screen.
void PaintLayoutUnderHeading(Screen& layout, std::string_view heading);

}  // namespace lettrova
