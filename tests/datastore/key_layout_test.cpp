/*
 * Builds KeyLayout values by hand and checks that a stored record and a typed search text give the
 * same index key. Each part reads a field of its own, 40 bytes wide, from a record filled by
 * Fields. Street keys are also tested alone: BuildStreetIndexKey rewrites its argument in place
 * and keeps its length.
 */
#include "datastore/key_layout.h"

#include <gtest/gtest.h>

#include "console/text.h"

namespace lettrova {
namespace {

using enum KeyPartKind;

// Each part takes from a field of its own, 40 bytes after the one before.
KeyLayout Parts(std::vector<std::pair<Byte, KeyPartKind>> parts) {
    KeyLayout keys;
    for (const auto& [length, kind] : parts) {
        const int offset = 1 + 40 * static_cast<int>(keys.parts.size());
        // Both positions count from 1, and TotalWidth() is still the width of the parts before
        // this one.
        keys.parts.push_back({offset, keys.TotalWidth() + 1, {1, length, kind}});
    }
    return keys;
}

Record Fields(std::vector<std::string> texts) {
    Record record;
    for (std::size_t i = 0; i < texts.size(); ++i)
        PadRight(texts[i], 40).copy(&record.bytes[40 * i], 40);
    return record;
}

TEST(KeyLayout, StoredAndTypedTextsGiveTheSameKey) {
    // A sounds-like part of length n adds n - 4 characters of its code, four at most: 6 gives R1.
    // With 3 the result is -1, which takes the last letter from the SMITH before it. A whole key
    // ends at 30 characters, so 28 + 9 leaves just XY of the last text.
    const struct {
        KeyLayout keys;
        std::vector<std::string> texts;
        std::string key;
    } cases[] = {
        {Parts({{4, Text}, {3, Text}}), {"a\tb", "\x82z"}, "A B \x82Z "},
        {Parts({{10, SoundsLike}, {5, Text}}), {"Robert", "Smith"}, "R163SMITH"},
        {Parts({{6, SoundsLike}, {2, Text}}), {"Robert", "Smith"}, "R1SM"},
        {Parts({{2, SoundsLike}, {2, Text}}), {"Robert", "Smith"}, "SM"},
        {Parts({{5, Text}, {3, SoundsLike}}), {"Smith", "Rob"}, "SMIT"},
        {Parts({{1, SoundsLike}}), {"Robert"}, ""},
        {Parts({{2, Text}, {16, Street}}), {"VT", "12 Elm St"}, "VTELM ST        12"},
        {Parts({{28, Text}, {9, Text}}), {"a", "xyz"}, PadRight("A", 28) + "XY"},
    };
    for (const auto& [keys, texts, key] : cases) {
        std::string typed;
        for (std::size_t i = 0; i < texts.size(); ++i)
            typed += PadRight(texts[i], keys.parts[i].definition.length);
        EXPECT_EQ(keys.BuildIndexKey(Fields(texts)).view(), key);
        EXPECT_EQ(keys.ConvertFindKey(typed).view(), key);
        EXPECT_EQ(keys.IndexKeyLength(), Length(key));
    }
}

TEST(KeyLayout, AZipIndexKeyTellsWhetherTheCodeIsComplete) {
    KeyLayout keys = Parts({{5, Text}, {5, Text}});
    keys.zipIndex = true;
    // The last place is overwritten by 1 for a nine-digit code and 2 for a five-digit one, so the
    // x is lost.
    EXPECT_EQ(keys.BuildIndexKey(Fields({"054011234", "C001x"})).view(), "05401C0011");
    EXPECT_EQ(keys.BuildIndexKey(Fields({"05401", "C001x"})).view(), "05401C0012");

    // What the buffer happens to hold behind the record never counts.
    keys.recordLength = 5;
    EXPECT_EQ(keys.BuildIndexKey(Fields({"054011234", "C001x"})).view(), "05401    2");
}

TEST(KeyLayout, StreetKeys) {
    // The house number goes to the right end, five digits at most, and a direction moves behind
    // the name, West as W. Text that does not start with a number stays unchanged, even in its
    // case.
    const std::pair<std::string, std::string> cases[] = {
        {"123 N. Main St      ", "MAIN ST N        123"},
        {" 12  St  James Pl.  ", "JAMES PL ST       12"},
        {"RR 2 Box 5          ", "RR 2 Box 5          "},
        {"A-B Elm St          ", "A-B Elm St          "},
        {"1234567 Elm         ", "ELM            34567"},
        {"9 West Long Branch A", "LONG BRANCH A W    9"},
        {"9 Northern Blvd     ", "NORTHERN BLVD      9"},
        {"9 N       ", " N       9"},
        {"9         ", "         9"},
        {"1 A", "  1"},
        {"", ""},
    };
    for (auto [text, key] : cases) {
        BuildStreetIndexKey(text);
        EXPECT_EQ(text, key);
    }
}

}  // namespace
}  // namespace lettrova
