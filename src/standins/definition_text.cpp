/*
 * Turns the lines of a written label or form definition into the Screen that describes it. Lines
 * that begin with "|" become rows of fields, and the others set options by name. Parser reads all
 * lines before it builds the header, because the least number of lines depends on the rows seen.
 * Each option is removed as the header takes it, so that whatever is left over can be refused.
 * Errors are thrown as DefinitionError with the line held in `line_`, which moves back to an
 * option's own line when its value is used.
 */
#include "standins/definition_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <map>

#include "console/numbers.h"
#include "console/text.h"
#include "console/words.h"
#include "dialogue/masks.h"
#include "print/definitions.h"
#include "print/printers.h"

namespace lettrova::standins {

namespace {

// An item that the program fills in when it prints. `width` is the number of columns it takes up
// in the row, and the stored text is only the code byte followed by `suffix`.
struct SystemItem {
    std::string_view name;
    ItemCode code;
    int width;
    // Empty when the item may stand in both labels and forms.
    std::optional<DefinitionKind> only = std::nullopt;
    std::string_view suffix = {};
};

constexpr DefinitionKind Label = DefinitionKind::Label;
constexpr DefinitionKind Form = DefinitionKind::Form;

// A name may occur twice if the kinds differ: "counter" is 7 wide in a label and 11 in a form,
// each with its own code.
constexpr SystemItem SystemItems[] = {
    {"file", ItemCode::FileName, 8},
    {"record", ItemCode::RecordNumber, 10},
    {"blank", ItemCode::Blank, 1},
    {"barcode", ItemCode::Barcode, 11},
    {"barcode11", ItemCode::DeliveryPointBarcode, 13},
    {"zip", ItemCode::Zip, 12, Label},
    {"zip+check", ItemCode::Zip, 13, Label, "C"},
    {"digits", ItemCode::ZipDigits, 11, Label},
    {"digits+check", ItemCode::ZipDigits, 12, Label, "C"},
    {"plain-digits", ItemCode::PlainZipDigits, 11, Label},
    {"zone", ItemCode::Zone, 1, Label},
    {"postnet", ItemCode::PostnetPosition, 12, Label},
    {"counter", ItemCode::Sequence, 7, Label},
    {"counter0", ItemCode::ZeroFilledSequence, 7, Label},
    {"counter", ItemCode::Counter, 11, Form},
    {"date", ItemCode::Date, 8, Form},
    {"long-date", ItemCode::LongDate, 18, Form},
    {"time", ItemCode::Time, 8, Form},
    {"list", ItemCode::Description, 30, Form},
    {"tab", ItemCode::Tab, 1, Form},
    {"vertical-tab", ItemCode::VerticalTab, 1, Form},
    {"break", ItemCode::SoftBreak, 1, Form},
    {"keep", ItemCode::KeepLine, 1, Form},
    {"optional", ItemCode::DropEmptyLine, 1, Form},
};

// Reads one text, and remembers the line that it is at for its errors.
class Parser {
public:
    Parser(DefinitionKind kind, const Screen& layout) : kind_(kind), layout_(layout) {}

    Screen Parse(std::span<const std::string> lines) {
        for (const std::string& line : lines) {
            // Blank lines and remarks are counted too, so that the number in an error matches the
            // text, from 1.
            ++line_;
            // The bar must be the very first character. What follows is passed on untrimmed, since
            // leading blanks are columns.
            if (line.starts_with('|'))
                ReadRow(std::string_view(line).substr(1));
            else if (const std::string_view text = WithoutOuterBlanks(line);
                     !text.empty() && text[0] != '#')
                ReadOption(text);
        }
        if (definition_.fields.empty())
            Fail("there is nothing to print");

        // The header is kept in the bytes of the window record. The cast compiles only while both
        // types have the same size and are trivially copyable, so a header can't outgrow the
        // record unnoticed.
        definition_.window = kind_ == Label ? std::bit_cast<WindowRecord>(MakeLabelHeader())
                                            : std::bit_cast<WindowRecord>(MakeFormHeader());
        // This has to follow the cast, which overwrites the whole window record.
        definition_.window.firstFieldRecord = NewScreen;
        // What is left was not taken by the header: a misspelt name, or an option of the other
        // kind, such as "top" in a label. The map is sorted, so the first by name is reported, not
        // the first in the text.
        if (!options_.empty()) {
            line_ = options_.begin()->second.line;
            Fail("no option " + options_.begin()->first);
        }
        if (!(kind_ == Label ? LabelFits(definition_) : FormFits(definition_)))
            Fail("it is too wide or too long");
        return definition_;
    }

private:
    struct Option {
        std::string value;
        int line = 0;
    };

    [[noreturn]] void Fail(std::string_view reason) const {
        throw DefinitionError(Concat("Line ", line_, ": ", reason));
    }

    int Number(std::string_view text, int least, int most, int base = 10) const {
        // from_chars leaves the number alone when it finds no digits or the value overflows.
        // Starting below `least` makes both cases fail the range test, including an empty text,
        // for which the end pointer alone would look right.
        int number = least - 1;
        if (std::from_chars(text.begin(), text.end(), number, base).ptr != text.end() ||
            number < least || number > most)
            Fail(Concat(text, " is not ", least, " to ", most));
        return number;
    }

    void ReadOption(std::string_view text) {
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            Fail("no \"=\" or leading \"|\"");
        // "Width = 40" is stored as "width" with the value "40". The first "=" divides the line,
        // so a value may contain more of them. A repeated name replaces the earlier value and its
        // line.
        options_[LowerCaseAscii(WithoutTrailingBlanks(text.substr(0, equals)))] = {
            std::string(WithoutLeadingBlanks(text.substr(equals + 1))), line_};
    }

    std::string TakeText(const std::string& name, std::string_view fallback) {
        // Taking the option out of the map marks it as known. Its line becomes the current one, so
        // that a check on the value that fails afterwards names the right place.
        const auto option = options_.extract(name);
        if (option.empty())
            return std::string(fallback);
        line_ = option.mapped().line;
        return option.mapped().value;
    }

    Byte TakeNumber(const std::string& name, int fallback, int least = 0, int most = 255) {
        // The fallback goes through the same range check as a written value. The default upper
        // limit of 255 is what fits in a Byte.
        return static_cast<Byte>(Number(TakeText(name, LongToText(fallback)), least, most));
    }

    char TakeSwitch(const std::string& name) {
        const std::string value = UpperCaseAscii(TakeText(name, "no"));
        if (value != "YES" && value != "NO")
            Fail(name + " is not yes or no");
        // The whole word is required in either case of letters, but only 'Y' or 'N' is stored.
        return value.front();
    }

    // Empty, unless the text sets it, so that a stored counter can go on.
    std::string TakeCounter(int most) {
        const std::string text = TakeText("counter", "");
        // The text is checked as a number and written anew, so "007" is kept as 7.
        return text.empty() ? text : LongToText(Number(text, 0, most));
    }

    template <typename Header>
    void TakeCommonOptions(Header& header) {
        header.name = TakeText("name", kind_ == Label ? "Label" : "Form");
        header.slot = TakeNumber("printer", 1, 1, FixedLengthSlot);
        header.leftMargin = TakeNumber("left", 0);
        header.pitch = TakeNumber("pitch", 10);
        if (header.pitch != 10 && header.pitch != 12 && header.pitch != 16)
            Fail("pitch is not 10, 12 or 16");
        header.spacing = static_cast<Spacing>(TakeNumber("spacing", 6, 0, 8));
    }

    LabelHeader MakeLabelHeader() {
        LabelHeader header;
        TakeCommonOptions(header);
        header.counter = TakeCounter(9'999'999);
        // With the corner at 1, the right column and bottom row equal the width and the number of
        // lines.
        header.x1 = header.y1 = 1;
        header.x2 = TakeNumber("width", 40, 1, MaxRowWidth);
        // All rows have been read by now, so `row_` is their number. It is both the default and
        // the least value: with five rows, "lines=4" is refused.
        header.y2 = TakeNumber("lines", row_, row_, MaxLabelLines);
        header.across = TakeNumber("across", 1, 1);
        // The limit uses the width set above, so the order matters. A width of 40 allows a gap of
        // 0 to 39.
        header.gap = TakeNumber("gap", 0, 0, header.x2 - 1);
        header.linesBetween = TakeNumber("between", 1);
        header.capitals = TakeSwitch("capitals");
        header.formFeed = TakeSwitch("form_feed");
        header.barcodeLine = TakeSwitch("barcode");
        header.deliveryPoint = TakeSwitch("delivery_point");
        header.barcodeIndent = TakeNumber("barcode_indent", 0);
        header.linesBeforeBarcode = TakeNumber("barcode_skip", 0);
        header.laserTopMargin = TakeNumber("laser_top", 0);
        header.laserTextLength = TakeNumber("laser_lines", 0);
        return header;
    }

    FormHeader MakeFormHeader() {
        FormHeader header;
        TakeCommonOptions(header);
        header.counter = TakeCounter(999'999'999);
        header.width = TakeNumber("width", 80, 1, MaxRowWidth);
        header.lines = TakeNumber("lines", row_, row_, MaxFormLines);
        header.topMargin = TakeNumber("top", 0);
        header.bottomMargin = TakeNumber("bottom", 0);
        return header;
    }

    // Items stand side by side; each blank between them is a column.
    void ReadRow(std::string_view text) {
        // An empty row, a bar alone, counts as well and leaves its line blank.
        if (++row_ > (kind_ == Label ? MaxLabelLines : MaxFormLines))
            Fail("too many rows");
        column_ = 1;
        // Trimming before each turn ensures that something other than a blank remains, so the
        // search below finds a start. Blanks at the end of a row therefore have no effect.
        while (!(text = WithoutTrailingBlanks(text)).empty()) {
            const std::size_t start = text.find_first_not_of(' ');
            // "|  Name" has two leading blanks, which put the text in column 3.
            column_ += static_cast<int>(start);
            text.remove_prefix(start);
            if (!text.starts_with('{')) {
                // The literal runs to the next brace without the blanks before it. In "To {1}",
                // "To" fills columns 1 and 2, the blank is counted in the next turn, and the field
                // stands in column 4.
                const std::string_view literal =
                    WithoutTrailingBlanks(text.substr(0, text.find('{')));
                AddText(FieldKind::Prompt, Unescaped(literal));
                // The raw length is removed, not the unescaped one, since an escape is three
                // characters here but one column in print.
                text.remove_prefix(std::max<std::size_t>(literal.size(), 1));
            } else if (const std::size_t close = text.find('}'); close != std::string_view::npos) {
                ReadItem(WithoutOuterBlanks(text.substr(1, close - 1)));
                text.remove_prefix(close + 1);
            } else {
                Fail("\"{\" without \"}\"");
            }
        }
    }

    std::string Unescaped(std::string_view text) const {
        std::string bytes;
        // A backslash and two hexadecimal digits give one byte, so "\41" is "A". Zero is refused.
        // A brace that is to be printed must be written "\7B", as a plain one opens an item, and a
        // backslash "\5C".
        for (std::size_t i = 0; i < text.size(); i += text[i] == '\\' ? 3 : 1)
            bytes += text[i] == '\\' ? static_cast<char>(Number(text.substr(i + 1, 2), 1, 255, 16))
                                     : text[i];
        return bytes;
    }

    void ReadItem(std::string_view name) {
        if (name.starts_with('>'))
            column_ = Number(name.substr(1), 1, MaxRowWidth);
        else if (name.starts_with('@') && kind_ == Form)
            AddText(FieldKind::SystemItem, name);
        else if (name == "#close")
            AddText(FieldKind::Prompt, {&Steering::Squeeze, 1});
        else if (name.starts_with('#'))
            AddSystemItem(LowerCaseAscii(name.substr(1)));
        else
            AddField(name);
    }

    void Add(FieldDescriptor item, int width) {
        // The column is checked before it is narrowed to a Byte. Only the start of the item is
        // tested here; Parse puts the finished definition through LabelFits or FormFits.
        if (column_ > MaxRowWidth)
            Fail("the row is too wide");
        item.column = static_cast<Byte>(column_);
        item.row = static_cast<Byte>(row_);
        definition_.fields.push_back(item);
        column_ += width;
    }

    void AddText(FieldKind kind, std::string_view text, std::optional<int> width = std::nullopt) {
        FieldDescriptor item;
        if (text.size() > item.text.Capacity)
            Fail("a text is longer than 80");
        item.kind = kind;
        item.text = text;
        // Ordinary text is as wide as it is long. A system item brings its own width: "zip+check"
        // is stored as two characters but takes 13 columns.
        item.width = static_cast<Byte>(width.value_or(Length(text)));
        Add(item, item.width);
    }

    void AddSystemItem(const std::string& name) {
        for (const SystemItem& item : SystemItems) {
            if (item.name == name && item.only.value_or(kind_) == kind_)
                return AddText(FieldKind::SystemItem,
                               Concat(static_cast<char>(item.code), item.suffix), item.width);
        }
        Fail("no item #" + name);
    }

    // Takes " key=n" off the end of an item.
    std::optional<int> TakeSuffix(std::string_view& text, std::string_view key) const {
        const std::size_t start = text.rfind(key);
        // A blank after the key's own means that the key is not the last part of the item, and it
        // is then left in the name.
        if (start == std::string_view::npos || Contains(text.substr(start + 1), ' '))
            return std::nullopt;
        const int number = Number(text.substr(start + key.size()), 1, 80);
        text = WithoutTrailingBlanks(text.substr(0, start));
        return number;
    }

    void AddField(std::string_view name) {
        // The cut is taken off first and so must be written last, as in "1 width=20 cut=5". The
        // other way round, " cut=" stays in the name and no field is found.
        const int cut = TakeSuffix(name, " cut=").value_or(0);
        const std::optional<int> width = TakeSuffix(name, " width=");
        // A copy, so the changes below don't touch the layout.
        FieldDescriptor item = FindField(name);
        item.SetType(item.storedType == FieldType::None ? item.type : item.storedType);
        CutOf(item) = static_cast<Byte>(cut);

        // Without a width, a field of 30 with a cut of 5 gets 25 columns, and never fewer than
        // one. A width that is given is used as it is, with the cut not deducted.
        const int room = width.value_or(std::max(item.width - cut, 1));
        item.text = std::string(room, 'X');
        // The item keeps the columns that its value is printed in, so that what follows it stands
        // after the whole value.
        Add(item, DisplayWidth(item, room));
    }

    const FieldDescriptor& FindField(std::string_view name) const {
        int count = 0;
        for (FieldNumber number = 1; number <= layout_.FieldCount(); ++number) {
            // The number counts only the input fields, from 1, and is compared as text. A field is
            // also found by its caption, whatever the case of the letters, and the first match in
            // the layout's order wins.
            if (layout_.GetField(number).IsInput() &&
                (LongToText(++count) == name ||
                 CompareTextNoCase(WithoutOuterBlanks(GetFieldCaption(layout_, number)), name) ==
                     0))
                return layout_.GetField(number);
        }
        Fail(Concat("no field ", name));
    }

    DefinitionKind kind_;
    // Held by reference, so the layout must outlive the parser; ParseDefinition uses one parser
    // for a single call.
    const Screen& layout_;
    Screen definition_;
    std::map<std::string, Option> options_;
    int line_ = 0;
    int row_ = 0;
    int column_ = 1;
};

}  // namespace

Screen ParseDefinition(DefinitionKind kind, std::span<const std::string> lines,
                       const Screen& layout) {
    return Parser(kind, layout).Parse(lines);
}

}  // namespace lettrova::standins
