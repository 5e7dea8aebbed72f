/*
 * Holds a drawing as rows of cells and converts it to a ring of field descriptors and back. Items
 * are not stored: ContinuesItem decides whether a cell belongs with its left neighbour, and
 * finding items, measuring the record and building the ring all rest on that rule. Places count
 * from 1 and the vectors from 0, hence the subtractions of 1.
 */
#include "layoutdef/painter_grid.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "console/text.h"
#include "datastore/record.h"
#include "dialogue/masks.h"
#include "fields/layout_fields.h"

namespace lettrova::layoutdef {

namespace {

Point Shifted(Point at, int columns) {
    return {at.column + columns, at.row};
}

FieldDescriptor DescriptorAt(Point start) {
    FieldDescriptor descriptor;
    descriptor.column = static_cast<Byte>(start.column);
    descriptor.row = static_cast<Byte>(start.row);
    descriptor.colours = {Blue, LightCyan};
    return descriptor;
}

// An item without cells gives the empty prompt, of width 0, that goes before a bare field. It has
// no front cell to take a type from, so the text is tested first.
FieldDescriptor DescribePrompt(const GridItem& item, int offset) {
    std::string text;
    for (const GridCell& cell : item.cells)
        text += static_cast<char>(cell.code);

    FieldDescriptor prompt = DescriptorAt(item.start);
    prompt.text = text;
    prompt.width = static_cast<Byte>(item.Width());
    prompt.type = text.empty() ? FieldType::None : item.cells.front().Type();
    prompt.offset = static_cast<std::int16_t>(offset);
    prompt.skipped = true;
    return prompt;
}

FieldDescriptor DescribeField(const GridItem& item, int offset) {
    const GridCell& first = item.cells.front();
    FieldDescriptor field = DescriptorAt(item.start);
    field.kind = FieldKind::Input;
    field.text = std::string(item.Width(), '\0');
    field.type = first.Type();
    field.fieldClass = ClassOfType(field.type);
    // A masked field is described by its bytes without the mask's literals, other types by their
    // cells. LayFieldsIntoGrid goes through DisplayWidth to get back to cells.
    field.width = static_cast<Byte>(TakesMask(field.type) ? item.StoredWidth() : item.Width());
    (TakesMask(field.type) ? field.mask : field.tableOrFormat) = first.attribute;
    field.offset =
        static_cast<std::int16_t>(first.source != nullptr ? first.source->offset : offset);
    return field;
}

}  // namespace

GridItem GridItem::Prompt(Point start, std::string_view text) {
    GridItem item{start, {}};
    // A control character would be read back as a field type, or as an empty cell if it were 0, so
    // a blank takes its place.
    for (char character : text)
        item.cells.push_back({.code = static_cast<Byte>(IsControl(character) ? ' ' : character)});
    return item;
}

GridItem GridItem::Field(Point start, FieldType type, int width, Byte attribute,
                         const DbfField* source) {
    const GridCell cell{.code = static_cast<Byte>(type), .attribute = attribute, .source = source};
    GridItem item{start, std::vector(width, cell)};

    // The width of these is not the operator's to choose, so they must not grow into a neighbour.
    if (width > 0)
        item.cells.front().standsApart = type == FieldType::Lookup || source != nullptr;
    return item;
}

int GridItem::StoredWidth() const {
    if (cells.empty() || !cells.front().IsField())
        return 0;
    const GridCell& first = cells.front();
    if (first.Type() == FieldType::Lookup)
        return LookupNumberWidth;
    // The attribute is a mask for some types and a table or format for others, so the type is
    // asked first. Ten cells with one literal among them store nine bytes.
    const int literals = TakesMask(first.Type()) ? CountMaskLiterals(first.attribute, Width()) : 0;
    return std::max(Width() - literals, 0);
}

// The least size, two columns by two rows, leaves one usable cell, because the first row and the
// last column are never used.
PainterGrid::PainterGrid(int width, int height, int prefixLength)
    : width_(std::clamp(width, 2, ScreenColumns)),
      prefixLength_(prefixLength),
      rows_(std::clamp(height, FirstRow, ScreenRows), Row(width_)) {}

bool PainterGrid::IsUsable(Point at) const {
    return at.column >= 1 && at.column < width_ && at.row >= FirstRow && at.row <= Height();
}

const GridCell& PainterGrid::At(Point at) const {
    static constexpr GridCell Empty;
    return IsUsable(at) ? rows_[at.row - 1][at.column - 1] : Empty;
}

// Places outside the grid read as empty and so count as free; FitsRow has to be asked separately.
bool PainterGrid::IsFree(Point start, int width) const {
    return std::ranges::all_of(std::views::iota(0, width),
                               [&](int i) { return At(Shifted(start, i)).IsEmpty(); });
}

std::optional<Obstacle> PainterGrid::FindObstacle(const GridItem& field) const {
    const FieldType type = field.cells.front().Type();
    if (!FitsRow(field.start, field.Width()))
        return Obstacle::RightEdge;
    // A neighbour of the same type is an obstacle even without an overlap, since ContinuesItem
    // could run the two together into one wider field.
    if (!IsFree(field.start, field.Width()) || At(Shifted(field.start, -1)).Type() == type ||
        At(field.End()).Type() == type)
        return Obstacle::OtherItem;
    if (RecordLength() + field.Width() > MaxRecordLength)
        return Obstacle::RecordLength;
    return std::nullopt;
}

void PainterGrid::Put(const GridItem& item) {
    Point at = item.start;
    for (const GridCell& cell : item.cells) {
        if (IsUsable(at))
            rows_[at.row - 1][at.column - 1] = cell;
        ++at.column;
    }
}

void PainterGrid::Erase(const GridItem& item) {
    Put({item.start, std::vector<GridCell>(item.Width())});
}

bool PainterGrid::ContinuesItem(Point at) const {
    const GridCell& cell = At(at);
    const GridCell& before = At(Shifted(at, -1));
    if (cell.IsPrompt())
        return before.IsPrompt();
    // A touching field of another type starts a new item by its code; one of the same type needs
    // standsApart for that. A walk to the left ends at column 1, as the place before it reads as
    // empty.
    return cell.IsField() && cell.code == before.code && !cell.standsApart;
}

GridItem PainterGrid::ItemAt(Point at) const {
    while (ContinuesItem(at))
        --at.column;
    GridItem item{at, {At(at)}};
    while (ContinuesItem(item.End()))
        item.cells.push_back(At(item.End()));
    return item;
}

std::vector<GridItem> PainterGrid::ItemsInRow(int row) const {
    std::vector<GridItem> items;
    // The place jumps from an item to the cell just behind it, so ItemAt is called on first cells
    // and the loop always advances.
    for (Point at{1, row}; at.column < width_;)
        at = At(at).IsEmpty() ? Shifted(at, 1) : items.emplace_back(ItemAt(at)).End();
    return items;
}

std::vector<GridItem> PainterGrid::Items() const {
    std::vector<GridItem> items;
    for (int row = FirstRow; row <= Height(); ++row)
        std::ranges::move(ItemsInRow(row), std::back_inserter(items));
    return items;
}

bool PainterGrid::HasField(FieldType type) const {
    return std::ranges::count(rows_ | std::views::join, type, &GridCell::Type) > 0;
}

bool PainterGrid::IsPlaced(const DbfField& field) const {
    // Compares addresses, not names, so the file's field objects must stay where they are while
    // cells point to them.
    return std::ranges::count(rows_ | std::views::join, &field, &GridCell::source) > 0;
}

int PainterGrid::RecordLength() const {
    int length = prefixLength_;
    for (const GridItem& item : Items())
        length += item.StoredWidth();
    return length;
}

bool PainterGrid::InsertCell(Point at) {
    // A filled cell is accepted in column 1 alone, where nothing to its left could be torn from
    // it.
    if (!IsUsable(at) || !At({width_ - 1, at.row}).IsEmpty() ||
        (at.column > 1 && !At(at).IsEmpty()))
        return false;
    Row& row = rows_[at.row - 1];
    // Brings the spare cell of the last column round to `at`. With a width of 80 and column 10,
    // cells 10 to 79 move to 11 to 80, which is why column 79 must be empty.
    std::rotate(row.begin() + at.column - 1, row.end() - 1, row.end());
    return true;
}

void PainterGrid::DeleteCell(Point at) {
    if (!IsUsable(at))
        return;
    Row& row = rows_[at.row - 1];
    row.erase(row.begin() + at.column - 1);
    row.emplace_back();
}

bool PainterGrid::InsertRow(int row) {
    if (!IsFree({1, Height()}, width_))
        return false;
    // The bottom row, just found empty, becomes the new one, so the height stays the same. `row`
    // is not checked and must lie in the grid.
    std::rotate(rows_.begin() + row - 1, rows_.end() - 1, rows_.end());
    return true;
}

void PainterGrid::DeleteRow(int row) {
    rows_.erase(rows_.begin() + row - 1);
    rows_.emplace_back(width_);
}

std::vector<FieldDescriptor> BuildFieldRing(const PainterGrid& grid) {
    std::vector<FieldDescriptor> ring;
    // Offsets start behind the prefix: with a prefix of 1, fields of 15 and 2 bytes get the
    // offsets 2 and 17.
    int offset = grid.PrefixLength() + 1;
    bool afterPrompt = false;
    for (const GridItem& item : grid.Items()) {
        const bool isPrompt = item.cells.front().IsPrompt();
        if (isPrompt)
            ring.push_back(DescribePrompt(item, offset));
        else if (!afterPrompt)
            ring.push_back(DescribePrompt({item.start, {}}, offset));
        if (item.StoredWidth() > 0)
            ring.push_back(DescribeField(item, offset));
        offset += item.StoredWidth();
        afterPrompt = isPrompt;
    }
    if (std::ranges::none_of(ring, &FieldDescriptor::IsInput))
        ring.clear();
    return ring;
}

void LayFieldsIntoGrid(std::span<const FieldDescriptor> fields, PainterGrid& grid) {
    for (const FieldDescriptor& field : fields) {
        const Point start{field.column, field.row};
        if (field.kind == FieldKind::Prompt) {
            grid.Put(GridItem::Prompt(start, field.text));
        } else if (field.width > 0 && field.type <= FieldType::Counter) {
            GridItem item =
                GridItem::Field(start, field.type, DisplayWidth(field),
                                TakesMask(field.type) ? field.mask : field.tableOrFormat);
            // Two touching fields of one type would be read as one, so the right one is marked.
            // The left one must already be in the grid, which makes the order of `fields` matter.
            item.cells.front().standsApart |= grid.At(Shifted(start, -1)).Type() == field.type;
            grid.Put(item);
        }
    }
}

}  // namespace lettrova::layoutdef
