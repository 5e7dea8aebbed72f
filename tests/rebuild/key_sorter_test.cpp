/*
 * Compares the order in which KeySorter hands back its keys with that of a plain sort in memory.
 * Counts up to 5000 and key lengths from 0 to 30 lead it through empty, small and larger inputs.
 */
#include "rebuild/key_sorter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/test_home.h"

namespace lettrova::rebuild {
namespace {

using Items = std::vector<std::pair<std::string, RecordNumber>>;

// Few distinct characters, one of them above 127, so that keys share long beginnings or are equal.
Items RandomItems(int count, int keyLength) {
    // Seeded with the count, so a failure comes back with the same keys on the next run.
    std::mt19937 random(count);
    Items items;
    for (RecordNumber record = 1; record <= count; ++record) {
        std::string key(keyLength, ' ');
        for (char& c : key)
            c = random() % 8 != 0 ? ' ' : "A\x90"[random() % 2];
        // The factor takes record numbers up to 335000, beyond what 16 bits hold.
        items.emplace_back(key, record * 67);
    }
    return items;
}

TEST(KeySorter, GivesEveryKeyInOrderWhetherOrNotItSpills) {
    const test::TestHome home;
    for (const int keyLength : {0, 1, 8, 9, 30}) {
        for (const int count : {0, 1, 1024, 1025, 2048, 5000}) {
            SCOPED_TRACE(testing::Message() << count << " keys of length " << keyLength);
            Items expected = RandomItems(count, keyLength);
            KeySorter sorter(keyLength, 0, "WORK.$S1");
            for (const auto& [key, record] : expected)
                sorter.Add(key, record);

            Items sorted;
            sorter.Drain([&](std::string_view key, RecordNumber record) {
                sorted.emplace_back(key, record);
                return true;
            });
            // Pairs compare by key and then by record number, so equal keys must come out by
            // rising number. With length 0 that is the whole order.
            std::ranges::sort(expected);
            ASSERT_EQ(sorted, expected);
            // The sorter still exists here, so the work file must be gone as soon as the keys are
            // drained.
            EXPECT_FALSE(home.Exists("WORK.$S1"));
        }
    }
}

}  // namespace
}  // namespace lettrova::rebuild
