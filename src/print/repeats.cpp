/*
 * Settles how often the current record is repeated, from the shared Repeats settings. A fixed
 * count above 1 wins, then the number in the chosen field; AskRepeatCount also falls back on the
 * layout's own repeat-count field, with the operator's consent. ChooseRepeatItem sets Repeats, by
 * a pick on the list's layout or through AskFixedCount.
 */
#include "print/repeats.h"

#include <algorithm>
#include <vector>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_layout.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/window.h"
#include "entry/form.h"
#include "texts/print.h"

namespace lettrova {

namespace {

// Zero or a negative number counts as 1, so a record is never dropped by its field.
std::int32_t CountIn(const FieldDescriptor& field) {
    return std::max(ParseNumber(SliceText(GetRecordFieldText(field), 1, 30)), 1);
}

void AskFixedCount() {
    // Leaving the prompt keeps the old count; an answer of 0 becomes 1, which lets a chosen field
    // decide again.
    if (const std::optional<std::string> answer =
            PromptText({.prompt = "Repeat Item How Many Times? ",
                        .width = 6,
                        .fieldClass = FieldClass::Digits,
                        .helpName = "REPEATS"}))
        Repeats.count = std::max(ParseNumber(*answer), 1);
}

bool CanHoldCount(const FieldDescriptor& field) {
    return field.IsInput() &&
           (field.type == FieldType::Numeric || field.type == FieldType::RepeatCount ||
            field.type == FieldType::Calculated);
}

// The fields that can be chosen are hatched, and the one that is chosen is named so.
void ShowCandidates(const Screen& layout, FieldNumber current) {
    // Each field is a copy, so the marks do not reach the layout. Fields are matched by offset, as
    // Repeats.item is a copy too.
    for (FieldDescriptor field : layout.fields) {
        if (!CanHoldCount(field))
            continue;
        const bool chosen = Repeats.item && Repeats.item->offset == field.offset;
        field.text = std::string(field.width, chosen ? 'R' : '#');
        field.repeat = false;
        field.colours = {Yellow, field.offset == layout.GetField(current).offset ? Black : Green};
        ShowField(field);
    }
}

}  // namespace

std::int32_t RepeatCount() {
    return Repeats.count > 1 || !Repeats.item ? Repeats.count : CountIn(*Repeats.item);
}

std::int32_t AskRepeatCount() {
    const std::optional<FieldNumber> own = ListLayout.FindField(FieldType::RepeatCount);
    if (Repeats.item || Repeats.count > 1 || !own)
        return RepeatCount();
    const std::int32_t count = CountIn(ListLayout.GetField(*own));
    if (count == 1)
        return 1;

    const std::optional<bool> answer = PromptYesNo("Use Repeats? (Y or N) ", "REPEATS");
    // Leaving the prompt gives 0 while No gives 1, so a caller can tell a cancel from a single
    // copy.
    if (!answer)
        return 0;
    return *answer ? count : 1;
}

void ChooseRepeatItem() {
    // A copy, because the skipped flags set below must not stay in ListLayout.
    Screen layout = ListLayout;
    if (std::ranges::none_of(layout.fields, CanHoldCount))
        return AskFixedCount();
    for (FieldDescriptor& field : layout.fields)
        field.skipped = !CanHoldCount(field);

    const ScopedKeyBar keys;
    SwitchKeyBar(Menu::RepeatItem);
    const ScopedWindow window(layout.window);
    PaintScreen(layout);
    for (FieldNumber current = FirstInputField(layout);;) {
        ShowCandidates(layout, current);
        switch (const Key key = WaitForKey()) {
            case Key::Enter:
            case Key::F2: Repeats.item = layout.GetField(current); return;
            case Key::F7: return AskFixedCount();
            case Key::F10: return;
            // The loop goes on after this, so F10 then leaves with no field chosen.
            case Key::F9: Repeats.item.reset(); break;
            case Key::F1: ShowHelp(); break;
            case Key::CtrlPgUp:
            case Key::CtrlPgDn: break;
            default: current = NextFieldByKey(key, layout, current);
        }
    }
}

}  // namespace lettrova
