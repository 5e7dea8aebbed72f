/*
 * Lets the operator pick a field and lays it at the canvas cursor, with or without a prompt in
 * front. Both entry points divide on canvas.dbf: with a dBase file they share PlaceDbfField, where
 * the file gives the width, and otherwise a NewField gives the width, the mask and whether the
 * width may be changed. LayFieldCells can refuse a field, so its answer decides what else is drawn
 * and where the cursor goes.
 */
#include "layoutdef/placement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <string>

#include "console/text.h"
#include "dialogue/choice.h"
#include "dialogue/message.h"
#include "fields/field_pickers.h"
#include "layoutdef/dbf_chooser.h"
#include "layoutdef/field_shaping.h"
#include "layoutdef/lookup_placement.h"
#include "texts/common.h"
#include "texts/layoutdef.h"

namespace lettrova::layoutdef {

namespace {

// For an Adjusted field the width is a starting value, which the operator changes once the field
// has been laid.
enum class Sizing { Fixed, Adjusted };

struct NewField {
    FieldType type;
    int width;
    Sizing sizing = Sizing::Fixed;
    Byte mask = NoMask;
};

constexpr NewField UsualField(FieldType type) {
    using enum FieldType;
    switch (type) {
        case Boolean:
        case FirstFlag:
        case SecondFlag:
        case BarcodeChecksum: return {type, 1};
        case State:
        case ReturnCode:
        case AddressRecordType:
        case DeliveryPoint:
        case CongressionalDistrict: return {type, 2};
        case CountyCode: return {type, 3};
        case Zip: return {type, 5};
        case WalkingSequence: return {type, 7};
        case Footnote: return {type, 10};
        // The width counts cells on the screen, the literals of the mask among them.
        case ZipPlus4: return {type, 10, Sizing::Fixed, ZipPlus4Mask};
        case Date: return {type, 8, Sizing::Fixed, DateMask};
        case Phone: return {type, 16, Sizing::Fixed, PhoneMask};
        case RepeatCount:
        case CarrierRoute: return {type, 4, Sizing::Adjusted};
        case Calculated: return {type, 0, Sizing::Adjusted};
        default: return {type, 1, Sizing::Adjusted};
    }
}

// In the order of the lines of SystemScreen::StandardPrompts.
constexpr std::array StandardFields = {
    UsualField(FieldType::Text),
    UsualField(FieldType::Text),
    UsualField(FieldType::Text),
    NewField{FieldType::AdditionalAddress, 15, Sizing::Adjusted},
    NewField{FieldType::DeliveryAddress, 15, Sizing::Adjusted},
    NewField{FieldType::City, 15, Sizing::Adjusted},
    UsualField(FieldType::State),
    UsualField(FieldType::Zip),
    UsualField(FieldType::ZipPlus4),
    UsualField(FieldType::Text),
    UsualField(FieldType::CarrierRoute),
    UsualField(FieldType::WalkingSequence),
    NewField{FieldType::RepeatCount, 4},
    NewField{FieldType::Numeric, 2, Sizing::Adjusted},
    UsualField(FieldType::FirstFlag),
    UsualField(FieldType::SecondFlag),
    UsualField(FieldType::ReturnCode),
    UsualField(FieldType::AddressRecordType),
    UsualField(FieldType::DeliveryPoint),
    UsualField(FieldType::Footnote),
};

// A width of 0 passes for both restricted types, so shrinking the field to nothing also ends the
// loop in PlaceAtCursor.
bool HasAllowedWidth(const FieldShape& field) {
    if (field.type == FieldType::CarrierRoute)
        return field.width == 0 || field.width == 4 || field.width == 5;
    return field.type != FieldType::RepeatCount || field.width <= 5;
}

// Without cells when nothing was placed.
GridItem PlaceAtCursor(Canvas& canvas, const NewField& wanted) {
    FieldShape field{canvas.cursor, wanted.type, wanted.width, wanted.mask};
    if (!LayFieldCells(canvas, field.Item()))
        return {canvas.cursor, {}};
    if (wanted.sizing == Sizing::Adjusted) {
        AdjustFieldLength(canvas, field);
        while (!HasAllowedWidth(field)) {
            ErrorBeep();
            AdjustFieldLength(canvas, field);
        }
    }
    // Built afresh, because AdjustFieldLength may have changed `field` since its cells were first
    // laid.
    return field.Item();
}

std::optional<FieldType> PickPlaceableType(const Canvas& canvas) {
    const std::optional<FieldType> type = PickFieldType();
    // With no type picked, neither comparison holds and the empty value is passed on, so callers
    // treat a refused type and a missing one alike.
    if (type == FieldType::Counter && canvas.grid.HasField(FieldType::Counter)) {
        ShowMessage(Message::TypeRefused, "Only 1 Counter Field is allowed");
        return std::nullopt;
    }
    // A field of the file has neither a table nor a width that would suit one.
    if (type == FieldType::Lookup && canvas.dbf != nullptr) {
        ShowMessage(Message::TypeRefused, "A dBase list has no Look Up fields");
        return std::nullopt;
    }
    return type;
}

bool HasRoomFor(const Canvas& canvas, const DbfField& field) {
    // The room is measured by the field's name, even when no caption is wanted. The edge comes
    // first because IsFree takes places outside the grid for free: a name of 10 at column 72
    // reaches 82 in a width of 80 and is refused.
    if (!canvas.grid.FitsRow(canvas.cursor, Length(field.name)))
        ShowMessage(Message::NoRoomOnRow);
    else if (!canvas.grid.IsFree(canvas.cursor, Length(field.name)))
        ShowMessage(Message::FieldOverlaps);
    else if (canvas.grid.IsPlaced(field))
        ShowMessage(Message::DbaseFieldPlaced, WithoutTrailingBlanks(field.name));
    else
        return true;
    return false;
}

enum class Caption { None, FieldName };

void PlaceDbfField(Canvas& canvas, Caption caption) {
    const DbfField* source = PickDbfField(*canvas.dbf, canvas.grid);
    if (source == nullptr || !HasRoomFor(canvas, *source))
        return;
    const std::optional<FieldType> type = PickPlaceableType(canvas);
    if (!type)
        return;

    // Without a caption the prompt has no cells, so its end is the cursor and the field starts
    // right there.
    const GridItem prompt =
        GridItem::Prompt(canvas.cursor, caption == Caption::FieldName ? source->name : "");
    const GridItem field = GridItem::Field(prompt.End(), *type, source->length, NoMask, source);
    // The field goes first because it may be refused; the caption is drawn after that, so a
    // refusal leaves no lone caption behind.
    if (LayFieldCells(canvas, field)) {
        canvas.grid.Put(prompt);
        canvas.cursor = field.End();
    }
}

struct StandardPrompt {
    std::string text;
    NewField field;
};

std::optional<StandardPrompt> PickStandardPrompt() {
    const OpenSystemScreen prompts(SystemScreen::StandardPrompts);
    const int line = PickField(prompts);
    if (line == NoChoice || line > std::ssize(StandardFields) || prompts.damaged)
        return std::nullopt;
    return StandardPrompt{Concat(WithoutOuterBlanks(GetFieldText(prompts, line)), ' '),
                          StandardFields[line - 1]};
}

// Looks for field cells only, so a new prompt may overwrite the characters of an old one but never
// cut into a field.
bool CoversField(const PainterGrid& grid, const GridItem& prompt) {
    return std::ranges::any_of(std::views::iota(prompt.start.column, prompt.End().column),
                               [&](int column) {
                                   return grid.At({column, prompt.start.row}).IsField();
                               });
}

}  // namespace

void PlaceFieldByType(Canvas& canvas) {
    if (canvas.dbf != nullptr)
        return PlaceDbfField(canvas, Caption::None);

    const std::optional<FieldType> type = PickPlaceableType(canvas);
    // With no type neither branch runs. When PlaceAtCursor lays nothing, it gives an item without
    // cells, whose end is the cursor, so the cursor stays put.
    if (type == FieldType::Lookup)
        PlaceLookupField(canvas);
    else if (type)
        canvas.cursor = PlaceAtCursor(canvas, UsualField(*type)).End();
}

void PlaceStandardPrompt(Canvas& canvas) {
    if (canvas.dbf != nullptr)
        return PlaceDbfField(canvas, Caption::FieldName);

    const std::optional<StandardPrompt> chosen = PickStandardPrompt();
    if (!chosen)
        return;
    const GridItem prompt = GridItem::Prompt(canvas.cursor, chosen->text);
    if (CoversField(canvas.grid, prompt)) {
        ShowMessage(Message::FieldOverlaps);
        return;
    }
    canvas.grid.Put(prompt);
    // A long prompt is cut off at the right edge. Fifteen characters from column 70 would end at
    // 85, but in a width of 80 the cursor stops at 80, the column that stays empty.
    canvas.cursor.column = std::min(prompt.End().column, canvas.grid.Width());
    // Puts the prompt on the screen before the operator adjusts the field's length. The prompt
    // remains even if the field is then refused.
    canvas.Draw();
    const GridItem field = PlaceAtCursor(canvas, chosen->field);
    canvas.cursor.column += field.StoredWidth();
}

}  // namespace lettrova::layoutdef
