// A layout and a record on it, built field by field.
#pragma once

#include <string_view>

#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "fields/formulas.h"

namespace lettrova::test {

// Makes ListLayout and RecordBuffer afresh.
class SampleLayout {
public:
    SampleLayout() {
        ListLayout = {};
        RecordBuffer = {};
    }

    // Puts a prompt and the field at the end of the ring.
    FieldNumber Add(FieldType type, int width, std::string_view value = {}) {
        ListLayout.fields.emplace_back();
        FieldDescriptor& field = ListLayout.fields.emplace_back();
        field.kind = FieldKind::Input;
        field.type = type;
        field.width = static_cast<Byte>(width);
        field.offset = static_cast<std::int16_t>(offset_);
        offset_ += width;
        StoreFieldBytes(field, value, ' ', RecordBuffer);
        ListLayout.window.lastVariable = LastVariableLetter(ListLayout);
        return ListLayout.FieldCount();
    }

    FieldNumber AddFormula(std::string_view formula, std::string_view value = {}) {
        const FieldNumber number = Add(FieldType::Calculated, 6, value);
        ListLayout.GetField(number).text = formula;
        ListLayout.GetField(number).tableOrFormat = static_cast<Byte>(FormulaFormat::Whole);
        return number;
    }

private:
    int offset_ = 4;
};

}  // namespace lettrova::test
