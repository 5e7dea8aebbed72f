/*
 * Works on RecordBuffer and a layout's field descriptors. Variable fields are taken in the order
 * of VariableFields, and each result is stored at once, so a later formula reads what an earlier
 * one has just left in the buffer.
 */
#include "fields/calculated_fields.h"

#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/message.h"
#include "fields/formulas.h"
#include "texts/common.h"

namespace lettrova {

bool EvaluateRecordFormulas(CircularFormulas circular, const Screen& layout) {
    // A copy for this pass: after one yes the remaining circular fields are skipped without a
    // further question, and the shared flag stays as it was.
    bool settled = CircularQuestionSettled;
    int place = 0;
    for (FieldNumber number : VariableFields(layout)) {
        const FieldDescriptor& field = layout.GetField(number);
        // Counted for skipped fields too, so that each letter keeps to its field's place.
        const char letter = VariableLetter(place++);
        if (field.circular && circular == CircularFormulas::Skip) {
            if (!settled && !AskYesNo(Message::SaveWithoutCircular))
                return false;
            settled = true;
        } else if (field.type == FieldType::Calculated) {
            const FormulaResult result =
                EvaluateFormula(FormulaOf(field), letter, layout, RecordBuffer);
            StoreFieldBytes(field, StoredFormulaResult(result, field), ' ', RecordBuffer);
        }
    }
    return true;
}

void ClearNumericFields() {
    for (FieldNumber number : InputFieldsOfType(ListLayout, FieldType::Numeric)) {
        FieldDescriptor& field = ListLayout.GetField(number);
        StoreFieldBytes(field, "", '\0', RecordBuffer);
        field.text = "";
    }
}

void MarkCalculatedFieldsSkipped(Screen& layout) {
    for (FieldDescriptor& field : layout.fields) {
        // Set both ways, so a typed field loses an earlier mark.
        if (field.IsInput() && field.type != FieldType::MatchCode)
            field.skipped = field.type == FieldType::Calculated;
    }
}

}  // namespace lettrova
