// The values from which the circular formulas of a record go on.
#include "datastore/field_values.h"
#include "datastore/list_layout.h"
#include "entry/field_editor.h"
#include "entry/record_screen.h"
#include "fields/calculated_fields.h"
#include "fields/formula_screens.h"
#include "fields/formulas.h"

namespace lettrova {

namespace {

// Edits a copy, so the colour, the class and the typed text stay out of ListLayout, and only the
// value goes to RecordBuffer. F10 drops what was typed in this field, but values stored from
// fields visited before remain.
Key EditStartValue(const FieldDescriptor& field) {
    FieldDescriptor input = field;
    input.text = GetRecordFieldText(field);
    input.colours.background = Brown;
    input.fieldClass = FieldClass::Number;
    const Key key = EditField(input);
    if (key != Key::F10) {
        StoreFieldBytes(field, input.text, '\0', RecordBuffer);
        Editor.recordChanged = true;
    }
    return key;
}

}  // namespace

void EnterCircularStartValues() {
    MarkCalculatedFieldsSkipped(ListLayout);
    const FieldNumbers circular = CircularFields(ListLayout);
    if (circular.empty())
        return;

    FieldNumber current = circular.front();
    while (true) {
        const Key key = EditStartValue(ListLayout.GetField(current));
        if (key == Key::Enter || key == Key::F2 || key == Key::F10)
            break;
        // Up goes back, and each key that does not end the loop goes forward.
        current =
            StepAmong(circular, current, key == Key::Up ? Direction::Backward : Direction::Forward);
    }
    ShowRecord();
}

}  // namespace lettrova
