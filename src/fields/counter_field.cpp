/*
 * Keeps a list's running number: the counter field is looked up once, stamped into new records,
 * and the next value is taken from what the record finally holds.
 */
#include "fields/counter_field.h"

#include <limits>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "fields/layout_fields.h"

namespace lettrova {

void FindCounterField() {
    CounterField.reset();
    // CounterField is a copy, so a changed layout needs a new call.
    if (const FieldDescriptor* field = FindFieldByType(ListLayout, FieldType::Counter))
        CounterField = *field;
}

void StampCounterField() {
    if (CounterField) {
        StoreFieldBytes(*CounterField, PadLeft(LongToText(NextCounterValue), CounterField->width),
                        ' ', RecordBuffer);
    }
}

void AdvanceCounter() {
    if (!CounterField)
        return;
    const std::int32_t value = ParseNumber(GetRecordFieldText(*CounterField));
    // A typed 500 makes the next number 501; at the largest value it stays, since adding one would
    // overflow.
    NextCounterValue = value < std::numeric_limits<std::int32_t>::max() ? value + 1 : value;
    CurrentList.counter = NextCounterValue;  // stored even if the program is stopped
}

}  // namespace lettrova
