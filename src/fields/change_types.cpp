/*
 * Runs a loop over the input fields of a layout copy, in which one key both serves the current
 * field and decides where to go next. Each round marks the field, opens an information window
 * beside it and waits on the key bar, then repaints the layout and moves. Types and masks are
 * changed in the copy that LayoutEdit holds, and saving goes through the same object. The loop
 * ends after a successful save, or on F10 once there is nothing to lose or the operator agrees to
 * lose it.
 */
#include "fields/change_types.h"

#include <utility>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_layout.h"
#include "dialogue/key_bar.h"
#include "dialogue/masks.h"
#include "dialogue/message.h"
#include "entry/form.h"
#include "fields/field_pickers.h"
#include "fields/layout_edit.h"
#include "fields/type_rules.h"
#include "platform/codepage.h"
#include "texts/common.h"
#include "texts/fields.h"

namespace lettrova {

namespace {

// The window keeps to the half of the screen that the field is not in.
WindowDefinition InfoWindow(int fieldRow) {
    constexpr int MiddleRow = 13;
    // A field on row 12 puts the window on rows 15 to 18, one on row 13 puts it on rows 5 to 8.
    const int top = fieldRow < MiddleRow ? 15 : 5;
    return {.title = "Field Values",
            .x1 = 5,
            .x2 = 45,
            .y1 = top,
            .y2 = top + 3,
            .frame = {Black, LightGrey},
            .text = {Yellow, Blue},
            .name = "LAYOUT TYPES"};
}

class TypeChanger {
public:
    void Run() {
        PaintScreen(layout_);
        current_ = NextInputField(layout_, 1, Direction::Forward, SkippedFields::Include);
        while (!done_) {
            // The lambda's scope ends the marking before the layout is repainted and current_
            // moves on.
            const Key key = [&] {
                // The width is taken before, since a mask may go.
                const MarkedField marked(Current(), DisplayWidth(Current()),
                                         {Attribute{Green, Black}.Blinking(), Glyph(U'░')},
                                         {layout_.window.textColours, ' '});
                return AskAndServe();
            }();
            PaintScreen(layout_);
            current_ = NextFieldByKey(key, layout_, current_, SkippedFields::Include);
        }
    }

private:
    FieldDescriptor& Current() { return layout_.GetField(current_); }

    // Gives the key that made the choice.
    Key AskAndServe() {
        const ScopedWindow info(InfoWindow(FieldArea(Current()).row));
        ShowFieldTypeInfo();
        const ChoiceCode choice = RunKeyBar(Menu::ChangeFieldTypes, ChoiceCode::F3);
        // Taken before the choice is served, since the pickers and questions below read keys of
        // their own.
        const Key key = KeyReader.lastKey;
        switch (choice) {
            case ChoiceCode::F2: Save(); break;
            case ChoiceCode::F3: ChangeType(); break;
            case ChoiceCode::F4: ChangeMask(); break;
            case ChoiceCode::F10:
                // Without changes the question is not asked. A no leaves done_ false, and the loop
                // goes on.
                done_ = !changed_ || AskYesNo(Message::ConfirmCancel, "and lose changes");
                break;
            default: break;
        }
        return key;
    }

    void ShowFieldTypeInfo() {
        const FieldDescriptor& field = Current();
        // A type without a name gets no line, and the lines below move up.
        if (const std::string name = FieldTypeName(field.type, typeNames_); !name.empty())
            WriteLine("Field Type   : " + name);
        WriteLine(Concat("Field Length : ", field.width));
        WriteText("Field Mask   : ");
        WriteVideoText(Cursor.position, {Yellow, Cyan},
                       field.mask == NoMask ? "        NONE        " : MaskText(field.mask));
        WriteLine();
        WriteText("Field Depth  : " + RightAligned(current_, 3));
    }

    void ChangeType() {
        if (!TakesMask(Current().type)) {
            ShowMessage(Message::ChangeRefused,
                        "You may not change LookUp or Calculated Data types");
            return;
        }
        // Picking the type the field already has counts as no choice, so RetypeField is not called
        // and changed_ stays as it was.
        const std::optional<FieldType> type = PickFieldType();
        if (!type || type == Current().type)
            return;
        // A value here is the reason for a refusal; an empty result means that the type was
        // changed.
        if (const std::optional<std::string_view> refusal = RetypeField(layout_, current_, *type))
            ShowMessage(Message::TypeRefused, *refusal);
        else
            changed_ = true;
    }

    void ChangeMask() {
        const Byte mask = ChooseFieldMask();
        // F10 in the picker gives NoMask, so leaving it takes away an existing mask, which counts
        // as a change. The same mask again does not, and |= keeps earlier changes noted.
        changed_ |= std::exchange(Current().mask, mask) != mask;
    }

    // A save that gives false keeps the operator on the screen with the edits still in the copy.
    void Save() { done_ = edit_.Save(); }

    const Screen typeNames_ = LoadScreen(SystemScreenFiles, SystemScreen::FieldTypes.number);
    // Must be declared before layout_, which refers to the copy inside it; members are initialised
    // in this order.
    LayoutEdit edit_{ListLayout};
    Screen& layout_ = edit_.Copy();
    FieldNumber current_ = 1;
    bool changed_ = false;
    bool done_ = false;
};

}  // namespace

void ChangeFieldTypes() {
    const ScopedKeyBar keyBar;
    TypeChanger().Run();
}

}  // namespace lettrova
