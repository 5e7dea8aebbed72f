/*
 * Offers menus and turns the chosen line or row into a type, format or mask code. Types come from
 * a system screen whose line numbers are type codes, with two lines that lead on to lettered
 * submenus. Formats and masks share one window shape and one row chooser, PickRow, which counts
 * rows from 0 while the codes count from 1. The same tables serve to name a type that a field
 * already has.
 */
#include "fields/field_pickers.h"

#include <array>
#include <vector>

#include "console/key_reader.h"
#include "console/text.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/masks.h"
#include "dialogue/scrolling_list.h"
#include "texts/common.h"

namespace lettrova {

namespace {

// The lines of the type screen before these two are the types of the same number.
constexpr int GeneratedFieldsLine = 17;
constexpr int ZipPlus4TypesLine = 18;
constexpr int TypeNameWidth = 20;

// Must follow the order of the FieldType codes from DeliveryAddress on without a gap, since both
// the submenu and FieldTypeName go by position.
const std::vector<std::string>& ZipPlus4TypeNames() {
    static const std::vector<std::string> names = {"Delivery Address",
                                                   "City",
                                                   "Suite",
                                                   "Slush/Return Code",
                                                   "Footnote",
                                                   "Address Record Type",
                                                   "Delivery Point Code",
                                                   "Barcode Checksum",
                                                   "FIPS County Code",
                                                   "Congressional Dist",
                                                   "PR Urban Name"};
    return names;
}

constexpr int FirstZipPlus4Type = static_cast<int>(FieldType::DeliveryAddress);

std::optional<FieldType> PickGeneratedType() {
    // In the order of the lines shown below. Items count from 1, so item 2 gives Types[1], the
    // match code.
    constexpr std::array Types = {FieldType::Calculated, FieldType::MatchCode, FieldType::Counter};
    const int item = ChooseLetteredItem("Generated Fields",
                                        {"Calculated Field", "Match Code Field", "Counter Field"},
                                        TypeNameWidth);
    return item == NoChoice ? std::nullopt : std::optional(Types[item - 1]);
}

std::optional<FieldType> PickZipPlus4Type() {
    const int item = ChooseLetteredItem("ZIP+4 Types", ZipPlus4TypeNames(), TypeNameWidth);
    if (item == NoChoice)
        return std::nullopt;
    // Item 1 is DeliveryAddress itself; item 3, "Suite", is the code two above it.
    return static_cast<FieldType>(FirstZipPlus4Type + item - 1);
}

// Starts on row 5 and is exactly `rows` high: 14 masks take rows 5 to 18.
WindowDefinition PickerWindow(std::string_view title, int rows, std::string_view helpContext) {
    return {.title = title,
            .x1 = 55,
            .x2 = 74,
            .y1 = 5,
            .y2 = 4 + rows,
            .frame = {Yellow, Magenta},
            .text = {LightCyan, Blue},
            .name = helpContext};
}

enum class Lettered { No, Yes };

// Moves a bar over the first rows of the current window. Rows count from 0; nothing for F10.
std::optional<int> PickRow(int count, int first, Lettered lettered) {
    ExplicitHelpTopic = 0;
    DrawChooserKeyBar();
    SetCursorShape(CursorShape::Hidden);

    const WindowRecord window = CurrentWindow();
    const int indent = lettered == Lettered::Yes ? 1 : 0;
    ScrollingList rows(count, count);
    rows.MoveTo(first);
    while (true) {
        // In a lettered list the bar starts one column in, so that the letter keeps its own
        // colours.
        const Area bar{window.x1 + indent, window.y1 + rows.Current(), window.Width() - indent, 1};
        SetVideoColours(bar, {White, Black});
        const Key key = WaitForKey();
        // Taken off before the key is served, so that no bar stays behind on the old row when the
        // key moves it or ends the choice.
        SetVideoColours(bar, window.textColours);

        // Both 'c' and 'C' give row 2. Other keys can fall outside the list, hence the range test
        // before the move.
        const int letterRow = UpperCaseAscii(KeyCharacter(key)) - 'A';
        // With an empty list Enter falls through to the next test and chooses nothing, as there is
        // no row to give.
        if (key == Key::Enter && count > 0)
            return rows.Current();
        if (key == Key::Enter || key == Key::F10)
            return std::nullopt;
        // Letters are tried before the movement keys; Left and Right are dropped, and whatever
        // remains is left to the list.
        if (key == Key::F1)
            ShowHelp();
        else if (lettered == Lettered::Yes && letterRow >= 0 && letterRow < count)
            rows.MoveTo(letterRow);
        else if (key != Key::Left && key != Key::Right)
            rows.Move(key);
    }
}

}  // namespace

std::optional<FieldType> PickFieldType() {
    const ScopedKeyBar keyBar;
    const OpenSystemScreen typeNames(SystemScreen::FieldTypes);
    const int line = PickField(typeNames);
    if (line == GeneratedFieldsLine)
        return PickGeneratedType();
    if (line == ZipPlus4TypesLine)
        return PickZipPlus4Type();
    // The two submenu lines are dealt with above, so what passes here is a line from 1 to 16,
    // which is the type's code. A damaged screen gives no such type.
    if (line == NoChoice || line > ZipPlus4TypesLine || typeNames.damaged)
        return std::nullopt;
    return static_cast<FieldType>(line);
}

std::string FieldTypeName(FieldType type, const Screen& typeNames) {
    const auto code = static_cast<int>(type);
    // These are named here first because the lookups by position further down do not cover them.
    switch (type) {
        case FieldType::WalkingSequence: return "Walking Sequence";
        case FieldType::MatchCode: return "Match Code";
        case FieldType::Counter: return "Counter Field";
        default: break;
    }
    // Turned away before the lookups, which would otherwise be indexed with a code that has no
    // entry.
    if (type == FieldType::None || type > FieldType::Counter)
        return {};
    if (code >= FirstZipPlus4Type)
        return ZipPlus4TypeNames()[code - FirstZipPlus4Type];
    // The remaining codes are field numbers on the type screen, and the field's text is the name.
    return std::string(WithoutOuterBlanks(typeNames.GetField(code).text));
}

std::optional<FormulaFormat> PickFormulaFormat(FormulaFormat current) {
    constexpr int Count = FormulaFormatNames.size();
    const ScopedKeyBar keyBar;
    const ScopedWindow open(PickerWindow("Formula Formats", Count, "PICK FORM"));
    // Codes start at 1: the format with code 3 stands on row 2, under the letter C. The way back
    // adds the 1 again.
    const int currentRow = static_cast<int>(current) - 1;
    for (int row = 0; row < Count; ++row) {
        const auto at = [row](int column) { return TextWindow.ToScreen({column, row + 1}); };
        if (row == currentRow)
            WriteVideoText(at(0), {LightCyan, Magenta}, ">");
        WriteVideoText(at(1), {Yellow, Magenta}, Concat(LetterAt(row)));
        WriteVideoText(at(3), TextWindow.colours, FormulaFormatNames[row]);
    }

    const std::optional<int> row = PickRow(Count, currentRow, Lettered::Yes);
    return row ? std::optional(static_cast<FormulaFormat>(*row + 1)) : std::nullopt;
}

int CountMasks() {
    int count = 0;
    // The limit is tested first, so MaskText is not asked for a mask beyond MaxMasks. With masks 1
    // and 2 filled and 3 empty the count is 2, whatever follows.
    while (count < MaxMasks && !MaskText(count + 1).empty())
        ++count;
    return count;
}

// Sized for MaxMasks, even when fewer are listed, so the window has room for masks added later.
MaskWindow::MaskWindow(std::string_view title, std::string_view helpContext)
    : window_(PickerWindow(title, MaxMasks, helpContext)) {
    ListMasks();
}

// Writes into whatever text window is current, so the mask window must be on top when this is
// called again.
void MaskWindow::ListMasks() {
    for (int mask = 1; mask <= CountMasks(); ++mask) {
        WriteVideoText(TextWindow.ToScreen({1, mask}), TextWindow.colours,
                       PadRight(MaskText(mask), TextWindow.area.width));
    }
}

Byte ChooseFieldMask() {
    const MaskWindow open("Mask Types", "PICK MASK");
    const std::optional<int> row = PickRow(CountMasks(), 0, Lettered::No);
    // Row 0 is mask 1. With no masks at all, Enter gives NoMask just as F10 does.
    return row ? static_cast<Byte>(*row + 1) : NoMask;
}

}  // namespace lettrova
