/*
 * Fills in the index part of a ListEntry from a drawing, from a script's keyword values, or from a
 * choice among the indexes it already has. Each of the three ways puts the defined indexes at the
 * front, settles which is the ZIP index, and then calls SetIndexMarks, which works out the
 * remaining counts and numbers from list.indexes. The shape tests for postal indexes are shared,
 * so a drawing and a script are judged by the same pattern of ZIP code, carrier route and walking
 * sequence.
 */
#include "layoutdef/index_rules.h"

#include <algorithm>
#include <vector>

#include "console/numbers.h"
#include "console/text.h"
#include "console/words.h"
#include "console/zip_codes.h"
#include "fields/layout_fields.h"

namespace lettrova::layoutdef {

namespace {

bool SameParts(const IndexParts& one, const IndexParts& other) {
    return std::ranges::equal(one, other, [](const IndexPartDef& a, const IndexPartDef& b) {
        // For two parts without a field, length and kind do not matter.
        return a.field == b.field && (!a.IsUsed() || (a.length == b.length && a.kind == b.kind));
    });
}

FieldType TypeOf(const IndexPartDef& part, const Screen& layout) {
    // An unused part has no field to look up, so it gets a type that matches none of the postal
    // tests.
    return part.IsUsed() ? layout.GetField(part.field).type : FieldType::None;
}

bool BeginsWithZipAndRoute(const IndexParts& index, const Screen& layout) {
    return IsZipType(TypeOf(index[0], layout)) &&
           TypeOf(index[1], layout) == FieldType::CarrierRoute;
}

bool IsWalkingIndex(const IndexParts& index, const Screen& layout) {
    return BeginsWithZipAndRoute(index, layout) && index[0].length == ZipWidth &&
           TypeOf(index[2], layout) == FieldType::WalkingSequence;
}

// The last character of the ZIP index's keys is a mark, which must not cost a character of the
// carrier route.
bool CanBeZipIndex(const IndexParts& index, const Screen& layout) {
    // A route field of width 4 must therefore be taken with a length of 5. ShapePostalIndex adds
    // that extra character for a drawing; a script has to ask for it.
    return BeginsWithZipAndRoute(index, layout) && !index[2].IsUsed() &&
           index[0].length == ZipWidth &&
           index[1].length == layout.GetField(index[1].field).width + 1;
}

// Everything in the entry that follows from its IndexDef, except which one is the ZIP index.
void SetIndexMarks(const Screen& layout, ListEntry& list) {
    int count = 0;
    int total = 0;
    // Cleared first, so that a list without such an index ends up with 0. The numbers given below
    // count defined indexes only, and equal their places because the callers leave no gaps.
    list.firstZipIndex = list.firstZipIndexPart = list.indexSpare = list.walkingIndex = 0;
    for (const IndexParts& index : list.indexes) {
        if (!IsDefined(index))
            continue;
        const auto number = static_cast<Byte>(++count);
        // A sounds-like part counts with the length of its code, not with the length taken from
        // the field.
        for (const IndexPartDef& part : index)
            total += part.IsSoundsLike() ? SoundexLength : part.length;
        // The last walking index is the one noted, whereas for the first ZIP index the earliest
        // stays.
        if (IsWalkingIndex(index, layout))
            list.walkingIndex = number;
        if (list.firstZipIndex == 0 && IsZipType(TypeOf(index[0], layout))) {
            list.firstZipIndex = number;
            list.firstZipIndexPart = 1;
        }
    }
    list.indexCount = static_cast<std::int16_t>(count);
    list.totalKeyLength = static_cast<std::int16_t>(total);
}

// Moves the defined parts and indexes to the front.
void CloseUp(IndexDef& indexes) {
    // The partition is stable because the order of the parts makes the key. It returns the unused
    // tail, which is blanked so that no old lengths remain in it.
    for (IndexParts& index : indexes)
        std::ranges::fill(std::ranges::stable_partition(index, &IndexPartDef::IsUsed),
                          IndexPartDef{});
    std::ranges::stable_partition(indexes, IsDefined);
}

// Where the ZIP index of `before` stands among `indexes`, unchanged; 0 when it does not.
Byte FindOldZipIndex(const IndexDef& indexes, const ListEntry& before) {
    // The number is used as a subscript below, so it is checked first.
    if (before.zipIndex < 1 || before.zipIndex > MaxIndexes)
        return 0;
    const IndexParts& old = before.indexes[before.zipIndex - 1];
    for (Byte number = 1; number <= MaxIndexes; ++number) {
        // Without the test on `old`, an undefined index would match the first empty slot.
        if (IsDefined(old) && SameParts(indexes[number - 1], old))
            return number;
    }
    return 0;
}

// --- From a drawing

IndexPartDef PartOfRun(const KeyRun& run, const Screen& layout) {
    const FieldDescriptor& field = layout.GetField(run.source.field);
    // A run drawn wider than the field is cut to what the field stores: 12 positions over a field
    // of 10 give a part of 10.
    IndexPartDef part{static_cast<std::int16_t>(run.source.field),
                      static_cast<Byte>(std::min(run.span.width, field.StoredWidth()))};
    if (run.source.soundsLike)
        part.kind = field.type == FieldType::DeliveryAddress ? KeyPartKind::Street
                                                             : KeyPartKind::SoundsLike;
    return part;
}

// Gives an index that begins with ZIP code and carrier route the form of the walking-sequence
// index or else of the ZIP index. True for the latter.
bool ShapePostalIndex(IndexParts& index, const Screen& layout) {
    if (!BeginsWithZipAndRoute(index, layout))
        return false;
    // Set before the next test, which accepts only a ZIP part of exactly this length.
    index[0].length = ZipWidth;
    if (IsWalkingIndex(index, layout))
        return false;
    ++index[1].length;  // room for the mark
    index[2] = {};
    return true;
}

// --- From a script

bool LiesInLayout(FieldNumber number, int length, const Screen& layout) {
    if (number < 1 || number > layout.FieldCount() || length < 1)
        return false;
    const FieldDescriptor& field = layout.GetField(number);
    const int mark = field.type == FieldType::CarrierRoute ? 1 : 0;
    // With a record of 100 and a field at offset 91, up to 10 characters can be taken, or 11 for a
    // carrier route. The end of the record is the limit, not the width of the field.
    return field.IsInput() && length <= layout.window.recordLength - field.offset + 1 + mark;
}

int WidthOf(const IndexParts& index) {
    return index[0].length + index[1].length + index[2].length;
}

Byte ChooseZipIndex(const IndexDef& indexes, const Screen& layout, const ListEntry& before) {
    // An unchanged ZIP index keeps its role. Otherwise the search runs from the last index down
    // and stops at the first that fits, so the highest number wins.
    Byte chosen = FindOldZipIndex(indexes, before);
    for (Byte number = MaxIndexes; number >= 1 && chosen == 0; --number) {
        if (CanBeZipIndex(indexes[number - 1], layout))
            chosen = number;
    }
    return chosen;
}

}  // namespace

void DeriveIndexes(const IndexKeyGrid& grid, const Screen& layout, ListEntry& list) {
    list.indexes = {};
    list.zipIndex = 0;
    Byte count = 0;
    for (int row = 1; row <= MaxIndexes; ++row) {
        const std::vector<KeyRun> runs = grid.Runs(row);
        if (runs.empty())
            continue;
        // Empty rows are skipped, so drawings in rows 1 and 3 become indexes 1 and 2. Runs beyond
        // the number of parts an index can hold are ignored.
        IndexParts& index = list.indexes[count++];
        for (std::size_t part = 0; part < std::min(runs.size(), index.size()); ++part)
            index[part] = PartOfRun(runs[part], layout);
        if (ShapePostalIndex(index, layout))
            list.zipIndex = count;
    }
    SetIndexMarks(layout, list);
}

std::optional<std::string> ApplyIndexKeywords(const IndexKeywordValues& values,
                                              const Screen& layout, ListEntry& list) {
    constexpr std::string_view KeyTooLong = "Index Key Longer Than 30";

    // The changes are made to a copy, so a refusal at any later point leaves the entry as it was.
    IndexDef indexes = list.indexes;
    for (int n = 0; n < std::ssize(values); ++n) {
        const std::string_view value = values[n];
        // A value such as "City-10" asks for 10 characters of the field captioned City. One
        // without a dash, or whose field number comes out as 0, leaves its part unchanged.
        const std::size_t dash = value.find('-');
        const FieldNumber field =
            dash == value.npos ? 0 : FieldNumberByCaption(layout, value.substr(0, dash));
        if (field == 0)
            continue;
        const int length = ParseNumber(value.substr(dash + 1));
        // Together with the lower bound in LiesInLayout, this keeps the length within range before
        // it is narrowed to a Byte.
        if (length > MaxKeyLength)
            return std::string(KeyTooLong);
        if (!LiesInLayout(field, length, layout))
            return Concat(TakeWord(IndexKeywords, n + 1), " Is Outside The Layout");

        IndexParts& index = indexes[n / MaxIndexParts];
        // A value for the first part starts the index afresh, while one for a later part alters
        // only that part.
        if (n % MaxIndexParts == 0)
            index = {};
        index[n % MaxIndexParts] = {static_cast<std::int16_t>(field), static_cast<Byte>(length)};
    }

    CloseUp(indexes);
    if (std::ranges::any_of(indexes, [](auto& index) { return WidthOf(index) > MaxKeyLength; }))
        return std::string(KeyTooLong);

    // Must come before the indexes are replaced, because the old ZIP index is still read from
    // `list`.
    list.zipIndex = ChooseZipIndex(indexes, layout, list);
    list.indexes = indexes;
    SetIndexMarks(layout, list);
    return std::nullopt;
}

void KeepIndexes(std::array<bool, MaxIndexes> kept, const Screen& layout, ListEntry& list) {
    // The old entry is needed while its own indexes are being emptied and refilled.
    const ListEntry before = list;
    list.indexes = {};
    list.zipIndex = 0;
    Byte count = 0;
    for (int number = 1; number <= MaxIndexes; ++number) {
        if (!kept[number - 1] || !IsDefined(before.indexes[number - 1]))
            continue;
        list.indexes[count++] = before.indexes[number - 1];
        // The ZIP index is renumbered with its new place: keeping only 2 and 3, with 3 as the ZIP
        // index, makes it 2.
        if (before.zipIndex == number)
            list.zipIndex = count;
    }
    SetIndexMarks(layout, list);
}

bool SameKeys(const ListEntry& one, int oneIndex, const ListEntry& other, int otherIndex) {
    // Equal parts are not enough, because the keys of a ZIP index end in a mark that others lack.
    return SameParts(one.indexes[oneIndex - 1], other.indexes[otherIndex - 1]) &&
           (one.zipIndex == oneIndex) == (other.zipIndex == otherIndex);
}

}  // namespace lettrova::layoutdef
