/*
 * Places the values of a form's items in its rows, and then turns each composed row into what goes
 * out. ComposeForm works in item order, since the place of an item can depend on the text already
 * in its row and on the item before it. FinishFormRow runs afterwards and takes out or converts
 * the control characters that composition left in the row.
 */
#include <algorithm>

#include "console/text.h"
#include "platform/codepage.h"
#include "print/composition.h"

namespace lettrova {

namespace {

// No blank stands before the first kind of character, or after the second.
constexpr std::string_view Closing = "\t\x14!\"%)+,-./:;>?\\]}";
constexpr std::string_view Opening = "\t\x14#$(+-/<[\\{";

// What a publishing program takes as a line break inside a paragraph.
constexpr std::string_view SoftLineBreak = "\x8D\x8A";

bool IsLiteral(const FieldDescriptor& item, char only) {
    return item.kind == FieldKind::Prompt && item.text == std::string{only};
}

// In tagged text, items that stand apart are separated by a tab.
bool NeedsTab(const FieldDescriptor& previous, const FieldDescriptor& item) {
    const bool steered = previous.text.view().starts_with(Steering::Barrier) ||
                         previous.text.view().starts_with(Steering::Squeeze) ||
                         IsLiteral(item, Steering::Barrier);
    // At least two columns must lie between the items: after an item in columns 1 to 10, one in
    // column 12 gets no tab, one in column 13 does.
    const bool apart = previous.column + previous.width + CutOf(previous) + 1 < item.column;
    const bool bothLiterals = previous.kind == FieldKind::Prompt && item.kind == FieldKind::Prompt;
    return apart && !steered && !bothLiterals;
}

int Squeezed(Rows& rows, const FieldDescriptor& previous, const FieldDescriptor& item, char initial,
             const FormPlace& place) {
    const auto at = [&](int column) { return rows.At(item.row, column); };
    const int first = place.base + 1;
    const bool closing = Contains(Closing, initial);
    int column = place.base + item.column;
    // In plain text an item moves left only after a Squeeze literal or when it begins with closing
    // punctuation.
    if (!place.taggedText && !IsLiteral(previous, Steering::Squeeze) && !closing)
        return column;

    // Goes back to just after the last text, but not beyond the form's first column. Then one
    // blank is left, or a tab put in, and closing punctuation gets neither.
    while (at(column - 1) == ' ' && column > first)
        --column;
    if (place.taggedText && NeedsTab(previous, item))
        rows.Put(item.row, column++, "\t");
    else if (!closing && column > first)
        ++column;
    // After "(" in column 10 the item was moved to column 12; this takes it back to 11.
    const bool blankAfterOpening =
        column > first && Contains(Opening, at(column - 2)) && at(column - 1) == ' ';
    return blankAfterOpening ? column - 1 : column;
}

bool IsTagWithoutText(std::string_view row) {
    return row.starts_with('@') && row.ends_with('=');
}

// A double rule counts as content.
bool IsFrameOnly(std::string_view row) {
    // An empty row passes too.
    return std::ranges::all_of(row, [](Byte c) {
        const bool graphic = c >= Byte(Glyph(U'Ç')) && c <= Byte(Glyph(U'┌'));
        return Contains(" +|\x7F", static_cast<char>(c)) || (graphic && c != Byte(Glyph(U'═')));
    });
}

}  // namespace

void ComposeForm(Rows& rows, std::span<const FieldDescriptor> items,
                 std::span<const std::string> values, const FormPlace& place) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const FieldDescriptor& item = items[i];
        std::string value = values[i];
        if (value.empty())
            continue;
        // Only the copy changes, so NeedsTab still finds the Barrier in the item's own text.
        if (item.kind == FieldKind::Prompt)
            std::ranges::replace(value, Steering::Barrier, place.taggedText ? '\t' : ' ');

        int column = place.base + item.column;
        // Text that reaches up to the item's column leaves it where it is. For the first item, the
        // last one counts as the one before.
        if (item.column > 1 && rows.At(item.row, column - 1) == ' ')
            column = Squeezed(rows, items[(i + items.size() - 1) % items.size()], item,
                              value.front(), place);
        // Cut at the form's right edge: with base 0 and width 80, column 75 has room for 6
        // characters.
        rows.Put(item.row, column, SliceText(value, 1, place.base + place.width - column + 1));
    }
}

FormRow FinishFormRow(std::string row, bool toDisk, bool taggedText) {
    FormRow finished;
    finished.keepsLine = std::erase(row, static_cast<char>(ItemCode::KeepLine)) > 0;
    for (char c : TrimChar(row, TextEnd::Trailing, ' ')) {
        // A soft break becomes two bytes in a file and disappears on a printer.
        if (c != static_cast<char>(ItemCode::SoftBreak))
            finished.text += c;
        else if (toDisk)
            finished.text += SoftLineBreak;
    }

    std::string& text = finished.text;
    if (taggedText && IsTagWithoutText(text))
        text.clear();
    if (text.ends_with(static_cast<char>(ItemCode::DropEmptyLine))) {
        TrimTrailingBlanks(text);
        finished.dropped = IsFrameOnly(text) || (taggedText && IsTagWithoutText(text));
    }
    finished.dropped |= text == SoftLineBreak;
    // The soft break is itself the line's end, so no second one is added.
    finished.withLineEnd = !text.ends_with(SoftLineBreak);
    if (taggedText && text == "\r\n")
        text.clear();
    return finished;
}

}  // namespace lettrova
