/*
 * Turns the list's input fields into one line of columns, and draws the headings and records by
 * it. BuildColumnLayout gathers the fields that are not skipped, starting with FirstShownField,
 * and fits them either to a row of the screen or to a page. The drawing functions take the
 * finished layout, so a change to FirstShownField, ScreenColumnWidth or the skipped fields shows
 * once the layout is built again.
 */
#include "maint/column_layout.h"

#include <algorithm>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_layout.h"
#include "dialogue/key_bar.h"
#include "dialogue/masks.h"
#include "dialogue/window.h"
#include "entry/form.h"
#include "entry/record_screen.h"
#include "platform/codepage.h"
#include "select/selection.h"

namespace lettrova::maint {

namespace {

constexpr int NumberWidth = 10;
// Positions count the characters of the line already used, the rule before the column included: 10
// for the record number and 1 for the rule give the usual start of 11. A column begins at 74 at
// the latest, so the limit of 77 leaves it room for at least three characters.
constexpr int LastValueColumn = 77;
constexpr int FullLineColumn = 75;
constexpr int ContinuationIndent = 15;
constexpr char Rule = Glyph(U'║');

ColumnLayout ShownFields() {
    ColumnLayout columns;
    for (const FieldDescriptor& field : ListLayout.fields) {
        // A Lookup field's width includes its number, which the columns leave out.
        const int number = field.type == FieldType::Lookup ? LookupNumberWidth : 0;
        if (field.IsInput() && !field.skipped) {
            columns.push_back(
                {.field = field,
                 .caption = GetFieldCaption(ListLayout, ListLayout.GetFieldNumber(field)),
                 .width = std::max(field.width - number, 0)});
        }
    }
    // Scrolling puts no upper limit on FirstShownField, so going past the last column comes back
    // to the first here. With no columns it also becomes 1, and the erase below then removes
    // nothing.
    if (FirstShownField < 1 || FirstShownField > std::ssize(columns))
        FirstShownField = 1;
    columns.erase(columns.begin(), columns.begin() + FirstShownField - 1);
    return columns;
}

// From 11 and with a maximum width of 10, wide fields begin at 11, 22, 33, 44, 55 and 66. The next
// position is 77, so six are kept and the rest are erased.
void FitToScreen(ColumnLayout& columns, int position) {
    auto column = columns.begin();
    for (; column != columns.end() && position < FullLineColumn; ++column) {
        column->width = std::min({ScreenColumnWidth, column->width, LastValueColumn - position});
        position += column->width + 1;
    }
    columns.erase(column, columns.end());
}

void FitToPage(ColumnLayout& columns, int position, int pageWidth) {
    for (Column& column : columns) {
        const int printed = column.width + CountMaskLiterals(column.field.mask, column.width);
        // On a page of 80, from 11, three columns of 30 printed characters bring the position to
        // 42, 73 and 104. The third therefore starts a line, and the position becomes 30 + 15 =
        // 45.
        position += printed + 1;
        column.startsLine = position > pageWidth;
        if (column.startsLine)
            position = printed + ContinuationIndent;
        // A column too wide even for a line of its own is cut to what the indentation leaves. The
        // position stays beyond the page width, so the next column starts a line as well.
        if (position > pageWidth)
            column.width = std::max(pageWidth - ContinuationIndent, 1);
    }
}

std::string RecordLineText(const ColumnLayout& columns) {
    std::string text = FormatLongCommas(CurrentRecNo, NumberWidth);
    if (StateOf(RecordBuffer) == RecordState::Free)
        return text + "  Record Has Been Deleted .......";
    for (const Column& column : columns)
        text +=
            Rule + PadRight(GetRecordFieldText(column.field, {.keepWidth = true}), column.width);
    return text;
}

// The tests are given no record, so the one to be drawn must have been read first. Failing the
// selection outranks being hidden, and both change just the foreground, so the background still
// shows the mark.
Attribute LineColours(LineMark mark) {
    if (MonochromeMode)
        return mark == LineMark::Highlighted ? Attribute{Black, LightGrey} : Attribute{};
    Attribute colours = mark == LineMark::Current ? Attribute{Black, Green} : RecordLineColours;
    if (mark == LineMark::Highlighted)
        colours = {colours.Foreground(), Cyan};
    if (SelectionActive && !RecordMeetsCriteria())
        return {DarkGrey, colours.Background()};
    return IsRecordHidden() ? Attribute{LightCyan, colours.Background()} : colours;
}

void DrawLine(int line, Attribute colours, std::string_view text) {
    WriteVideoText({RecordLines.column, RecordLines.row + line}, colours,
                   PadRight(text, RecordLines.width));
}

}  // namespace

ColumnLayout BuildColumnLayout(int startColumn, std::optional<int> pageWidth) {
    ColumnLayout columns = ShownFields();
    if (pageWidth)
        FitToPage(columns, startColumn, *pageWidth);
    else
        FitToScreen(columns, startColumn);
    for (Column& column : columns)
        column.caption = PadRight(column.caption, column.width, '_');
    return columns;
}

WindowRecord RecordLinesWindow(std::string_view title, std::string_view helpContext) {
    return DefineWindow({.title = title,
                         .x1 = RecordLines.column,
                         .x2 = RecordLines.column + RecordLines.width - 1,
                         .y1 = RecordLines.row - 2,
                         .y2 = RecordLines.row + RecordLines.height - 1,
                         .frame = ListLayout.window.frameColours,
                         .text = RecordLineColours,
                         .name = helpContext});
}

void DrawColumnHeadings(const ColumnLayout& columns) {
    std::string text = PadLeft("Rec No", NumberWidth);
    for (const Column& column : columns)
        text += Rule + column.caption;
    // Line -1 is row 3, above the first record line on row 4 and inside the window that begins on
    // row 2.
    DrawLine(-1, {Black, LightGrey}, text);
}

void DrawRecordLine(const ColumnLayout& columns, int line, RecordNumber number, LineMark mark) {
    if (number == 0)
        return DrawLine(line, MonochromeMode ? Attribute{} : RecordLineColours, {});
    // RecordLineText prints CurrentRecNo, so it must name the drawn record while the line is
    // built; the guard puts the old number back. RecordBuffer is not put back and keeps the record
    // drawn.
    const ScopedValue current(CurrentRecNo);
    ReadListRecord(number);
    DrawLine(line, LineColours(mark), RecordLineText(columns));
}

void ScrollColumns(Direction direction) {
    FirstShownField = std::max(FirstShownField + (direction == Direction::Forward ? 1 : -1), 1);
}

void AskScreenColumnWidth() {
    // Asks again after 0 or 78 to 99, and leaves the width alone when the prompt gives no answer.
    while (const auto answer = PromptText({.prompt = "Enter Maximum Field Width (1-77) ",
                                           .width = 2,
                                           .defaultText = LongToText(ScreenColumnWidth),
                                           .fieldClass = FieldClass::Digits,
                                           .helpName = "MAXWIDTH"})) {
        if (const int width = ParseNumber(*answer); width >= 1 && width <= LastValueColumn) {
            ScreenColumnWidth = width;
            return;
        }
        ErrorBeep();
    }
}

void ChooseShownFields() {
    const ScopedKeyBar keyBar;
    const ScopedWindow window(ListLayout.window);
    PaintScreen(ListLayout);
    SelectFieldsToSkip();
}

}  // namespace lettrova::maint
