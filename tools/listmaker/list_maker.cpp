/*
 * Turns a ListPlan into a list on disk: a screen layout, a directory entry with its index
 * definitions, lookup tables, and then the records. MakeList drives the steps, and their order
 * matters because they share the globals ListLayout, CurrentList and Directory. The layout comes
 * first, since it fixes the record length and the stored widths that index parts and dBASE fields
 * are measured by. Records are added last, through the same OpenList and AddRow that callers can
 * use on their own.
 */
#include "listmaker/list_maker.h"

#include <algorithm>
#include <stdexcept>

#include "console/text.h"
#include "console/zip_codes.h"
#include "datastore/dbase_header.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/lookup_table.h"
#include "datastore/open_list.h"
#include "dialogue/masks.h"
#include "dialogue/window.h"

namespace lettrova::listmaker {

namespace {

constexpr int LeftMargin = 2;
constexpr int FirstRow = 2;

void Expect(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::invalid_argument(complaint);
}

// --- The layout

int UsualWidth(FieldType type) {
    using enum FieldType;
    // Widths count typed characters without mask literals, so a date is 6 for MMDDYY.
    switch (type) {
        case Boolean:
        case FirstFlag:
        case SecondFlag:
        case BarcodeChecksum: return 1;
        case State:
        case ReturnCode:
        case AddressRecordType:
        case DeliveryPoint:
        case CongressionalDistrict: return 2;
        case CountyCode: return 3;
        case RepeatCount:
        case CarrierRoute: return 4;
        case Zip: return 5;
        case Date: return 6;
        case WalkingSequence: return 7;
        case Numeric:
        case Calculated:
        case Counter: return 8;
        case ZipPlus4: return 9;
        case Phone:
        case Footnote: return 10;
        default: return 20;
    }
}

// Used only when the plan names no mask; a plan that gives NoMask itself keeps a date or phone
// field unmasked.
Byte UsualMask(FieldType type) {
    switch (type) {
        case FieldType::ZipPlus4: return ZipPlus4Mask;
        case FieldType::Date: return DateMask;
        case FieldType::Phone: return PhoneMask;
        default: return NoMask;
    }
}

// `rowBefore` is the row of the preceding field, and `offset` the one-based place in the record
// where the field's data starts. An empty caption gives a prompt of width 0; reading its character
// 0 is still valid and yields a zero.
FieldDescriptor Prompt(const FieldPlan& plan, int rowBefore, int offset) {
    FieldDescriptor prompt;
    prompt.text = plan.caption.empty() ? "" : plan.caption + ": ";
    prompt.width = static_cast<Byte>(prompt.text.size());
    prompt.type = static_cast<FieldType>(plan.caption[0]);
    prompt.column = static_cast<Byte>(plan.column != 0 ? plan.column : LeftMargin);
    prompt.row = static_cast<Byte>(plan.row != 0 ? plan.row : rowBefore + 1);
    prompt.colours = {Blue, LightCyan};
    prompt.offset = static_cast<std::int16_t>(offset);
    prompt.skipped = true;
    return prompt;
}

// Starts as a copy of the prompt, so both share row, colours and offset. The field begins where
// the prompt ends: "Name" at column 2 makes the six-character prompt "Name: ", which puts the
// field at column 8.
FieldDescriptor FieldAfter(const FieldDescriptor& prompt, const FieldPlan& plan) {
    FieldDescriptor field = prompt;
    field.kind = FieldKind::Input;
    field.skipped = false;
    field.column += prompt.width;
    field.type = plan.type;
    field.fieldClass = ClassOfType(plan.type);
    field.width = static_cast<Byte>(plan.width != 0 ? plan.width : UsualWidth(plan.type));
    field.mask = plan.mask.value_or(UsualMask(plan.type));
    field.tableOrFormat = plan.tableOrFormat;
    // The width must be set by now, as it sizes the blank text.
    field.text = plan.definition.empty() ? std::string(field.width, '\0') : plan.definition;
    return field;
}

Screen MakeLayout(const ListPlan& plan) {
    Screen layout;
    WindowRecord& window = layout.window;
    window = DefineWindow({.title = plan.description,
                           .x1 = 2,
                           .x2 = 79,
                           .y1 = 2,
                           .y2 = 23,
                           .frame = {Blue, Cyan},
                           .text = {White, Blue}});
    window.firstFieldRecord = window.ownRecord = NewScreen;
    window.forDbase = plan.kind == ListKind::Dbase;
    window.dateStamped = plan.kind == ListKind::DateStamped;
    // The character before 'A', so that the first amount field takes 'A'. After 'Z' the letters go
    // on with 'a', which the 27th amount field gets.
    window.lastVariable = '@';

    // Fields follow the record's prefix. With a prefix of P bytes and stored widths of 20 and 5,
    // the offsets are P+1 and P+21, and the record length is P+25.
    int length = window.forDbase ? sizeof DbaseActive : PrefixLength(window.dateStamped);
    int row = FirstRow - 1;
    for (const FieldPlan& fieldPlan : plan.fields) {
        const FieldDescriptor prompt = Prompt(fieldPlan, row, length + 1);
        const FieldDescriptor field = FieldAfter(prompt, fieldPlan);
        Expect(field.row <= window.Height(), fieldPlan.caption + " lies below the window");
        layout.fields.insert(layout.fields.end(), {prompt, field});
        length += field.StoredWidth();
        row = field.row;
        if (IsAmountType(field.type))
            window.lastVariable = window.lastVariable == 'Z' ? 'a' : window.lastVariable + 1;
    }
    // Tested while the length is still an int, before it is narrowed to 16 bits.
    Expect(!layout.fields.empty() && length <= MaxRecordLength, "too few fields, or too many");
    window.recordLength = static_cast<std::int16_t>(length);
    window.hasFormulas = layout.FindField(FieldType::Calculated).has_value();
    return layout;
}

// Prompts take the odd numbers: the plan's field 0 is number 2, field 1 is number 4.
FieldNumber NumberOfField(std::size_t placeInPlan) {
    return 2 * static_cast<int>(placeInPlan + 1);
}

void WriteLookupTables(const ListPlan& plan) {
    for (std::size_t i = 0; i < plan.fields.size(); ++i) {
        if (plan.fields[i].entries.empty())
            continue;
        LookupTableFile table;
        Require(table.OpenLookupTable(ListLayout.GetField(NumberOfField(i))), "a lookup table");
        // Entry numbers start at 1 for each field; a row's text refers to an entry by this number.
        for (int number = 0; const std::string& entry : plan.fields[i].entries)
            Require(table.WriteEntry(++number, entry), "a lookup table");
    }
}

// --- The indexes

IndexPartDef DefinePart(const ListPlan& plan, const IndexPartPlan& part) {
    // With duplicate captions the first field is the one found.
    const auto found = std::ranges::find(plan.fields, part.caption, &FieldPlan::caption);
    Expect(found != plan.fields.end(), "no field is called " + part.caption);
    const FieldNumber number = NumberOfField(found - plan.fields.begin());
    const int whole = std::min(ListLayout.GetField(number).StoredWidth(), MaxKeyLength);
    return {static_cast<std::int16_t>(number),
            static_cast<Byte>(part.length != 0 ? part.length : whole), part.kind};
}

// ZIP and carrier route make the ZIP index, or with a walking sequence the walking index.
void MarkPostalIndex(IndexParts& parts, Byte number) {
    // An unused part counts as type None, so an index with fewer parts simply fails the tests
    // below.
    const auto type = [&parts](int i) {
        return parts[i].IsUsed() ? ListLayout.GetField(parts[i].field).type : FieldType::None;
    };
    if (!IsZipType(type(0)))
        return;
    // List index numbers start at 1, and 0 means none yet. The first index that begins with a ZIP
    // keeps this place, whatever follows.
    if (CurrentList.firstZipIndex == 0) {
        CurrentList.firstZipIndex = number;
        CurrentList.firstZipIndexPart = 1;
    }
    if (type(1) != FieldType::CarrierRoute)
        return;
    parts[0].length = ZipWidth;
    if (type(2) == FieldType::WalkingSequence) {
        CurrentList.walkingIndex = number;
    } else {
        // The route part grows by one, so a length of 4 becomes 5, and whatever third part the
        // plan gave is dropped.
        CurrentList.zipIndex = number;
        ++parts[1].length;
        parts[2] = {};
    }
}

// Needs a freshly cleared CurrentList and a finished ListLayout. Too many indexes or parts make
// at() throw.
void DefineIndexes(const ListPlan& plan) {
    Byte count = 0;
    for (const std::vector<IndexPartPlan>& index : plan.indexes) {
        IndexParts& parts = CurrentList.indexes.at(count++);
        for (std::size_t i = 0; i < index.size(); ++i)
            parts.at(i) = DefinePart(plan, index[i]);
        MarkPostalIndex(parts, count);
    }
    // Summed only now, because MarkPostalIndex may have changed the part lengths.
    int totalLength = 0;
    for (const KeyLayout& keys : ListKeyLayouts())
        totalLength += keys.IndexKeyLength();
    CurrentList.indexCount = count;
    CurrentList.totalKeyLength = static_cast<std::int16_t>(totalLength);
}

// --- The files

struct Dbase3Field {
    std::array<char, 11> name{};
    char type = 'C';
    Unused<4> unused12{};
    Byte length = 0;
    Unused<15> unused17{};
};
// The struct is written out as raw bytes, so padding would shift every later field.
static_assert(sizeof(Dbase3Field) == 32);

void WriteEmptyDbaseFile(const ListPlan& plan) {
    constexpr char EndOfFields = '\r';
    // Room is reserved first and the header copied over it at the end, when the length is known.
    // Two fields give 32 + 2 * 32 + 1 = 97 bytes.
    std::string contents(sizeof(Dbase3Field), '\0');  // the header takes as much room as a field
    for (std::size_t i = 0; i < plan.fields.size(); ++i) {
        Dbase3Field field;
        const std::string name =
            TranslateChars(UpperCaseAscii(plan.fields[i].caption), " +-", "___");
        // At most ten characters are copied, which leaves a closing zero: "Postal address" becomes
        // "POSTAL_ADD".
        name.copy(field.name.data(), field.name.size() - 1);
        field.length = static_cast<Byte>(ListLayout.GetField(NumberOfField(i)).StoredWidth());
        contents += AsText(BytesOf(field));
    }
    contents += EndOfFields;

    Dbase3Header header;
    header.headerLength = static_cast<std::uint16_t>(contents.size());
    header.recordLength = static_cast<std::uint16_t>(CurrentList.recordLength);
    std::ranges::copy(BytesOf(header), contents.begin());
    CurrentList.dbaseHeaderLength = static_cast<std::int16_t>(contents.size());
    Require(WriteWholeFile(ListDataFile(), contents), ListDataFile());
}

void AddDirectoryEntry(const ListPlan& plan, int layoutNumber) {
    CurrentList = {};
    CurrentList.description = plan.description;
    CurrentList.drive = 'C';
    // "TEST" is split into 'T' and "EST"; an empty file name throws here.
    CurrentList.nameStart = plan.fileName.at(0);
    CurrentList.nameRest = plan.fileName.substr(1);
    CurrentList.layout = static_cast<std::int16_t>(layoutNumber);
    CurrentList.activeLabel = CurrentList.activeReport = CurrentList.activeForm = NoDefinition;
    CurrentList.selectionInfo = NoDefinition;
    CurrentList.recordLength = ListLayout.window.recordLength;
    CurrentList.dbase = plan.kind == ListKind::Dbase;
    // Index definitions and the dBASE header both read ListLayout, and the header also takes the
    // record length set above.
    DefineIndexes(plan);
    if (CurrentList.dbase) {
        CurrentList.dbaseDirectory = "\\LETTROV\\";
        WriteEmptyDbaseFile(plan);
    }

    // The new list goes at the end, so the raised count is also its number.
    Directory.currentList = Directory.listCount =
        static_cast<std::int16_t>(Directory.listCount + 1);
    WriteListEntry(Directory.currentList);
    WriteDirectoryHeader();
}

}  // namespace

int MakeList(const ListPlan& plan) {
    Expect(!ListFile.IsOpen(), "another list is still open");
    LoadMaskTable();
    LoadListDirectory();
    ListLayout = MakeLayout(plan);
    // The layout is saved before AddDirectoryEntry runs; if no layout number comes back, value()
    // throws and no entry is made.
    AddDirectoryEntry(plan, SaveScreen(ListLayout, NewScreen, LayoutFiles).value());
    WriteLookupTables(plan);

    OpenList();
    for (const Row& row : plan.records)
        AddRow(row);
    // Hiding and deleting wait until all rows are in, so no row can take a record this plan frees.
    // Deletion comes last, while the numbers in `hidden` still mean live records.
    for (const RecordNumber number : plan.hidden) {
        ReadListRecord(number);
        SetRecordHidden(true, number);
    }
    std::ranges::for_each(plan.deleted, DeleteListRecord);
    CloseListFiles();
    return Directory.currentList;
}

void OpenList() {
    LoadListDirectory();
    // The data file is tried only once the layout has loaded.
    Expect(LoadListLayout() && OpenListFile(), "the current list cannot be opened");
    OpenListIndexes();
}

void FillRecord(const Row& row) {
    // Clearing first keeps the previous record's data out of fields the row leaves out.
    ClearRecord(RecordBuffer);
    StampRecord(LastAction::Added);
    auto text = row.begin();
    for (const FieldDescriptor& field : ListLayout.fields) {
        if (field.IsInput() && text != row.end())
            PutRecordFieldText(field, *text++);
    }
    // Three texts for a list of two fields end up here, with RecordBuffer already filled; AddRow
    // then adds nothing.
    Expect(text == row.end(), "a row has more texts than the list has fields");
}

RecordNumber AddRow(const Row& row) {
    FillRecord(row);
    return AddListRecord();
}

}  // namespace lettrova::listmaker
