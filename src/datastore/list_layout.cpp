/*
 * Loads the screen layout of the current list into ListLayout, checks it against the list's entry,
 * and derives captions and status fields from it. LoadListLayout comes first, since the status
 * fields and GetLayoutFieldCaption work on the layout it leaves in ListLayout. AddStatusFields
 * appends prompts and inputs behind the layout's own fields, and RemoveStatusFields cuts them off
 * again, so the two must agree on their order.
 */
#include "datastore/list_layout.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/record.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "platform/codepage.h"
#include "texts/datastore.h"

namespace lettrova {

namespace {

constexpr std::size_t LongestIndexCaption = 30;

// A caption is not shortened below these.
constexpr std::array<int, MaxIndexParts> ShortestPartCaptions = {8, 6, 6};

// A prompt and the input field that follows it, both on row 1.
struct StatusField {
    std::string_view prompt;
    Byte promptColumn;
    Byte column;
    FieldType type;
    Byte width;
    Byte mask;
    FieldClass fieldClass;
    // Counted from 1, so the date stamps add 1 to offsetof. The record number has 0, as it is not
    // among the record's bytes.
    std::int16_t offset;
};

constexpr StatusField RecordNumberField = {
    "Rec #: ", 2, 10, FieldType::RecordNumber, 8, NoMask, FieldClass::Number, 0};

constexpr std::array<StatusField, 3> DateStampFields = {{
    {"Transaction: ", 20, 32, FieldType::LastAction, 1, NoMask, FieldClass::Transaction,
     offsetof(RecordPrefix, lastAction) + 1},
    {"Added: ", 43, 50, FieldType::DateAdded, 6, DateMask, FieldClass::Digits,
     offsetof(RecordPrefix, added) + 1},
    {"Updtd: ", 63, 70, FieldType::DateChanged, 6, DateMask, FieldClass::Digits,
     offsetof(RecordPrefix, changed) + 1},
}};

void AppendStatusField(const StatusField& status) {
    FieldDescriptor prompt;
    prompt.text = status.prompt;
    prompt.column = status.promptColumn;
    prompt.row = 1;

    FieldDescriptor field;
    field.kind = FieldKind::Input;
    field.column = status.column;
    field.row = 1;
    field.type = status.type;
    field.width = status.width;
    field.mask = status.mask;
    field.fieldClass = status.fieldClass;
    field.offset = status.offset;
    ListLayout.fields.insert(ListLayout.fields.end(), {prompt, field});
}

// Each input must lie behind the record's prefix and end within the record. At a record length of
// 100, a field stored in 10 bytes fits at offset 91, where it ends at 91 + 10 - 1 = 100, but not
// at 92.
bool FitsList(const Screen& layout, const ListEntry& list) {
    const int length = list.recordLength;
    const int prefix = list.dbase ? sizeof DbaseActive : PrefixLength(layout.window.dateStamped);
    const auto liesOutside = [&](const FieldDescriptor& field) {
        return field.IsInput() &&
               (field.offset <= prefix || field.offset + field.StoredWidth() - 1 > length);
    };
    return !layout.damaged && layout.window.recordLength == length && length <= MaxRecordLength &&
           !(list.dbase && layout.window.dateStamped) &&
           std::ranges::any_of(layout.fields, &FieldDescriptor::IsInput) &&
           std::ranges::none_of(layout.fields, liesOutside);
}

// Marks the parts whose key is not the plain text of the field.
std::string PartCaption(const Screen& layout, const IndexPartDef& part) {
    const std::string caption = GetFieldCaption(layout, part.field);
    if (part.kind == KeyPartKind::Text)
        return caption;
    return Concat(part.IsSoundsLike() ? Glyph(U'♫') : Glyph(U'≥'), ' ', caption);
}

std::string IndexCaption(const Screen& layout, const IndexParts& parts, int width) {
    std::array<std::string, MaxIndexParts> texts;
    for (int i = 0; i < MaxIndexParts; ++i) {
        if (parts[i].IsUsed())
            texts[i] = Concat(i > 0 ? "/" : "", PartCaption(layout, parts[i]));
    }
    const auto joined = [&texts] { return Concat(texts[0], texts[1], texts[2]); };
    // Each pass takes one character from every part still above its minimum. Parts of 12 and 9
    // characters, the slash included, make 21; for a width of 20 one pass leaves 11 and 8. The
    // loop also ends when no part can give more, so the result may stay wider than asked.
    for (bool shortened = true; shortened && Length(joined()) > width;) {
        shortened = false;
        for (int i = 0; i < MaxIndexParts; ++i) {
            if (Length(texts[i]) > ShortestPartCaptions[i]) {
                texts[i].pop_back();
                shortened = true;
            }
        }
    }
    return joined().substr(0, LongestIndexCaption);
}

}  // namespace

bool LoadListLayout() {
    // These are copies of fields of the previous layout, so they are dropped even if loading
    // fails.
    SpecialFields = {};
    // The entry that stands for no list is all zeros.
    if (CurrentList.layout < 0 || CurrentList.recordLength <= 0) {
        ListLayout = {};
        ShowMessage(Message::ListWithoutLayout, CurrentList.description);
        return false;
    }
    // A layout that fails the check stays in ListLayout, so the caller must heed the result.
    ListLayout = LoadScreen(LayoutFiles, CurrentList.layout);
    if (FitsList(ListLayout, CurrentList))
        return true;
    ShowMessage(Message::ListLayoutDamaged, CurrentList.description);
    return false;
}

std::string GetLayoutFieldCaption(FieldNumber field, int width) {
    return PadRight(GetFieldCaption(ListLayout, field), width, '_');
}

// Indexes that are not defined are skipped, so a caption's place is not always the number of its
// index. The parts come from CurrentList, and their field numbers are looked up in `layout`.
std::vector<std::string> BuildIndexCaptions(const Screen& layout, int width) {
    std::vector<std::string> captions = {"Record Number"};
    for (const IndexParts& parts : CurrentList.indexes) {
        if (IsDefined(parts))
            captions.push_back(IndexCaption(layout, parts, width));
    }
    return captions;
}

void AddStatusFields() {
    // Makes a repeated call harmless: the fields are replaced, not doubled.
    RemoveStatusFields();
    BaseWindow = ListLayout.window;
    AppendStatusField(RecordNumberField);
    if (!ListLayout.window.dateStamped)
        return;
    std::ranges::for_each(DateStampFields, AppendStatusField);
    // This set is shared by all fields of the class, so it is emptied before the allowed letters
    // and the blank go in.
    CharacterSet& actions = AnswerSet(FieldClass::Transaction);
    actions.reset();
    for (const char action : std::string_view(" AHMT"))
        actions.set(action);
}

// With 20 fields of its own, the layout has the prompt as number 21 and the record number as 22,
// so 22 - 2 keeps the first 20 and drops the date stamps too. When there is no such field, the
// empty optional compares as less than 2 and nothing happens.
void RemoveStatusFields() {
    // They begin with the prompt in front of the record number.
    if (const auto number = ListLayout.FindField(FieldType::RecordNumber); number > 2)
        ListLayout.fields.resize(*number - 2);
}

}  // namespace lettrova
