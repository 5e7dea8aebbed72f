// A screen in memory: stepping round its ring, its texts and captions, and painting it.
#include "dialogue/screen.h"

#include <algorithm>
#include <utility>

#include "console/text.h"
#include "dialogue/masks.h"
#include "dialogue/window.h"
#include "platform/program.h"

namespace lettrova {

namespace {

// `at` is a copy that moves right with every painted part, so the parts join up. A lookup field 20
// wide gets 4 cyan cells for its number and 16 grey ones.
void PaintInputArea(Point at, const FieldDescriptor& field, Colour foreground) {
    const auto paint = [&at, foreground](int width, Colour background) {
        WriteVideoText(at, {foreground, background}, BlankString(width));
        at.column += width;
    };
    if (field.type == FieldType::Lookup) {
        paint(LookupNumberWidth, Cyan);
        paint(field.width - LookupNumberWidth, LightGrey);
    } else if (field.type == FieldType::Calculated) {
        paint(field.width, Magenta);
    } else {
        // The mask's literals take cells of their own: 8 positions with 2 literals among them
        // paint 10.
        paint(ShownWidth(field) + CountMaskLiterals(field.mask, field.width), Cyan);
    }
}

}  // namespace

// Numbers count from 1. Anything lower gives the first field, and numbers past the end go round:
// with 5 fields, 6 is the first again.
const FieldDescriptor& Screen::GetField(FieldNumber number) const {
    if (fields.empty())
        RaiseRuntimeError(RuntimeError::OutOfRange, "a screen has no fields");
    return fields[(std::max(number, 1) - 1) % FieldCount()];
}

FieldDescriptor& Screen::GetField(FieldNumber number) {
    // Casting const away is allowed here because this overload runs on a screen that is not const.
    return const_cast<FieldDescriptor&>(std::as_const(*this).GetField(number));
}

// Works from the address, so the field must be an element of this screen's own `fields`, not a
// copy.
FieldNumber Screen::GetFieldNumber(const FieldDescriptor& field) const {
    return static_cast<FieldNumber>(&field - fields.data()) + 1;
}

// The first match in stored order wins; prompts and system items are passed over even if their
// type agrees.
std::optional<FieldNumber> Screen::FindField(FieldType type) const {
    for (const FieldDescriptor& field : fields) {
        if (field.IsInput() && field.type == type)
            return GetFieldNumber(field);
    }
    return std::nullopt;
}

// Stored places are relative to the window, so the screen's window must be the current TextWindow.
Point FieldPosition(const FieldDescriptor& field) {
    return TextWindow.ToScreen({field.column, field.row});
}

// A plain field is cut at the window's right edge: from column 51 of a window 60 wide there is
// room for 10 cells, so a width of 30 shows 10. At least one cell remains. Masked, lookup and
// calculated fields keep their full width.
int ShownWidth(const FieldDescriptor& field) {
    const bool plain = field.mask == NoMask && field.type != FieldType::Lookup &&
                       field.type != FieldType::Calculated;
    const int room = TextWindow.area.width - field.column + 1;
    return plain ? std::min<int>(field.width, std::max(room, 1)) : field.width;
}

void FillField(const FieldDescriptor& field, int width, Attribute colours, char fill) {
    WriteVideoText(FieldPosition(field), colours, PadRight("", width, fill));
}

// Writes the prompts and blank areas for the other fields, not their values. It also sets
// HighlightColours for the whole program and, in monochrome mode, changes the screen's own text
// colours.
void PaintScreen(Screen& screen) {
    SetCursorShape(CursorShape::Hidden);
    StoredColours& text = screen.window.textColours;
    if (MonochromeMode) {
        text = MonochromeColours(text);
        HighlightColours = {Black, LightGrey};
    } else {
        // The highlight's background is chosen to differ from the screen's.
        HighlightColours = {Yellow, text.background == Black ? Blue : Black};
    }

    for (const FieldDescriptor& field : screen.fields) {
        const Point at = FieldPosition(field);
        if (field.kind == FieldKind::Prompt)
            WriteVideoText(at, text, field.text);
        else
            PaintInputArea(at, field, text.foreground);
    }
}

// Tries each field at most once, `from` itself last, and returns `from` when none fits. Going
// forward from 4 of 5 fields with only field 2 fitting, it passes 5 and 1, sets FieldRingWrapped
// and returns 2. Going backward leaves that flag false.
FieldNumber NextInputField(const Screen& screen, FieldNumber from, Direction direction,
                           SkippedFields skipped) {
    FieldRingWrapped = false;
    FieldNumber number = from;
    for (int steps = 0; steps < screen.FieldCount(); ++steps) {
        if (direction == Direction::Forward) {
            number = screen.Next(number);
            FieldRingWrapped = FieldRingWrapped || number == 1;
        } else {
            number = screen.Previous(number);
        }
        const FieldDescriptor& field = screen.GetField(number);
        if (field.IsInput() && (skipped == SkippedFields::Include || !field.skipped))
            return number;
    }
    return from;
}

std::string GetFieldText(const Screen& screen, FieldNumber number) {
    return screen.GetField(number).text.str();
}

// Without a class the field keeps the one it has, but `required` is overwritten every time.
void SetFieldText(Screen& screen, FieldNumber number, std::string_view text,
                  std::optional<FieldClass> fieldClass, bool required) {
    FieldDescriptor& field = screen.GetField(number);
    field.text = text;
    field.required = required;
    field.fieldClass = fieldClass.value_or(field.fieldClass);
}

// The caption is the text of the field just before, less its trailing symbols. If nothing is left,
// the field is numbered among those that are not prompts: in the order prompt, input, prompt,
// input, the fourth becomes "Fld #2".
std::string GetFieldCaption(const Screen& screen, FieldNumber number) {
    // Going through GetField brings a number outside the ring back into range, which the count
    // below relies on.
    const FieldNumber place = screen.GetFieldNumber(screen.GetField(number));
    std::string caption = GetFieldText(screen, screen.Previous(place));
    TrimTrailingSymbols(caption);
    if (!caption.empty())
        return caption;

    const auto isData = [](const FieldDescriptor& field) {
        return field.kind != FieldKind::Prompt;
    };
    return Concat("Fld #",
                  std::count_if(screen.fields.begin(), screen.fields.begin() + place, isData));
}

// "Amount ($): " becomes "Amount"; a text without letters or digits becomes empty.
void TrimTrailingSymbols(std::string& text) {
    while (!text.empty() && !IsLetter(text.back()) && !IsDigit(text.back()))
        text.pop_back();
}

}  // namespace lettrova
