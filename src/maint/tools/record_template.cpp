/*
 * Lets the operator fill in field values on an empty copy of the list's layout, and stamps them
 * into records. Each edit of a field marks or unmarks it in a RecordTemplate, which keeps the
 * value as the record stores it and not as it was typed. Stamping then only lays those bytes over
 * RecordBuffer and writes it, so the caller must first have made the wanted record current.
 */
#include "maint/tools/record_template.h"

#include <algorithm>

#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_layout.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "texts/common.h"
#include "texts/tools.h"

namespace lettrova::maint {

namespace {

constexpr char KeepCharacter = '*';

// The layout with empty fields, of which those that take no value are passed over.
Screen EmptyForm(const TemplateScreen& look) {
    Screen form = ListLayout;
    form.window.title = look.title;
    form.window.name = look.helpContext;
    for (FieldDescriptor& field : form.fields) {
        if (!field.IsInput())
            continue;
        field.skipped = !TakesTemplateValue(field, look.matchCodesToo);
        field.text = "";
        field.repeat = field.marksHidden = false;
    }
    return form;
}

Key EditTemplateField(Screen& form, FieldNumber number, const TemplateScreen& look,
                      RecordTemplate& values) {
    FieldDescriptor& field = form.GetField(number);
    // The field takes its stored width for the edit and gets the layout's back on return.
    const ScopedValue width(field.width, static_cast<Byte>(field.StoredWidth()));
    // Asked before the edit can change the text. A field marked for blanking stays marked when it
    // is merely passed through again; to unmark it, the operator types something, leaves the
    // field, and later clears it.
    const bool wasToBeBlanked = values.Has(number) && WithoutOuterBlanks(field.text).empty();

    field.colours = look.editing;
    const Key key = EditField(field);
    if (key == Key::F3 || wasToBeBlanked || !WithoutOuterBlanks(field.text).empty())
        values.Set(number, field, field.text);
    else
        values.Unset(number);

    field.colours = {White, values.Has(number) ? look.marked : Cyan};
    ShowField(field);
    return key;
}

}  // namespace

void RecordTemplate::Set(FieldNumber number, const FieldDescriptor& field, std::string_view text) {
    Record image;
    // Goes through a scratch record to get the stored bytes, which are copied out because the
    // image ends with this call.
    PutRecordFieldText(field, text, image);
    values_[number] = {field.offset, std::string(StoredFieldText(field, image))};
}

bool RecordTemplate::Touches(const IndexParts& index) const {
    return std::ranges::any_of(index, [this](const IndexPartDef& part) { return Has(part.field); });
}

void RecordTemplate::ApplyTo(Record& record) const {
    for (const auto& [number, value] : values_) {
        const Bytes bytes = record.Slice(value.offset, Length(value.stored));
        // "12*4" laid over "9876" gives "1274".
        std::ranges::transform(value.stored, bytes, bytes.begin(), [](char given, char old) {
            return given == KeepCharacter ? old : given;
        });
    }
}

void StampCurrentRecord(const RecordTemplate& values) {
    values.ApplyTo(RecordBuffer);
    // Stamped first, so that the stamp is part of what is written.
    StampRecord(LastAction::Changed);
    WriteChangedRecord(CurrentRecNo);
}

// A circular calculated field can be filled in; the other calculated ones cannot.
bool TakesTemplateValue(const FieldDescriptor& field, bool matchCodesToo) {
    return field.IsInput() && (field.type != FieldType::Calculated || field.circular) &&
           (field.type != FieldType::MatchCode || matchCodesToo);
}

RecordTemplate EnterTemplate(const TemplateScreen& look) {
    Screen form = EmptyForm(look);
    const ScopedKeyBar keyBar;
    const ScopedWindow window(form.window);
    PaintScreen(form);

    RecordTemplate values;
    // Without an input field the loop is not entered and the template comes back empty. An F10
    // that is not confirmed, or a key that shifts values, leads back to the same field.
    for (FieldNumber number = FirstInputField(form); form.GetField(number).IsInput();) {
        HelpContext = look.helpContext;
        SwitchKeyBar(Menu::Template);
        const Key key = EditTemplateField(form, number, look, values);
        if (key == Key::F2)
            return values;
        if (key == Key::F10 && AskYesNo(Message::AbandonChanges))
            break;
        if (key != Key::F10 && !ShiftsValues(key))
            number = NextFieldByKey(key, form, number);
    }
    return {};
}

}  // namespace lettrova::maint
