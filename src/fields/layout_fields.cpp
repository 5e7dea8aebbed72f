/*
 * Lists a layout's input fields in ring order and steps among them, writes text into a field's
 * bytes in a record, and paints fields on the screen. Other code relies on the order that
 * InputFieldsWhere gives, for example to assign the variable letters.
 */
#include "fields/layout_fields.h"

#include <algorithm>

#include "console/numbers.h"
#include "console/text.h"
#include "console/text_window.h"
#include "dialogue/masks.h"

namespace lettrova {

FieldNumbers InputFieldsWhere(const Screen& layout,
                              const std::function<bool(const FieldDescriptor&)>& test) {
    FieldNumbers found;
    for (FieldNumber before = 1; before <= layout.FieldCount(); ++before) {
        // Going on from field 1 puts field 2 first and field 1 last: four input fields come out as
        // 2, 3, 4, 1.
        const FieldNumber number = layout.Next(before);
        if (const FieldDescriptor& field = layout.GetField(number); field.IsInput() && test(field))
            found.push_back(number);
    }
    return found;
}

FieldNumbers InputFields(const Screen& layout) {
    return InputFieldsWhere(layout, [](const FieldDescriptor&) { return true; });
}

FieldNumbers InputFieldsOfType(const Screen& layout, FieldType type) {
    return InputFieldsWhere(layout,
                            [type](const FieldDescriptor& field) { return field.type == type; });
}

FieldNumber FieldNumberByCaption(const Screen& layout, std::string_view name) {
    if (const int number = ParseNumber(name); number != 0)
        return number;
    for (const FieldDescriptor& field : layout.fields) {
        // The match is the prompt, so the field that is wanted is the next one in the ring.
        if (UpperCaseAscii(field.text).starts_with(name))
            return layout.Next(layout.GetFieldNumber(field));
    }
    return 0;
}

FieldNumber StepAmong(const FieldNumbers& fields, FieldNumber from, Direction direction) {
    const std::size_t place = std::ranges::find(fields, from) - fields.begin();
    // A step back is size - 1 forward, which avoids going below zero in an unsigned type: of 5
    // fields, place 0 goes to (0 + 4) % 5 = 4. The list must not be empty, or the remainder would
    // divide by zero.
    const std::size_t step = direction == Direction::Forward ? 1 : fields.size() - 1;
    return fields[(place + step) % fields.size()];
}

void StoreFieldBytes(const FieldDescriptor& field, std::string_view text, char fill,
                     Record& record) {
    const Bytes bytes = record.Slice(field.offset, field.StoredWidth());
    // Filled first, so that bytes beyond the end of a short text hold the fill. The copy stops at
    // the field's end and adds no terminator.
    std::ranges::fill(bytes, fill);
    text.copy(bytes.data(), bytes.size());
}

Area FieldArea(const FieldDescriptor& field) {
    const Point at = FieldPosition(field);
    return {at.column, at.row, DisplayWidth(field), 1};
}

MarkedField::MarkedField(Area area, FieldLook marked, FieldLook after)
    : area_(area), after_(after) {
    Show(marked);
}

MarkedField::MarkedField(const FieldDescriptor& field, int width, FieldLook marked, FieldLook after)
    : MarkedField({FieldPosition(field).column, FieldPosition(field).row, width, 1}, marked,
                  after) {}

void MarkedField::Show(FieldLook look) const {
    if (look.fill)
        WriteVideoText({area_.column, area_.row}, look.colours,
                       PadRight("", area_.width, *look.fill));
    else
        SetVideoColours(area_, look.colours);
}

void PaintLayoutUnderHeading(Screen& layout, std::string_view heading) {
    WriteVideoText({20, 1}, {Yellow, Cyan}, heading);
    // Holds for this clearing and painting only; the window's former colours return at the end.
    const ScopedValue colours(TextWindow.colours, {White, MonochromeMode ? Black : Blue});
    ClearTextWindow();
    PaintScreen(layout);
}

}  // namespace lettrova
