/*
 * Shows the index grid as a small window with a row for each index and lets the operator place one
 * field at a time in it. KeepClearOf has to come first, since it sets the top row from which the
 * other methods work out their screen positions. LayField then moves a coloured bar from key to
 * key and writes to the grid only on Enter or F5. The grid belongs to the caller, so what is laid
 * here remains there after the window has closed.
 */
#include "layoutdef/index_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_layout.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "platform/codepage.h"
#include "texts/indexes.h"

namespace lettrova::layoutdef {

namespace {

constexpr int LabelColumn = 10;
constexpr int KeyColumn = 28;
constexpr int UpperTop = 5;
constexpr int LowerTop = 15;
constexpr int FirstRowNeedingUpper = 13;
// The text written by DrawBar: " Length=" takes 8 columns and the number 2.
constexpr int LengthTextWidth = 10;

constexpr Attribute FrameColours{Black, LightGrey};
constexpr Attribute FreeColours{Blue, Black};
constexpr Attribute RulerColours{Blue, LightGrey};
constexpr Attribute TextPartColours{Cyan, Blue};
constexpr Attribute SoundsLikePartColours{Black, Green};

constexpr std::array<std::string_view, MaxIndexes> Labels = {
    " First Index_____>", " Second Index____>", " Third Index_____>"};

// Moves or sizes the span, which stays within the grid.
void AdjustSpan(KeySpan& span, Key key, int maxWidth) {
    // Taken before the key is served, because Right and Ins both push the end of the span one
    // column further.
    const bool roomOnRight = span.Last() < MaxKeyLength;
    switch (key) {
        case Key::Left:
        case Key::Backspace: span.position = std::max(span.position - 1, 1); break;
        case Key::Right: span.position += roomOnRight ? 1 : 0; break;
        case Key::Up: span.row = std::max(span.row - 1, 1); break;
        case Key::Down: span.row = std::min(span.row + 1, MaxIndexes); break;
        // Widens at the right end while the start stays put, and no further than the field itself
        // is wide.
        case Key::Ins: span.width += roomOnRight && span.width < maxWidth ? 1 : 0; break;
        case Key::Del: span.width = std::max(span.width - 1, 1); break;
        default: break;
    }
}

}  // namespace

// From screen row 13 on the window stands at row 5, above the row to be seen; for row 12 or less
// it stands at row 15, below it.
void IndexWindow::KeepClearOf(int row) {
    const int top = row >= FirstRowNeedingUpper ? UpperTop : LowerTop;
    if (IsWindowOpen(id_) && top == top_)
        return;
    // The old window is closed before id_ takes the new one, as its number would otherwise be
    // lost.
    Hide();
    top_ = top;
    id_ = OpenWindow(DefineWindow({.x1 = LabelColumn,
                                   .x2 = KeyColumn + MaxKeyLength - 1,
                                   .y1 = top_,
                                   .y2 = top_ + MaxIndexes - 1,
                                   .style = FrameStyle::Single,
                                   .frame = FrameColours,
                                   .text = FreeColours,
                                   .name = "SELECT INDEX"}));
    DrawFurniture();
    DrawKeys();
}

bool IndexWindow::LayField(FieldNumber field) {
    // A field wider than a whole key can give only its first MaxKeyLength columns, and one of
    // width 0 still gets a bar of one column.
    const int maxWidth = std::clamp(ListLayout.GetField(field).StoredWidth(), 1, MaxKeyLength);
    KeySpan span = grid_.ProposePlace(maxWidth);
    bool soundsLike = false;

    SwitchKeyBar(Menu::SelectIndexFields, {{ChoiceCode::F2, ""}, {ChoiceCode::F9, ""}});
    const ScopedValue context(HelpContext, "MOVE INDEX");
    Key key = Key::None;
    while (key != Key::Enter && key != Key::F5 && key != Key::F10) {
        DrawBar(span, soundsLike);
        switch (key = WaitForKey()) {
            case Key::Enter: grid_.Lay(span, {field, soundsLike}); break;
            case Key::F1: ShowHelp(); break;
            case Key::F4: soundsLike = !soundsLike; break;
            // Clearing a row also ends the loop. The field is then not laid and the result is
            // false, as for F10.
            case Key::F5: grid_.ClearRow(span.row); break;
            default: AdjustSpan(span, key, maxWidth); break;
        }
        // Repaints the rows from the grid, which also wipes the bar from its old place before the
        // next pass draws it at the new one.
        DrawKeys();
    }
    // Puts the frame line back where the length was shown.
    WriteVideoText(LengthPosition(), FrameColours, std::string(LengthTextWidth, Glyph(U'─')));
    return key == Key::Enter;
}

void IndexWindow::ClearAll() {
    // Assigns through the reference, so the caller's grid is emptied too.
    grid_ = {};
    DrawKeys();
}

Area IndexWindow::PlaceOf(KeySpan span) const {
    // Spans count from 1: position 5 in row 2 lies at column 32, one row below top_.
    return {KeyColumn + span.position - 1, top_ + span.row - 1, span.width, 1};
}

Point IndexWindow::LengthPosition() const {
    return {LabelColumn, top_ + MaxIndexes};
}

void IndexWindow::DrawFurniture() const {
    for (int row = 0; row < MaxIndexes; ++row)
        WriteVideoText({LabelColumn, top_ + row}, FrameColours, Labels[row]);
    WriteVideoText({KeyColumn, top_ - 1}, RulerColours, "----+----+----+----+----+----+");
    WriteVideoText({KeyColumn, top_ + MaxIndexes}, RulerColours, "----5----10---15---20---25---+");
}

void IndexWindow::DrawKeys() const {
    for (int row = 1; row <= MaxIndexes; ++row) {
        // Blanked first, so that nothing stays behind from a run that has gone or become shorter.
        WriteVideoText({KeyColumn, top_ + row - 1}, FreeColours, BlankString(MaxKeyLength));
        for (const auto& [span, source] : grid_.Runs(row)) {
            const Area place = PlaceOf(span);
            WriteVideoText({place.column, place.row},
                           source.soundsLike ? SoundsLikePartColours : TextPartColours,
                           GetLayoutFieldCaption(source.field, span.width));
        }
    }
}

void IndexWindow::DrawBar(KeySpan span, bool soundsLike) const {
    const Colour bar = soundsLike ? Green : Magenta;
    // Changes colours only, so the keys already laid can still be read under the bar.
    SetVideoColours(PlaceOf(span), {Blue, MonochromeMode ? LightGrey : bar});
    WriteVideoText(LengthPosition(), FrameColours, Concat(" Length=", IntToText(span.width, 2)));
}

}  // namespace lettrova::layoutdef
