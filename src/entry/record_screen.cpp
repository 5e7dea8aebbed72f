#include "entry/record_screen.h"

#include <algorithm>
#include <utility>

#include "console/dates.h"
#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/lookup_table.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/masks.h"
#include "dialogue/window.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "platform/codepage.h"
#include "texts/entry.h"

namespace lettrova {

namespace {

constexpr Area StatusLine{2, 2, 78, 1};
constexpr int NumberWidth = 8;

void ShowStatus(int column, Attribute colours, std::string_view text) {
    WriteVideoText({column, StatusLine.row}, colours, text);
}

void ShowStatusLine(RecordNumber number) {
    ShowStatus(StatusLine.column, {LightCyan, Black},
               PadRight(BlankString(NumberWidth) + " of ", StatusLine.width));
    ShowRecordNumber(number);
    ShowStatus(14, {Yellow, Black}, RightAligned(ListFile.LastRecord(), NumberWidth));
    if (const RecordNumber free = ListFile.FreeRecordCount(); free > 0)
        ShowStatus(22, {Cyan, Black}, Concat(' ', free, " Del"));

    if (ListLayout.window.dateStamped) {
        const auto text = [](PackedDate date) {
            return date.IsSet() ? PackedDateText(date) : TodayText();
        };
        ShowStatus(33, {Yellow, Black},
                   Concat("Add:", text(RecordBuffer.Prefix().added),
                          " Mod:", text(RecordBuffer.Prefix().changed)));
    }

    const auto indicator = [](int column, std::string_view name, bool on) {
        ShowStatus(column, on ? Attribute{White, Red} : Attribute{Black, Green}, name);
    };
    indicator(58, IsZipEngineAvailable() ? "Zip4" : "City", CurrentList.checkZipAtEntry);
    indicator(63, "Vrfy", CurrentList.skipCityCheck);
    indicator(68, "Glly", GalleyOn);
    indicator(73, "Hid", IncludeHiddenRecords);
    indicator(77, "Sel", SelectionActive);
}

void ClearEnterableSkipMarks() {
    for (FieldDescriptor& field : ListLayout.fields)
        field.skipped = field.skipped && field.IsInput() && IsGeneratedField(field);
}

void CoverField(const FieldDescriptor& field, char fill, Attribute colours) {
    const int width = field.type == FieldType::Lookup
                          ? LookupNumberWidth
                          : field.width + CountMaskLiterals(field.mask, field.width);
    FillField(field, width, colours, fill);
}

void ShowSkipMark(const FieldDescriptor& field) {
    CoverField(field, Glyph(U'█'),
               field.skipped ? Attribute{Yellow, Black} : Attribute{Cyan, Cyan});
}

// Goes on past generated fields, whose marks are not the operator's to change.
FieldNumber PastGeneratedFields(FieldNumber number, Direction direction) {
    for (int steps = ListLayout.FieldCount();
         steps > 0 && IsGeneratedField(ListLayout.GetField(number)); --steps)
        number = NextInputField(ListLayout, number, direction, SkippedFields::Include);
    return number;
}

// Gives the field to go on with.
FieldNumber ApplySkipKey(Key key, FieldNumber number) {
    FieldDescriptor& field = ListLayout.GetField(number);
    if (key == Key::F1) {
        ShowHelp();
    } else if (key == Key::Enter || key == Key::F3) {
        field.skipped = !field.skipped && !IsOnlyEnterableField(field);
    } else if (key == Key::F9) {
        ClearEnterableSkipMarks();
        for (const FieldDescriptor& other : ListLayout.fields) {
            if (other.IsInput() && !IsGeneratedField(other))
                ShowSkipMark(other);
        }
    }
    ShowSkipMark(field);

    if (key == Key::F1 || ShiftsValues(key))
        return number;
    const bool backward = key == Key::Up || key == Key::Left || key == Key::PgUp || key == Key::End;
    return PastGeneratedFields(NextFieldByKey(key, ListLayout, number, SkippedFields::Include),
                               backward ? Direction::Backward : Direction::Forward);
}

}  // namespace

void ShowListLine() {
    WriteVideoText({1, StatusRow}, {Black, LightGrey}, PadRight("List:", ScreenColumns));
    WriteVideoText({6, StatusRow}, {Blue, LightGrey}, Concat(CurrentList.description, ' '));
    WriteVideoText({37, StatusRow}, {Black, LightGrey}, TodayText());
    ForgetShownClock();
    UpdateClock();  // before a prompt or a shadow saves the place, and later puts it back empty
}

void ShowRecordNumber(RecordNumber number) {
    ShowStatus(StatusLine.column, {Yellow, Black}, RightAligned(number, NumberWidth));
}

void ShowRecord(ShownRecord which) {
    const bool previous = which == ShownRecord::Previous;
    ShowStatusLine(previous ? PreviousRecNo : CurrentRecNo);

    for (FieldDescriptor field : ListLayout.fields) {
        if (!field.IsInput())
            continue;
        field.colours = {Black, previous || field.skipped ? Magenta : Cyan};
        if (MonochromeMode)
            field.colours = {White, Black};
        field.marksHidden = true;
        field.text = field.type == FieldType::Lookup && !previous
                         ? ReadLookupText(field)
                         : GetRecordFieldText(field, {.rawLookup = true});
        ShowField(field);
    }
}

bool IsGeneratedField(const FieldDescriptor& field) {
    return field.type == FieldType::Calculated || field.type == FieldType::MatchCode;
}

bool IsOnlyEnterableField(const FieldDescriptor& field) {
    return std::ranges::none_of(ListLayout.fields, [&field](const FieldDescriptor& other) {
        return other.IsInput() && !other.skipped && other.offset != field.offset;
    });
}

void ClearSkipMarks() {
    ClearEnterableSkipMarks();
    ShowRecord();
}

void SelectFieldsToSkip() {
    const ScopedVideoArea statusLine(StatusLine);
    const ScopedKeyBar keys;
    HelpContext = "SKIP FIELDS";
    const ScopedValue record(RecordBuffer, Record{});
    SwitchKeyBar(Menu::SkipFields);
    SetVideoColours({15, PromptRow, 10, 1}, {Black, LightGrey});
    SetCursorShape(CursorShape::Hidden);
    ShowRecord();
    ShowStatus(StatusLine.column, Attribute{Yellow, Blue}.Blinking(),
               CentreText("SELECT FIELDS TO SKIP", StatusLine.width));

    FieldNumber number = PastGeneratedFields(FirstInputField(ListLayout, SkippedFields::Include),
                                             Direction::Forward);
    do {
        const FieldDescriptor& field = ListLayout.GetField(number);
        CoverField(field, field.skipped ? Glyph(U'░') : ' ',
                   {field.skipped ? Yellow : Black, Black});
        EditEndKey = WaitForKey();
        number = ApplySkipKey(EditEndKey, number);
    } while (EditEndKey != Key::F2 && EditEndKey != Key::F10);
}

}  // namespace lettrova
