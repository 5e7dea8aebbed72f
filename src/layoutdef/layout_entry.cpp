/*
 * Takes a layout from the painter to the store. LayoutEntryScreen settles the date stamp, lets
 * PaintAndBuildFields turn the drawing into fields, and then makes the result ListLayout. Match
 * codes, indexes and formulas are worked out from there, and the name is asked for last. A single
 * save at the end stores all that belongs to the layout.
 */
#include "layoutdef/layout_entry.h"

#include <string>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/record.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "entry/form.h"
#include "fields/formulas.h"
#include "fields/layout_change.h"
#include "fields/match_code_editor.h"
#include "layoutdef/directory.h"
#include "layoutdef/formulas_screen.h"
#include "layoutdef/index_definition.h"
#include "layoutdef/painter.h"
#include "texts/common.h"
#include "texts/layoutdef.h"

namespace lettrova::layoutdef {

namespace {

std::optional<bool> AskDateStamp(bool offered) {
    return PromptYesNo("Include Date/Time Stamp in Layout", "DATE STAMP", offered);
}

// A drawing that cannot be used goes back to the painter, so that the work on it is not lost.
bool PaintAndBuildFields(Screen& layout, const DbfFile* dbf) {
    // Depends on the stamp, so dateStamped has to be settled before this is called.
    const int prefixLength = PrefixLength(layout.window.dateStamped);
    Canvas canvas{{layout.window.Width(), layout.window.Height(), prefixLength}, dbf};
    LayFieldsIntoGrid(layout.fields, canvas.grid);

    // The canvas outlives each pass, so a refused drawing comes back as it was left.
    while (RunPainter(canvas)) {
        layout.fields = BuildFieldRing(canvas.grid);
        layout.window.recordLength = static_cast<std::int16_t>(canvas.RecordLength());
        if (layout.fields.empty()) {
            // Yes gives the layout up; any other answer returns to the painter.
            if (AskYesNo(Message::LayoutHasNoFields))
                return false;
        } else if (dbf == nullptr && !LayoutSuitsRecords(layout.window)) {
            // The list's length is shown in the message, or "unknown" when it is 0 or less.
            const int length = CurrentList.recordLength;
            ShowMessage(Message::DrawingWouldGarble, length > 0 ? LongToText(length) : "unknown");
        } else if (KeepsFieldPlaces(layout) || AskYesNo(Message::FieldsHaveMoved)) {
            // Reached when the fields keep their places or the operator accepts that they have
            // moved. A refusal leads back to the painter.
            return true;
        }
    }
    return false;
}

std::string AskLayoutName() {
    std::string name;
    // Asks again until the name holds more than blanks, so a stored layout has a title.
    while (WithoutOuterBlanks(name).empty()) {
        name = PromptTextAnyKey({.prompt = "Enter a Name for New Layout: ",
                                 .width = NameWidth,
                                 .helpName = "LAYOUT NAME"});
    }
    return name;
}

}  // namespace

// An empty drawing area of 78 columns by 22 rows. The date stamp set here is only the answer first
// offered to the operator.
Screen BlankLayout() {
    Screen layout{DefineWindow({.title = "LAYOUT ENTRY SCREEN",
                                .x1 = 2,
                                .x2 = 79,
                                .y1 = 2,
                                .y2 = 23,
                                .frame = {Blue, Cyan},
                                .text = {White, Blue}}),
                  {}};
    layout.window.dateStamped = true;
    return layout;
}

std::optional<int> LayoutEntryScreen(const Screen& start, const DbfFile* dbf) {
    Screen layout = start;
    const ScopedWindow open(layout.window);
    // A dBase list gets no stamp and is not asked about one.
    const std::optional<bool> dateStamped =
        dbf != nullptr ? false : AskDateStamp(layout.window.dateStamped);
    if (!dateStamped)
        return std::nullopt;
    layout.window.dateStamped = *dateStamped;
    layout.window.forDbase = dbf != nullptr;
    if (!PaintAndBuildFields(layout, dbf))
        return std::nullopt;

    // A start that was loaded from the store brings its own record numbers. Both are reset, so
    // that the copy does not pass for the stored layout.
    layout.window.ownRecord = NewScreen;
    layout.window.firstFieldRecord = NewScreen;
    layout.window.hasFormulas = layout.FindField(FieldType::Calculated).has_value();
    layout.window.lastVariable = LastVariableLetter(layout);
    // Up to here only the local copy was changed, which is why abandoning the drawing leaves
    // ListLayout alone.
    ListLayout = layout;

    // The editor leaves the saving to SaveScreen below.
    if (ListLayout.FindField(FieldType::MatchCode))
        SelectMatchCodeField(LayoutSaving::ByCaller);
    if (dbf == nullptr)
        DefineIndexes();
    if (ListLayout.window.hasFormulas)
        FormulasScreen(ListLayout);
    ListLayout.window.title = AskLayoutName();
    return SaveScreen(ListLayout, NewScreen, LayoutFiles);
}

}  // namespace lettrova::layoutdef
