// The drawing from which a layout is made: prompt characters and field cells in a grid.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dialogue/screen.h"
#include "layoutdef/dbf_file.h"

namespace lettrova::layoutdef {

struct GridCell {
    Byte code = 0;       // 0 is empty; below the blank, a FieldType; otherwise a prompt character
    Byte attribute = 0;  // a field's mask, lookup table or formula format
    bool standsApart = false;  // begins a field even where it touches another of its type
    const DbfField* source = nullptr;

    bool IsEmpty() const { return code == 0; }
    bool IsPrompt() const { return code >= ' '; }
    bool IsField() const { return !IsEmpty() && !IsPrompt(); }
    FieldType Type() const { return static_cast<FieldType>(code); }
};

// A prompt or a field with its place. Places count from the corner of the layout's window.
struct GridItem {
    Point start;
    std::vector<GridCell> cells;

    static GridItem Prompt(Point start, std::string_view text);
    static GridItem Field(Point start, FieldType type, int width, Byte attribute = 0,
                          const DbfField* source = nullptr);

    int Width() const { return static_cast<int>(cells.size()); }
    Point End() const { return {start.column + Width(), start.row}; }  // just past the last cell

    // The bytes that it takes in a record.
    int StoredWidth() const;
};

// Why a field cannot be laid where it is wanted.
enum class Obstacle { RightEdge, OtherItem, RecordLength };

// The first row is the status line and the last column stays empty.
class PainterGrid {
public:
    static constexpr int FirstRow = 2;

    // `prefixLength` is what a record holds in front of its fields.
    PainterGrid(int width, int height, int prefixLength);

    int Width() const { return width_; }
    int Height() const { return static_cast<int>(rows_.size()); }

    // Outside the grid, an empty cell.
    const GridCell& At(Point at) const;

    bool FitsRow(Point start, int width) const { return start.column + width <= width_; }
    bool IsFree(Point start, int width) const;
    std::optional<Obstacle> FindObstacle(const GridItem& field) const;

    // What lies outside the usable area is left out.
    void Put(const GridItem& item);
    void Erase(const GridItem& item);

    // `at` must not be empty.
    GridItem ItemAt(Point at) const;
    std::vector<GridItem> Items() const;  // in reading order
    std::vector<GridItem> ItemsInRow(int row) const;

    bool HasField(FieldType type) const;
    bool IsPlaced(const DbfField& field) const;
    int PrefixLength() const { return prefixLength_; }
    int RecordLength() const;

    // These shift the rest of the row or the rows below. The insertions do nothing, and give false,
    // when something would be pushed out or torn apart.
    bool InsertCell(Point at);
    void DeleteCell(Point at);
    bool InsertRow(int row);
    void DeleteRow(int row);

private:
    using Row = std::vector<GridCell>;

    bool IsUsable(Point at) const;
    bool ContinuesItem(Point at) const;

    int width_;
    int prefixLength_;
    std::vector<Row> rows_;
};

// The ring of a layout; empty when the grid holds no field. Every field follows a prompt, if only
// an empty one.
std::vector<FieldDescriptor> BuildFieldRing(const PainterGrid& grid);

void LayFieldsIntoGrid(std::span<const FieldDescriptor> fields, PainterGrid& grid);

}  // namespace lettrova::layoutdef
