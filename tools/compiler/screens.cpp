/*
 * Compiles a screen block into a window record and a ring of field records. The @ line gives the
 * window's place and looks, the drawn rows give the prompts and input areas, and the detail lines
 * then change single fields by number. The finished ring is appended to a field file that the
 * screens share, each record naming the next and the last one the first. The window is put after
 * it and names the first record of its ring.
 */
#include <algorithm>
#include <array>

#include "compiler/compiler.h"
#include "console/text.h"
#include "dialogue/records.h"
#include "platform/codepage.h"

namespace lettrova::compiler {

namespace {

const std::string FieldCells = Glyphs(U"░▒");  // two kinds, so that fields can touch
constexpr char LateCaptionMark = Glyph(U'·');
const std::string FieldFile = "QXSYSFLD.SCR";

// The place of a name in a list, as the value of an enumeration in the same order.
template <typename Enum>
Enum Named(const Block& block, std::string_view name,
           std::initializer_list<std::string_view> names) {
    // The position in the list becomes the value, so a list passed here must keep the order of its
    // enumeration. Fail does not return, so the end position is never cast.
    const auto* found = std::ranges::find(names, name);
    if (found == names.end())
        block.Fail(Concat("unknown name: ", name));
    return static_cast<Enum>(found - names.begin());
}

std::pair<std::string, std::string> Halves(const std::string& text, char separator) {
    // Without the separator, find gives npos and both limits fall back to the text's length:
    // "Yellow" gives "Yellow" and an empty half, "Yellow/Blue" splits at 6.
    const std::size_t split = std::min(text.find(separator), text.size());
    return {text.substr(0, split), text.substr(std::min(split + 1, text.size()))};
}

// "Yellow/Blue"
StoredColours Colours(const Block& block, const std::string& text) {
    const auto colour = [&block](std::string_view name) {
        return Named<Colour>(block, name,
                             {"Black", "Blue", "Green", "Cyan", "Red", "Magenta", "Brown",
                              "LightGrey", "DarkGrey", "LightBlue", "LightGreen", "LightCyan",
                              "LightRed", "LightMagenta", "Yellow", "White"});
    };
    const auto [foreground, background] = Halves(text, '/');
    return {colour(foreground), colour(background)};
}

WindowRecord ReadWindow(const Block& block) {
    const Arguments& arguments = block.arguments;
    const auto [column, row] = Halves(arguments.Option("at"), ',');
    const int width = block.Number(arguments.Option("width"), 1, ScreenColumns);
    const auto height = static_cast<int>(block.rows.size());

    WindowRecord window;
    block.Put(window.title, arguments.Option("title"));
    block.Put(window.name, UpperCaseAscii(arguments.Option("context")));
    // The highest column allowed makes x2 exactly ScreenColumns. The row works likewise with the
    // number of drawn rows as height; with more rows than the screen has, the range is empty and
    // no row is accepted.
    window.x1 = static_cast<Byte>(block.Number(column, 1, ScreenColumns + 1 - width));
    window.y1 = static_cast<Byte>(block.Number(row, 1, ScreenRows + 1 - height));
    window.x2 = static_cast<Byte>(window.x1 + width - 1);
    window.y2 = static_cast<Byte>(window.y1 + height - 1);
    window.style =
        Named<FrameStyle>(block, arguments.Option("style", "Double"),
                          {"Single", "DoubleSides", "DoubleTop", "Double", "Blank", "None"});
    window.frameColours = Colours(block, arguments.Option("frame", "Yellow/Magenta"));
    window.textColours = Colours(block, arguments.Option("text", "LightCyan/Blue"));
    window.shadow = arguments.Has("shadow");
    return window;
}

// Every field follows a prompt of its own, even an empty one.
void ReadRow(const Block& block, std::string_view text, int row,
             std::vector<FieldDescriptor>& ring) {
    // Columns in the text count from 0, stored ones from 1. The returned reference holds only
    // until the next call, which may move the ring's elements.
    const auto add = [&](std::size_t column) -> FieldDescriptor& {
        FieldDescriptor& node = ring.emplace_back();
        node.column = static_cast<Byte>(column + 1);
        node.row = static_cast<Byte>(row);
        return node;
    };
    // Each pass reads one prompt and the field after it. In "Name ░░░▒▒" the first pass gives the
    // prompt "Name" at column 1 and a field of width 3 at column 6; the second gives an empty
    // prompt and a field of width 2, both at column 9.
    for (std::size_t start = 0; (start = text.find_first_not_of(' ', start)) != text.npos;) {
        const std::size_t first = std::min(text.find_first_of(FieldCells, start), text.size());
        block.Put(add(start).text,
                  TrimChar(text.substr(start, first - start), TextEnd::Trailing, ' '));
        if (first == text.size())
            return;
        // The field ends at the first character unlike its own first cell, so the other kind of
        // cell starts a new field.
        start = std::min(text.find_first_not_of(text[first], first), text.size());
        FieldDescriptor& field = add(first);
        field.kind = FieldKind::Input;
        field.type = FieldType::Text;
        field.fieldClass = FieldClass::Any;
        field.colours = {Black, Cyan};
        field.width = static_cast<Byte>(start - first);
    }
}

// So that fields can follow one another in the ring and still have captions.
void MoveLateCaptions(std::vector<FieldDescriptor>& ring) {
    const auto inPlace = [](const FieldDescriptor& node) {
        return !node.text.view().starts_with(LateCaptionMark);
    };
    // The marked captions go behind all other nodes, and both groups keep their order. The mark
    // took up a cell of its own, so without it the text starts one column further right: "·Total"
    // at column 10 becomes "Total" at 11.
    for (FieldDescriptor& caption : std::ranges::stable_partition(ring, inPlace)) {
        caption.text = caption.text.view().substr(1);
        ++caption.column;
    }
}

std::vector<FieldDescriptor> ReadRing(const Block& block, int width) {
    std::vector<FieldDescriptor> ring;
    // Two passes over the same rows put the fields of all "|" lines ahead of those of the ":"
    // lines. The row number counts both kinds, so the position on the screen stays as drawn.
    for (char mark : {'|', ':'}) {
        for (int row = 1; const std::string& line : block.rows) {
            if (Length(line) - 1 > width)
                block.Fail("wider than the window: " + line);
            if (line.front() == mark)
                ReadRow(block, line.substr(1), row, ring);
            ++row;
        }
    }
    // Has to come before fields are looked up by number, since the detail lines count the nodes in
    // their final order.
    MoveLateCaptions(ring);
    // A stored screen has at least one record.
    if (ring.empty()) {
        ring.resize(1);
        ring[0].column = ring[0].row = 1;
    }
    return ring;
}

// Sets these properties anew from one detail line: what the line leaves out gets its default, not
// its earlier value. Only the width falls back to what was drawn.
void ApplyDetail(const Block& block, const Arguments& detail, FieldDescriptor& field) {
    block.Put(field.text, detail.Option("text"));
    field.required = detail.Has("required");
    field.skipped = detail.Has("skipped");
    field.repeat = detail.Has("autoexit");
    field.colours = Colours(block, detail.Option("colours", "Black/Cyan"));
    field.type = static_cast<FieldType>(block.Number(detail.Option("type", "1"), 1, 30));
    field.mask = static_cast<Byte>(block.Number(detail.Option("mask", "0"), 0, 14));
    // Without a mask a field may hold more than it shows, and scrolls.
    const int widest = field.mask == NoMask ? static_cast<int>(field.text.Capacity) : field.width;
    // The mask must be known by now because it decides the limit. A field drawn with 10 cells
    // accepts width=30 without a mask, if the text's capacity allows it, but no more than 10 with
    // one.
    field.width = static_cast<Byte>(
        block.Number(detail.Option("width", std::to_string(field.width)), 0, widest));
    field.fieldClass =
        Named<FieldClass>(block, detail.Option("class", "Any"),
                          {"YesNo", "Any", "Digits", "Number", "DigitsAndDash", "Letters",
                           "Transaction", "Flag", "Drive", "Printable", "Date", "DigitsAndColon"});
}

}  // namespace

void CompileScreen(const Block& block, Output& output) {
    WindowRecord window = ReadWindow(block);
    std::vector<FieldDescriptor> ring = ReadRing(block, window.Width());
    output.Declare(block, "SystemScreen", "ScreenId");

    for (const Arguments& detail : block.details) {
        const std::string number = detail.words.empty() ? "" : detail.words.front();
        // Numbers count from 1 and include the prompts, so in a ring that starts with a prompt and
        // its field, that field is number 2. A missing number arrives as an empty text, which
        // Number refuses.
        FieldDescriptor& field = ring[block.Number(number, 1, static_cast<int>(ring.size())) - 1];
        if (!field.IsInput())
            block.Fail(Concat("field ", number, " is the prompt ", field.text));
        ApplyDetail(block, detail, field);
        if (const std::string name = detail.Option("name"); !name.empty())
            output.constants[block.area] +=
                Concat("namespace ", block.Word(1), "Field { inline constexpr int ", name, " = ",
                       number, "; }\n");
    }

    // The records already in the file set the number of the first new one. With 12 stored and a
    // ring of 3, the new records are 12, 13 and 14, and their links are 13, 14 and 12.
    const std::size_t first = output.files[FieldFile].size() / sizeof(FieldDescriptor);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i].nextRecord = static_cast<std::int16_t>(first + (i + 1) % ring.size());
        output.PutRecord(FieldFile, first + i, ring[i]);
    }
    window.firstFieldRecord = static_cast<std::int16_t>(first);
    window.ownRecord = static_cast<std::int16_t>(block.Number(block.Word(0), 0, 100));
    output.PutRecord("QXSYS.SCR", window.ownRecord, window);
}

}  // namespace lettrova::compiler
