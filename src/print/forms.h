// Printing the current list's active form.
#pragma once

#include <string>
#include <string_view>

namespace lettrova {

// For the record in RecordBuffer, as many times as its repeat count says.
void PrintUserForm();

// The next number of the form's counter as it is stored; empty when it has none.
std::string FormSequence();
void SetFormSequence(std::string_view number);

}  // namespace lettrova
