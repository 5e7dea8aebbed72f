/*
 * Checks how index keys are drawn on a grid, turned into the definition of a list and changed by
 * keywords. The tests share one address layout and compare definitions as short strings made by
 * Describe. Drawn lays runs on a grid in the order given and derives the indexes from it, so a
 * later run covers an earlier one. A grid can also be made from finished indexes, which closes the
 * circle from drawing to definition and back.
 */
#include "layoutdef/index_rules.h"

#include <gtest/gtest.h>

#include <tuple>

#include "console/text.h"

namespace lettrova::layoutdef {
namespace {

// The numbers are even because a caption stands before each field; they must follow the order of
// AddressLayout.
enum : FieldNumber { Name = 2, Street = 4, City = 6, Zip = 8, Walk = 10, Kind = 12, Route = 14 };

Screen AddressLayout() {
    const std::tuple<const char*, FieldType, int> fields[] = {
        {"Name:", FieldType::Text, 40},           {"Street:", FieldType::DeliveryAddress, 25},
        {"City:", FieldType::City, 15},           {"Zip:", FieldType::ZipPlus4, 9},
        {"Walk:", FieldType::WalkingSequence, 7}, {"Kind:", FieldType::Lookup, 20},
        {"Route:", FieldType::CarrierRoute, 4}};
    Screen layout;
    int offset = 4;
    for (const auto& [caption, type, width] : fields) {
        layout.fields.emplace_back().text = caption;
        FieldDescriptor& field = layout.fields.emplace_back();
        field.kind = FieldKind::Input;
        field.type = type;
        field.width = static_cast<Byte>(width);
        field.offset = static_cast<std::int16_t>(offset);
        offset += field.StoredWidth();
    }
    layout.window.recordLength = static_cast<std::int16_t>(offset - 1);
    return layout;
}

// "2-10~ 8-5 | 6-15 zip=1": parts as field-length, "~" for sounds-like and "#" for a street key.
std::string Describe(const ListEntry& list) {
    std::string text;
    for (int n = 0; n < list.indexCount; ++n) {
        text += n == 0 ? "" : "| ";
        // A part with field 0 is an empty place and is left out.
        for (const IndexPartDef& part : list.indexes[n]) {
            if (part.field != 0)
                text += Concat(static_cast<int>(part.field), '-', part.length,
                               part.IsSoundsLike()                ? "~ "
                               : part.kind == KeyPartKind::Street ? "# "
                                                                  : " ");
        }
    }
    for (auto [name, mark] : {std::pair{"first=", list.firstZipIndex},
                              {"zip=", list.zipIndex},
                              {"walk=", list.walkingIndex}})
        text += mark != 0 ? Concat(name, mark, ' ') : "";
    return Concat(text, "total=", static_cast<int>(list.totalKeyLength));
}

ListEntry Drawn(const std::vector<KeyRun>& parts) {
    IndexKeyGrid grid;
    for (const auto& [span, source] : parts)
        grid.Lay(span, source);
    ListEntry list;
    DeriveIndexes(grid, AddressLayout(), list);
    return list;
}

TEST(IndexDrawing, BecomesADefinitionThatSurvivesBeingShownAgain) {
    // A run is the index, the column and the length, then the field. Zip followed by Route becomes
    // 5 and 5 places, and the Name after them goes; with Walk as the third part, Route keeps 4.
    // Gaps close up, so index 3 moves to 2 and a key begun in index 2 moves to 1. A sounds-like
    // part counts 4 in the total: 4 + 20 is 24. Kind shrinks to 4, and a fourth part is dropped.
    const std::pair<std::vector<KeyRun>, const char*> cases[] = {
        {{}, "total=0"},
        {{{{1, 1, 9}, {Zip}}, {{1, 10, 4}, {Route}}, {{1, 14, 5}, {Name}}},
         "8-5 14-5 first=1 zip=1 total=10"},
        {{{{1, 1, 9}, {Zip}}, {{1, 10, 4}, {Route}}, {{1, 14, 7}, {Walk}}},
         "8-5 14-4 10-7 first=1 walk=1 total=16"},
        {{{{1, 1, 10}, {Name, true}}, {{3, 4, 20}, {Street, true}}}, "2-10~ | 4-20# total=24"},
        {{{{2, 1, 3}, {Name}}, {{2, 4, 3}, {City}}, {{2, 9, 9}, {Kind}}, {{2, 20, 3}, {Zip}}},
         "2-3 6-3 12-4 total=10"},
        // The rest of an overwritten part goes; its beginning stays.
        {{{{1, 1, 30}, {Name}}, {{1, 6, 5}, {Zip}}}, "2-5 8-5 total=10"},
    };
    for (const auto& [parts, expected] : cases) {
        ListEntry list = Drawn(parts);
        EXPECT_EQ(Describe(list), expected);
        // Deriving from the finished definition must change nothing, or a list would alter each
        // time its indexes were shown and saved.
        DeriveIndexes(IndexKeyGrid(list.indexes), AddressLayout(), list);
        EXPECT_EQ(Describe(list), expected);
    }
}

TEST(IndexDrawing, ProposesAnUnbegunIndexAndThenTheFirstGap) {
    IndexKeyGrid grid;
    grid.Lay({1, 1, 28}, {Name});
    EXPECT_EQ(grid.ProposePlace(5), (KeySpan{2, 1, 5}));
    grid.Lay({2, 1, 15}, {City});
    grid.Lay({3, 1, 9}, {Zip});
    // An index holds 30 places. Two fit behind the 28 of the first; five would end at 33 there and
    // so go to the second, at 16.
    EXPECT_EQ(grid.ProposePlace(2), (KeySpan{1, 29, 2}));
    EXPECT_EQ(grid.ProposePlace(5), (KeySpan{2, 16, 5}));
    // No index has 25 places left, so the last one is proposed from its start, over what it holds.
    EXPECT_EQ(grid.ProposePlace(25), (KeySpan{3, 1, 25}));
}

TEST(IndexKeywords, ChangeWhatTheyNameOrNothing) {
    const ListEntry start =
        Drawn({{{1, 1, 10}, {Name}}, {{2, 1, 9}, {Zip}}, {{2, 10, 4}, {Route}}});
    // The values go three to an index, and an empty one changes nothing. A field is named by its
    // number or by the start of its caption. A value that names no field or has no length is
    // passed over, as in the second case. A new first part for the second index also removes its
    // Route and clears the marks.
    const std::pair<IndexKeywordValues, const char*> cases[] = {
        {{"", "CIT-12"}, "2-10 6-12 | 8-5 14-5 first=2 zip=2 total=32"},
        {{"NOWHERE-5", "6", "0-3"}, "2-10 | 8-5 14-5 first=2 zip=2 total=20"},
        {{"", "", "", "CITY-12"}, "2-10 | 6-12 total=22"},
        {{"", "", "", "8-5", "14-4"}, "2-10 | 8-5 14-4 first=2 total=19"},
        {{"8-5", "14-5", "", "8-5", "14-4", "10-7", "", "", "6-3"},
         "8-5 14-5 | 8-5 14-4 10-7 | 6-3 first=1 zip=1 walk=2 total=29"},
        {{"15-3"}, "FIRST1 Is Outside The Layout"},
        {{"6-3", "3-3"}, "FIRST2 Is Outside The Layout"},
        {{"", "", "", "6-0"}, "SECOND1 Is Outside The Layout"},
        {{"12-9"}, "FIRST1 Is Outside The Layout"},
        {{"2-266"}, "Index Key Longer Than 30"},
        {{"", "4-21"}, "Index Key Longer Than 30"},
    };
    for (const auto& [values, expected] : cases) {
        ListEntry list = start;
        const std::optional<std::string> fault = ApplyIndexKeywords(values, AddressLayout(), list);
        EXPECT_EQ(fault.value_or(Describe(list)), expected);
        if (fault) {
            // A fault must leave the list as it was, even when an earlier value was good.
            EXPECT_EQ(Describe(list), Describe(start));
        }
    }
}

TEST(KeepIndexes, MovesTheMarksWithTheirIndex) {
    ListEntry list = Drawn({{{1, 1, 10}, {Name}}, {{2, 1, 9}, {Zip}}, {{2, 10, 4}, {Route}}});
    // The flags say which indexes stay. With the first gone, the second takes its number, and the
    // marks must change from 2 to 1 with it.
    KeepIndexes({false, true, true}, AddressLayout(), list);
    EXPECT_EQ(Describe(list), "8-5 14-5 first=1 zip=1 total=10");
}

}  // namespace
}  // namespace lettrova::layoutdef
