// Printing the current list's active label.
//
// Labels collect in a row until as many stand side by side as the definition says; the rest is
// printed when the list is closed.
#pragma once

#include <string>
#include <string_view>

namespace lettrova {

void BeginLabelPrinting();
void EndLabelPrinting();

// For the record in RecordBuffer.
void PrintLabel();

// The next number of the label's counter as it is stored; empty when it has none.
std::string LabelSequence();
void SetLabelSequence(std::string_view number);

// Prints the labels that are waiting, if any.
void PrintLabelRow();

}  // namespace lettrova
