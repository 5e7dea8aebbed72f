/*
 * Keeps selection sets in the same record formats as screens: a SetHeader is laid over a
 * WindowRecord and each SelectionCriterion over a FieldDescriptor, so the screen functions can
 * load and save them. Saving encodes the header and criteria into a Screen; loading decodes them
 * and refuses the whole set if one part makes no sense. The directory and deletion read the header
 * file directly, by record number. That number is the identity of a set, since names may repeat.
 */
#include "select/set_files.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "console/numbers.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "platform/files.h"
#include "texts/common.h"
#include "texts/select.h"

namespace lettrova {

namespace {

// The number in the name of an unused field is its byte offset. For example, unused92 is 25 bytes
// long, so layout begins at 92 + 25 = 117, as asserted below. A field that is added or resized has
// to take its bytes from the unused ones next to it, or saved files are read wrongly.
struct SetHeader {
    ShortString<MaxSetNameLength> name;
    Int32 limit;  // none unless it is above 0
    Unused<25> unused35{};
    char includeHidden = 0;  // 'Y'
    Unused<9> unused61{};
    Int16 firstCriterion = -1;
    Unused<19> unused72{};
    Flag deleted;
    Unused<25> unused92{};
    Int16 layout;
    Unused<1> unused119{};
    Int16 samplingN;  // negative for random sampling
    Flag allBut;
    Flag samplingActive;
    Flag samplingOrLimit;
};
// std::bit_cast needs equal sizes, and the offsets of firstCriterion and deleted must agree
// because code for screens works on the same bytes.
static_assert(sizeof(SetHeader) == sizeof(WindowRecord));
static_assert(offsetof(SetHeader, firstCriterion) == offsetof(WindowRecord, firstFieldRecord));
static_assert(offsetof(SetHeader, deleted) == offsetof(WindowRecord, deleted));
static_assert(offsetof(SetHeader, layout) == 117);

// A From/Thru criterion is two of these in a row.
struct SelectionCriterion {
    ShortString<80> value;
    Byte compareLength = 0;
    Operator op{};
    FieldType type = FieldType::None;
    Unused<4> unused84{};
    Int16 offset;
    Flag multi;
    Unused<2> unused91{};
    Flag orFlag;
    Unused<2> unused94{};
    Byte tableOrFormat = 0;
    Unused<9> unused97{};
};
static_assert(sizeof(SelectionCriterion) == sizeof(FieldDescriptor));
static_assert(offsetof(SelectionCriterion, orFlag) == 93);

FieldDescriptor EncodeCriterion(const Criterion& criterion, std::string_view value) {
    SelectionCriterion stored;
    stored.value = value;
    stored.compareLength = static_cast<Byte>(criterion.compareLength);
    stored.op = criterion.op;
    stored.type = criterion.type;
    stored.offset = static_cast<std::int16_t>(criterion.offset);
    stored.multi = criterion.multi;
    stored.orFlag = criterion.connector == Connector::Or;
    stored.tableOrFormat = criterion.tableOrFormat;
    return std::bit_cast<FieldDescriptor>(stored);
}

// Turns the stored records back into criteria, where a From/Thru pair becomes one: records for
// Equal, From and Thru give two criteria. An unknown operator, or a From without its Thru, makes
// the result empty, because dropping one criterion would select other records.
std::optional<Criteria> DecodeCriteria(const std::vector<FieldDescriptor>& nodes) {
    Criteria criteria;
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        const auto first = std::bit_cast<SelectionCriterion>(*node);
        const bool pair = first.op == Operator::FromThru;
        // For a pair the increment moves node on to the Thru record, so the step of the loop then
        // goes past both. It is evaluated only for a pair with a valid operator.
        if (first.op < Operator::Equal || first.op > Operator::InvalidZip ||
            (pair && ++node == nodes.end()))
            return std::nullopt;
        // For a single criterion this is the same record as first. For a pair, the Thru value and
        // the connector come from the second record.
        const auto last = std::bit_cast<SelectionCriterion>(*node);
        criteria.push_back({.op = first.op,
                            .value = first.value.str(),
                            .thruValue = pair ? last.value.str() : "",
                            .connector = last.orFlag ? Connector::Or : Connector::And,
                            .multi = first.multi,
                            .type = first.type,
                            .offset = first.offset,
                            .tableOrFormat = first.tableOrFormat,
                            .compareLength = first.compareLength});
    }
    return criteria;
}

// Fills in only what belongs to the set. The unused bytes, firstCriterion and deleted stay as the
// caller passed them.
void EncodeHeader(const SelectionSet& set, int layout, SetHeader& header) {
    const Sampling sampling = set.sampling.value_or(Sampling{.n = 0});
    header.name = set.name;
    header.limit = set.limit.value_or(0);
    header.includeHidden = set.includeHidden ? 'Y' : 'N';
    header.layout = static_cast<std::int16_t>(layout);
    // The sign carries the kind: random sampling of 1 in 10 is stored as -10, and DecodeSampling
    // turns it back into 10. The other two kinds are both positive, and allBut tells them apart.
    header.samplingN = static_cast<std::int16_t>(
        sampling.kind == Sampling::Kind::Random ? -sampling.n : sampling.n);
    header.allBut = sampling.kind == Sampling::Kind::AllButNth;
    header.samplingActive = set.sampling.has_value();
    header.samplingOrLimit = set.sampling || set.limit;
}

std::optional<Sampling> DecodeSampling(const SetHeader& header) {
    if (!header.samplingActive)
        return std::nullopt;
    if (header.samplingN < 0)
        return Sampling{Sampling::Kind::Random, -header.samplingN};
    return Sampling{header.allBut ? Sampling::Kind::AllButNth : Sampling::Kind::EveryNth,
                    header.samplingN};
}

}  // namespace

std::vector<SetDirectoryEntry> LoadSetDirectory(int layout) {
    const std::string_view path = SelectionFiles.headers;
    File file;
    if (Failed(file.Open(path, OpenMode::Read)))
        Require(file.Open(path, OpenMode::UpdateOrCreate), path);

    std::vector<SetDirectoryEntry> sets;
    const int count = CountScreens(SelectionFiles);
    // The cap counts sets of this layout and not records, and it is reached in file order, before
    // the sort.
    for (int record = 0; record < count && std::ssize(sets) < MaxSelectionSets; ++record) {
        SetHeader header;
        Require(file.ReadRecord(record, header), path);
        if (header.layout == layout && !header.deleted)
            sets.push_back({header.name.str(), record});
    }
    // The record number is kept in the entry because sorting breaks the link between position and
    // record. Sets with equal names stay in file order.
    std::ranges::stable_sort(sets, {}, &SetDirectoryEntry::name);
    return sets;
}

// The deleted flag is not looked at, so the record should come from LoadSetDirectory, which leaves
// deleted sets out. A stored limit of 0 or less is read as no limit.
std::optional<SelectionSet> LoadSelectionSet(int record) {
    const Screen stored = LoadScreen(SelectionFiles, record);
    const auto header = std::bit_cast<SetHeader>(stored.window);
    std::optional<Criteria> criteria = DecodeCriteria(stored.fields);
    if (stored.damaged || !criteria) {
        ShowMessage(Message::SelectionDamaged, header.name);
        return std::nullopt;
    }
    return SelectionSet{
        .name = header.name.str(),
        .criteria = std::move(*criteria),
        .sampling = DecodeSampling(header),
        .limit = header.limit > 0 ? std::optional<std::int32_t>(header.limit) : std::nullopt,
        .includeHidden = header.includeHidden == 'Y',
        .record = record};
}

bool SaveSelectionSet(SelectionSet& set, int layout) {
    if (set.criteria.empty()) {
        ShowMessage(Message::NothingToSave);
        return false;
    }
    // Only a set without a record makes the directory longer, so one that is saved over its own
    // record passes even when there are 150.
    if (!set.record && std::ssize(LoadSetDirectory(layout)) >= MaxSelectionSets) {
        ShowMessage(Message::TooManySelections, LongToText(MaxSelectionSets));
        return false;
    }

    const int record = set.record.value_or(NewScreen);
    const std::optional<WindowRecord> old = ReadScreenHeader(SelectionFiles, record);
    // An existing header is the starting point, so that bytes this code does not use survive a
    // save.
    SetHeader header = old ? std::bit_cast<SetHeader>(*old) : SetHeader();
    EncodeHeader(set, layout, header);

    Screen stored;
    stored.window = std::bit_cast<WindowRecord>(header);
    for (const Criterion& criterion : set.criteria) {
        stored.fields.push_back(EncodeCriterion(criterion, criterion.value));
        if (criterion.op == Operator::FromThru)
            stored.fields.push_back(EncodeCriterion(criterion, criterion.thruValue));
    }
    const std::optional<int> saved = SaveScreen(stored, record, SelectionFiles);
    if (!saved)
        return false;
    // Set only after the save went through. From now on, saving this set again writes over the
    // same record instead of making another.
    set.record = *saved;
    return true;
}

bool DeleteSelectionSet(int record) {
    const std::string_view path = SelectionFiles.headers;
    File file;
    SetHeader header;
    Require(file.Open(path, OpenMode::Update), path);
    Require(file.ReadRecord(record, header), path);
    // The record is marked and stays in the file, so the record numbers of the other sets, which
    // selectionInfo may hold, do not shift.
    header.deleted = true;
    return WriteWentThrough(file.WriteRecord(record, header), path);
}

}  // namespace lettrova
