// How many copies of a label or form the record in RecordBuffer gets.
#pragma once

#include <cstdint>
#include <optional>

#include "dialogue/records.h"

namespace lettrova {

struct RepeatSettings {
    std::optional<FieldDescriptor> item;  // the field that holds the number
    std::int32_t count = 1;               // above 1, it goes before the field
};
inline RepeatSettings Repeats;

std::int32_t RepeatCount();

// The same, but a layout's own repeat-count field is offered when nothing has been chosen. 0 for
// F10.
std::int32_t AskRepeatCount();

// Lets the operator choose the field, or a fixed number.
void ChooseRepeatItem();

}  // namespace lettrova
