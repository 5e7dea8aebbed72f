/*
 * Puts a field's cells into the canvas grid and lets the operator alter the result key by key.
 * LayFieldCells tests the place and explains a refusal; AdjustFieldLength expects a field that is
 * already in the grid and runs a LengthAdjuster on it. The adjuster keeps the FieldShape and the
 * grid in step by making each change through Resize, which takes the old cells out and puts the
 * new ones in. The mask table can also be extended from here, and is then written to its file at
 * once.
 */
#include "layoutdef/field_shaping.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/masks.h"
#include "dialogue/message.h"
#include "entry/form.h"
#include "fields/field_pickers.h"
#include "fields/type_rules.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "texts/common.h"
#include "texts/layoutdef.h"

namespace lettrova::layoutdef {

namespace {

std::string AskNewMask() {
    constexpr int MaskWidth = 20;
    while (true) {
        const std::string mask =
            PromptText(
                {.prompt = "Enter New Mask Value :", .width = MaskWidth, .helpName = "ENTER MASK"})
                .value_or("");
        // Giving up yields an empty string, which passes this test and tells AddMask to stop. A
        // mask that fills all 20 cells must have a blank in it; one of 19 need not.
        if (Length(mask) < MaskWidth || Contains(mask, ' '))
            return mask;
        ShowMessage(Message::MaskHasNoBlank);
    }
}

void AddMask() {
    const MaskWindow open("Edit Masks", "EDIT MASK");
    if (CountMasks() == MaxMasks) {
        ShowMessage(Message::MaskTableFull);
        return;
    }
    if (!AskYesNo(Message::AddMask))
        return;
    const std::string mask = AskNewMask();
    if (mask.empty())
        return;
    // The new mask goes into the slot after those counted, which is why a full table has to be
    // turned away first.
    MaskTable[CountMasks() + 1] = mask + ' ';
    Require(WriteWholeFile(MaskFileName, BytesOf(MaskTable)), MaskFileName);
    MaskWindow::ListMasks();
}

MenuId MenuFor(FieldType type) {
    if (type == FieldType::Lookup)
        return Menu::LookupLength;
    return type == FieldType::Calculated ? Menu::CalculatedLength : Menu::FieldLength;
}

class LengthAdjuster {
public:
    LengthAdjuster(Canvas& canvas, FieldShape& field)
        : canvas_(canvas),
          field_(field),
          fixedCells_(field.type == FieldType::Lookup ? LookupNumberWidth : 0) {}

    void Run() {
        if (field_.type == FieldType::Calculated)
            ChooseAttribute();
        while (true) {
            Draw();
            switch (WaitForKey()) {
                // Each change redraws on the next pass, and the loop ends only with F10, F5 or
                // Enter.
                case Key::Right: Stretch(); break;
                case Key::Backspace:
                case Key::Left:
                // Shrinking can bring an ordinary field down to 0, which counts as removed. A
                // lookup field stops at fixedCells_, and only F10 takes it to 0.
                case Key::Del: Resize(std::max(field_.width - 1, fixedCells_)); break;
                case Key::F1: ShowHelp(); break;
                case Key::F2: ChooseAttribute(); break;
                case Key::F3:
                    if (field_.type != FieldType::Lookup)
                        AddMask();
                    break;
                case Key::F10: Resize(0); return;
                case Key::F5:
                case Key::Enter: return;
                default: break;
            }
        }
    }

private:
    void Draw() const {
        const std::string stretch = Glyphs(U"← → Adjusts Len ");
        const std::string accept = Glyphs(U"<─┘ Accept ");
        SwitchKeyBar(MenuFor(field_.type), {{ChoiceCode::F4, stretch}, {ChoiceCode::F5, accept}});
        canvas_.Draw();
        WriteVideoText(TextWindow.ToScreen({5, 1}), TextWindow.colours, "Field Length :");
        // A lookup field's width includes the cells of its number, but the length shown does not.
        WriteVideoText(TextWindow.ToScreen({20, 1}), {White, Green},
                       RightAligned(field_.width - fixedCells_, 2));
        MoveCursor(field_.Item().End());
    }

    void Resize(int width) {
        // The erasing must come before the width changes, because Item() is built from the current
        // width. Going from 10 to 9 has to clear 10 cells and lay 9; the other order would leave
        // the tenth behind.
        canvas_.grid.Erase(field_.Item());
        field_.width = width;
        canvas_.grid.Put(field_.Item());
    }

    void Stretch() {
        // The cell just past the field, where Draw also leaves the cursor. It must lie on the row
        // and be free, and the record must have room for one more character.
        const Point next = field_.Item().End();
        if (canvas_.grid.RecordLength() >= MaxRecordLength)
            ShowMessage(Message::RecordTooLong, LongToText(MaxRecordLength));
        else if (!canvas_.grid.FitsRow(next, 1) || !canvas_.grid.IsFree(next, 1) ||
                 (field_.type == FieldType::MatchCode && field_.width >= MaxMatchCodeWidth))
            ErrorBeep();
        else
            Resize(field_.width + 1);
    }

    void ChooseAttribute() {
        if (field_.type == FieldType::Calculated)
            field_.attribute = static_cast<Byte>(PickFormulaFormat().value_or(FormulaFormat::None));
        else if (field_.type != FieldType::Lookup)
            field_.attribute = ChooseFieldMask();
        // Same width, but the cells are laid again so that they carry the new attribute.
        Resize(field_.width);
    }

    Canvas& canvas_;
    FieldShape& field_;
    const int fixedCells_;
};

}  // namespace

bool LayFieldCells(Canvas& canvas, const GridItem& field) {
    // A field without cells takes no room, so it is accepted and the grid is left alone.
    if (field.cells.empty())
        return true;
    const std::optional<Obstacle> obstacle = canvas.grid.FindObstacle(field);
    if (!obstacle)
        canvas.grid.Put(field);
    else if (obstacle == Obstacle::RightEdge)
        ShowMessage(Message::NoRoomOnRow);
    else if (obstacle == Obstacle::OtherItem)
        ShowMessage(Message::FieldOverlaps);
    else
        ShowMessage(Message::RecordTooLong, LongToText(MaxRecordLength));
    return !obstacle;
}

void AdjustFieldLength(Canvas& canvas, FieldShape& field) {
    LengthAdjuster(canvas, field).Run();
}

}  // namespace lettrova::layoutdef
