/*
 * Checks a stored label or form before its rows are built, so that its size and item positions
 * stay within the fixed limits.
 */
#include "print/definitions.h"

#include <algorithm>
#include <bit>

#include "print/printers.h"

namespace lettrova {

namespace {

bool ItemsFit(const Screen& definition, int lines) {
    return !definition.damaged && lines >= 1 &&
           std::ranges::all_of(definition.fields, [lines](const FieldDescriptor& item) {
               return item.row >= 1 && item.row <= lines && item.column >= 1 &&
                      item.column <= MaxRowWidth;
           });
}

}  // namespace

bool LabelFits(const Screen& label) {
    const auto header = std::bit_cast<LabelHeader>(label.window);
    // A width of zero or less fails the gap test, and a line count below 1 fails in ItemsFit. Only
    // the start of the last label across must lie within MaxRowWidth.
    return header.slot <= FixedLengthSlot && header.Lines() <= MaxLabelLines &&
           header.across >= 1 && header.gap < header.Width() &&
           header.leftMargin + (header.across - 1) * header.Width() < MaxRowWidth &&
           ItemsFit(label, header.Lines());
}

bool FormFits(const Screen& form) {
    const auto header = std::bit_cast<FormHeader>(form.window);
    return header.slot <= FixedLengthSlot && header.lines <= MaxFormLines && header.width >= 1 &&
           header.leftMargin + header.width <= MaxRowWidth && ItemsFit(form, header.lines);
}

}  // namespace lettrova
