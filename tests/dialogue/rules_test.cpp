/*
 * Checks, from tables of cases, the rules of the dialogues that need no screen: which characters a
 * field takes, how mask literals are inserted, how a list scrolls, how typing finds a name, and
 * how free disk space is rated.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "dialogue/disk_guard.h"
#include "dialogue/field_types.h"
#include "dialogue/masks.h"
#include "dialogue/scrolling_list.h"
#include "dialogue/type_ahead.h"

namespace lettrova {
namespace {

TEST(FieldTypes, AFieldAcceptsTheCharactersOfItsType) {
    const std::tuple<FieldType, std::string_view, std::string_view> cases[] = {
        {FieldType::City, " a~\xFF", "\x1F"}, {FieldType::State, " Az", "1."},
        {FieldType::Lookup, " 09:[", "-A"},   {FieldType::Counter, "$+,-.7", "/e"},
        {FieldType::SecondFlag, "NxY", " T"}, {FieldType::Calculated, "DNY", "y1"},
    };
    for (const auto& [type, accepted, refused] : cases) {
        const CharacterSet& set = AnswerSet(ClassOfType(type));
        // The loops take unsigned characters because the character is the index into the set; 0xFF
        // must not turn negative.
        for (unsigned char character : accepted)
            EXPECT_TRUE(set[character]) << accepted;
        for (unsigned char character : refused)
            EXPECT_FALSE(set[character]) << refused;
    }
    // Comparing addresses shows that an answer class of 200 gets the very set of Any.
    EXPECT_EQ(&AnswerSet(FieldClass{200}), &AnswerSet(FieldClass::Any));
}

TEST(Masks, LiteralsCountOnlyAsFarAsTheField) {
    MaskTable[DateMask] = "  /  /  ";
    // Four digits show as "03/05", with no slash waiting for the year, and digits beyond the mask
    // follow it unchanged. Mask 255 adds nothing.
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {DateMask, "030596", "03/05/96"},     {DateMask, "0305", "03/05"}, {DateMask, "", ""},
        {DateMask, "03051996", "03/05/1996"}, {255, "123", "123"},
    };
    for (const auto& [mask, text, shown] : cases) {
        EXPECT_EQ(InsertMaskLiterals(mask, text), shown);
        EXPECT_EQ(CountMaskLiterals(mask, text.size()), shown.size() - text.size()) << shown;
    }
}

TEST(ScrollingList, TheCurrentEntryStaysOnThePage) {
    using enum Key;
    const struct {
        // A page of 13 rows and 5 columns holds 65 entries, so PgDn goes from 0 to 65 and a second
        // one stops at the last, 69. Left from 65 scrolls back one row of 5, to top 60. Move
        // returns true even where nothing can move, as in the empty list.
        int count, columns;
        std::vector<Key> keys;
        int current, top;
    } cases[] = {
        {70, 5, {End}, 69, 6},           {70, 5, {End, Home}, 0, 0},
        {70, 5, {PgDn}, 65, 65},         {70, 5, {PgDn, PgDn}, 69, 65},
        {70, 5, {PgDn, Left}, 64, 60},   {70, 5, {Down, Right, PgUp}, 0, 0},
        {13, 1, {End}, 12, 0},           {30, 1, {End, PgUp, Up}, 15, 4},
        {0, 1, {End, PgDn, Down}, 0, 0},
    };
    for (const auto& [count, columns, keys, current, top] : cases) {
        ScrollingList list(count, 13, columns);
        for (Key key : keys)
            EXPECT_TRUE(list.Move(key));
        EXPECT_EQ(std::pair(list.Current(), list.Top()), std::pair(current, top)) << count;
    }
}

TEST(TypeAhead, GoesToTheFirstNameThatBeginsAsTyped) {
    const std::vector<std::string> names = {"ALPHA", "BEE", "BETA", "Bets", "EEL", "ZED"};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"b", "BEE"}, {"bet", "BETA"},  {"BETS", "Bets"},
        {"c", "EEL"}, {"bza", "ALPHA"}, {"ze", "ZED"},
    };
    for (const auto& [typed, found] : cases) {
        // The typed characters gather in the object, so each case needs a new one; the caller
        // keeps the position. It starts at EEL, where "c", which begins no name, leaves it. In
        // "bza" the failed "bz" does not keep the a from finding ALPHA.
        TypeAhead search(names);
        int current = 4;
        for (char character : typed)
            current = search.Type(character, current);
        EXPECT_EQ(names[current], found) << typed;
    }
}

TEST(DiskGuard, LevelsAndGauge) {
    // The gauge is the used share of 80 steps, rounded: 24 percent free gives 0.76 * 80 = 60.8,
    // shown as 61. It turns red while the level is still Ample.
    const std::tuple<double, DiskLevel, DiskGauge> cases[] = {
        {100, DiskLevel::Ample, {0, Green}},  {24, DiskLevel::Ample, {61, Brown}},
        {9, DiskLevel::Ample, {73, Red}},     {3, DiskLevel::Low, {78, Red}},
        {0.1, DiskLevel::VeryLow, {80, Red}}, {0, DiskLevel::Full, {80, Red}},
    };
    for (const auto& [free, level, gauge] : cases) {
        EXPECT_EQ(DiskLevelOf(free), level) << free;
        EXPECT_EQ(DiskGaugeOf(free), gauge) << free;
    }
}

}  // namespace
}  // namespace lettrova
