/*
 * Checks the grid on which a layout is painted and the ring of prompts and fields built from it.
 * Items are put at a column and row, the ring is built, and its fields are compared as type, width
 * and offset. Further tests shift rows and cells and ask what stands in the way of a new field.
 * The fixture fills in two masks that the widths and offsets depend on.
 */
#include "layoutdef/painter_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/text.h"
#include "datastore/record.h"
#include "dialogue/masks.h"

namespace lettrova::layoutdef {
namespace {

using testing::ElementsAre;
using enum FieldType;

// A prompt as 'text', a field as type:width@offset.
std::vector<std::string> Ring(const PainterGrid& grid) {
    std::vector<std::string> ring;
    for (const FieldDescriptor& field : BuildFieldRing(grid)) {
        ring.push_back(field.IsInput() ? Concat(static_cast<int>(field.type), ':', field.width, '@',
                                                field.offset)
                                       : Concat('\'', field.text, '\''));
    }
    return ring;
}

class Grid : public testing::Test {
protected:
    // The masks member has saved the table before this body runs, and restores it after the test.
    Grid() {
        MaskTable[ZipPlus4Mask] = "     -    ";
        MaskTable[PhoneMask] = "(   )   -    ";
    }

    const ScopedValue<MaskTableRecord> masks{MaskTable};
    PainterGrid grid{78, 22, PrefixLength(false)};
};

TEST_F(Grid, BecomesARingWithRunningOffsets) {
    grid.Put(GridItem::Field({1, 2}, ZipPlus4, 10, ZipPlus4Mask));
    grid.Put(GridItem::Prompt({20, 2}, "Kind: "));
    grid.Put(GridItem::Field({26, 2}, Lookup, 24, 7));
    // Its one column is the opening bracket, so there is nothing to store. It is left in the ring
    // as an empty prompt, which explains the two in a row below.
    grid.Put(GridItem::Field({1, 3}, Phone, 1, PhoneMask));  // nothing but a literal
    grid.Put(GridItem::Field({5, 3}, Calculated, 8, 3));

    EXPECT_THAT(Ring(grid),
                ElementsAre("''", "6:9@4", "'Kind: '", "16:24@13", "''", "''", "17:8@17"));
    // A prefix of 3, then the zip without its hyphen, 4 for the lookup whatever its width on the
    // screen, and 8 for the calculated field.
    EXPECT_EQ(grid.RecordLength(), 3 + 9 + 4 + 8);
    const std::vector<FieldDescriptor> ring = BuildFieldRing(grid);
    EXPECT_EQ(ring[1].mask, ZipPlus4Mask);
    EXPECT_EQ(ring[1].fieldClass, FieldClass::Digits);
    EXPECT_EQ(ring[3].mask, NoMask);
    EXPECT_EQ(ring[3].tableOrFormat, 7);

    // The longer prefix is 10 instead of 3, so each offset rises by 7.
    PainterGrid stamped(78, 22, PrefixLength(true));
    LayFieldsIntoGrid(ring, stamped);
    EXPECT_THAT(Ring(stamped),
                ElementsAre("''", "6:9@11", "'Kind: '", "16:24@20", "''", "17:8@24"));
}

TEST_F(Grid, JoinsTouchingFieldsOnlyWhereThatIsHarmless) {
    grid.Put(GridItem::Field({1, 2}, State, 2));
    grid.Put(GridItem::Field({3, 2}, Zip, 5));
    grid.Put(GridItem::Field({1, 3}, Text, 3));
    grid.Put(GridItem::Field({4, 3}, Text, 4));
    grid.Put(GridItem::Field({1, 4}, Lookup, 9));
    grid.Put(GridItem::Field({10, 4}, Lookup, 9));
    // Only the two text fields become one, 3 + 4 wide. State and Zip differ in type, and each
    // lookup keeps its own 4 bytes in the record.
    EXPECT_THAT(Ring(grid), ElementsAre("''", "4:2@4", "''", "5:5@6", "''", "1:7@11", "''",
                                        "16:9@18", "''", "16:9@22"));
}

TEST_F(Grid, TakesDbaseOffsetsWhereverTheFieldsAreShifted) {
    const DbfField name{"NAME ", 'C', 2, 10};
    const DbfField city{"CITY ", 'C', 12, 25};
    grid.Put(GridItem::Field({1, 2}, Text, city.length, NoMask, &city));
    grid.Put(GridItem::Field({26, 2}, Text, name.length, NoMask, &name));
    EXPECT_TRUE(grid.InsertCell({1, 2}));
    EXPECT_TRUE(grid.InsertRow(2));
    // The offsets are those of the file, 12 and 2, although the fields stand in the other order
    // and have been moved.
    EXPECT_THAT(Ring(grid), ElementsAre("''", "1:25@12", "''", "1:10@2"));
    EXPECT_EQ(grid.ItemAt({30, 3}).start, (Point{27, 3}));

    grid.DeleteRow(3);
    EXPECT_FALSE(grid.IsPlaced(name));
}

TEST_F(Grid, HasNoRingWithoutAField) {
    grid.Put(GridItem::Prompt({1, 2}, "Only words"));
    EXPECT_THAT(Ring(grid), ElementsAre());
}

TEST_F(Grid, NamesWhatIsInAFieldsWay) {
    grid.Put(GridItem::Field({10, 2}, Text, 5));
    const struct {
        int column;
        FieldType type;
        // The Text field covers columns 10 to 14. A date is 8 wide: from column 2 it ends at 9 and
        // may touch the field, but a text there would run together with it. From column 71 it
        // would end in 78, which is refused; 77 is the last column allowed.
        std::optional<Obstacle> obstacle;
    } cases[] = {
        {70, Date, {}}, {71, Date, Obstacle::RightEdge}, {3, Date, Obstacle::OtherItem},
        {2, Date, {}},  {2, Text, Obstacle::OtherItem},  {15, Text, Obstacle::OtherItem},
        {16, Text, {}},
    };
    for (const auto& [column, type, obstacle] : cases)
        EXPECT_EQ(grid.FindObstacle(GridItem::Field({column, 2}, type, 8)), obstacle) << column;
}

TEST_F(Grid, PushesNothingOutAndTearsNothingApart) {
    grid.Put(GridItem::Field({70, 22}, Text, 8));
    grid.Put(GridItem::Field({5, 2}, Text, 8));
    // Refused because the last row is not empty; the next two would push a field over the right
    // edge and split one in the middle.
    EXPECT_FALSE(grid.InsertRow(2));
    EXPECT_FALSE(grid.InsertCell({3, 22}));
    EXPECT_FALSE(grid.InsertCell({7, 2}));
    grid.DeleteCell({3, 22});
    // Deleting a cell to its left draws the field from column 70 to 69 in one piece.
    EXPECT_EQ(grid.ItemAt({69, 22}).Width(), 8);
}

}  // namespace
}  // namespace lettrova::layoutdef
