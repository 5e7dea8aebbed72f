/*
 * Tests the key index on disk in two ways: against a std::set that must give the same answers to
 * the same calls, and by exact bytes for splits, merges and damage. Pages are 613 bytes and hold
 * up to 32 items, and a page below the root holds at least 16. The index keeps a current position,
 * which searches set and the next and previous calls move. Changes may stay in the cache, so a
 * test flushes or closes the index before it reads the file.
 */
#include "datastore/key_index.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/index_builder.h"
#include "store_fixture.h"

namespace lettrova::test {
namespace {

using listmaker::ReadIndexFile;
using testing::HasSubstr;

using Pair = std::pair<std::string, RecordNumber>;

std::optional<Pair> AsPair(const std::optional<IndexItem>& item) {
    return item ? std::optional(Pair(item->key.str(), item->record)) : std::nullopt;
}

std::set<Pair> StoredItems(std::string_view name, int keyLength) {
    std::set<Pair> items;
    for (const IndexItem& item : ReadIndexFile(name, keyLength))
        items.insert(*AsPair(item));
    return items;
}

// Right alignment makes the order of the keys as text the same as that of the numbers: 9 comes
// before 10.
std::string Key(int number) {
    return RightAligned(number, 12);
}

// An index beside the std::set that it must behave like.
struct Twin {
    std::string name;
    int keyLength;
    KeyIndex index{};
    std::set<Pair> model{};
    // This must be declared after model, which has to exist before end() is called. It points into
    // that very set, so a Twin must not be copied.
    std::set<Pair>::iterator position = model.end();  // the end stands for no position

    std::optional<Pair> AtPosition() const {
        return position == model.end() ? std::nullopt : std::optional(*position);
    }

    void Step(std::mt19937& random, bool growing) {
        // Few enough keys for duplicates, some short, and with bytes above 127.
        std::string key(random() % 8 == 0 ? random() % 30 : 30, 'k');
        // Bytes 0, 11 and 22 vary from 120 to 135, on both sides of 127, so the index must compare
        // them as unsigned, as std::string does.
        for (std::size_t i = 0; i < key.size(); i += 11)
            key[i] = static_cast<char>(120 + random() % 16);
        // The model holds the key cut to length, while the index gets the long one and has to cut
        // it itself.
        Pair item(key.substr(0, keyLength), 1 + random() % 60'000);

        const unsigned dice = random() % 20;
        if (dice < 12) {
            const bool insert = (dice < 10) == growing;
            // A removal aims at a pair that exists, since a random one would hardly ever hit. A
            // dice of 0 does the same for an insertion, which must then be refused.
            if (const auto near = model.lower_bound(item);
                near != model.end() && (!insert || dice == 0))
                key = (item = *near).first;
            if (insert)
                ASSERT_EQ(index.InsertIndexKey(key, item.second), model.insert(item).second);
            else
                ASSERT_EQ(index.RemoveIndexKey(key, item.second), model.erase(item) == 1);
            // A change clears the position, so the next step forward starts at the first item and
            // one back at the last.
            position = model.end();
        } else if (dice == 12) {
            // Record numbers start at 1, so 0 finds the first of several items with the same key.
            position = model.lower_bound({item.first, 0});
            ASSERT_EQ(AsPair(index.FindKeyAtLeast(key)), AtPosition());
        } else if (dice == 13) {
            position = model.lower_bound({item.first, 0});
            const bool exact = position != model.end() && position->first == item.first;
            // A failed search still leaves the position at the next greater key, from which later
            // steps go on.
            ASSERT_EQ(AsPair(index.FindExactKey(key)), exact ? AtPosition() : std::nullopt);
        } else if (dice < 17) {
            position = position == model.end() ? model.begin() : std::next(position);
            ASSERT_EQ(AsPair(index.NextIndexKey()), AtPosition());
        } else {
            position = position == model.begin() ? model.end() : std::prev(position);
            ASSERT_EQ(AsPair(index.PreviousIndexKey()), AtPosition());
        }
    }

    void CloseCheckAndReopen() {
        index.CloseIndexFile();
        ASSERT_TRUE(StoredItems(name, keyLength) == model);
        ASSERT_EQ(index.OpenIndexFile(name, keyLength), DosError::None);
        position = model.end();
    }
};

using KeyIndexTest = StoreTest;

TEST_F(KeyIndexTest, BehavesLikeASetWhileIndexesShareTheCache) {
    Twin twins[] = {{"A.ID1", 1}, {"A.ID2", 12}, {"A.ID3", 29}, {"B.ID1", 30}};
    std::mt19937 random(1);
    for (Twin& twin : twins)
        twin.index.CreateIndexFile(twin.name, twin.keyLength);

    // Up to three levels, down to nothing, and up again on the freed pages.
    for (const char phase : std::string_view("+++-----+")) {
        for (int step = 0; step < 24'000; ++step)
            ASSERT_NO_FATAL_FAILURE(twins[random() % 4].Step(random, phase == '+'));
        for (Twin& twin : twins)
            ASSERT_NO_FATAL_FAILURE(twin.CloseCheckAndReopen());
    }
}

TEST_F(KeyIndexTest, SplitsBorrowsAndMergesAtTheStatedCounts) {
    KeyIndex index;
    index.CreateIndexFile("A.ID1", 12);
    const auto counts = [&] {
        index.FlushIndexFile();
        const std::string file = home.Read("A.ID1");
        return std::vector<int>{file[8], file[613], file[2 * 613], file[3 * 613]};
    };
    // The 33rd item overfills the page of 32, which splits into 16 and 16 with key 17 moving up to
    // a new root.
    for (int n = 1; n <= 33; ++n)
        index.InsertIndexKey(Key(n), n);
    EXPECT_EQ(counts(), (std::vector{3, 16, 16, 1}));  // the root's number, then pages 1 to 3
    // One item, child page 1, record 17, child page 2, a key length of 12 and then the key, with
    // numbers stored high byte first.
    EXPECT_EQ(home.Read("A.ID1").substr(3 * 613, 24),
              std::string("\1\0\0\1\0\0\0\x11\0\0\2\x0C", 12) + Key(17));

    for (int n = 34; n <= 38; ++n)
        index.InsertIndexKey(Key(n), n);
    // Page 1 falls to 15 items, below the least of 16. With the separator and the 21 items of page
    // 2 that makes 37, shared out as 18, 1 and 18.
    index.RemoveIndexKey(Key(1), 1);
    EXPECT_EQ(counts(), (std::vector{3, 18, 18, 1}));
    for (int n = 38; n > 33; --n)
        index.RemoveIndexKey(Key(n), n);
    // The last removal leaves 15 + 1 + 16 = 32 items, which fit one page, so the two merge and
    // page 1 becomes the root.
    EXPECT_EQ(counts(), (std::vector{1, 32, -1, 0}));
}

TEST_F(KeyIndexTest, WithoutDuplicatesTheKeyAloneDecides) {
    KeyIndex index;
    index.CreateIndexFile("A.ID1", 3, KeyIndex::Duplicates::Refused);
    EXPECT_TRUE(index.InsertIndexKey("ABC", 5));
    EXPECT_FALSE(index.InsertIndexKey("ABCD", 6));
    EXPECT_EQ(AsPair(index.FindExactKey("ABC")), Pair("ABC", 5));
    EXPECT_TRUE(index.RemoveIndexKey("ABC", 9));
    EXPECT_FALSE(index.PreviousIndexKey());
}

TEST_F(KeyIndexTest, TheBuilderMakesAValidTreeOfAnySize) {
    // 32 fills a single page; 1088 fills two levels, with 32 in the root and 32 in each of 33
    // children. One more needs another level.
    for (const int count : {0, 1, 32, 33, 48, 49, 50, 82, 1088, 1089, 1632, 1633, 40'000}) {
        SCOPED_TRACE(count);
        const int keyLength = count % 2 == 0 ? 12 : 30;
        IndexBuilder builder("A.ID1", keyLength);
        for (int n = 1; n <= count; ++n)
            builder.Add(Key(n / 3), n);
        builder.Finish();
        EXPECT_EQ(ReadIndexFile("A.ID1", keyLength).size(), count);

        KeyIndex index;
        ASSERT_EQ(index.OpenIndexFile("A.ID1", keyLength), DosError::None);
        EXPECT_TRUE(index.InsertIndexKey("new", 1));
        for (int n = 1; n <= count; n += 97)
            EXPECT_TRUE(index.RemoveIndexKey(Key(n / 3), n));
    }
}

// Keys out of order, or a built file that cannot take the old one's place.
TEST_F(KeyIndexTest, ABuilderThatDoesNotFinishLeavesTheOldFile) {
    for (const bool renameRefused : {false, true}) {
        home.Write("A.ID1", "old");
        const Outcome outcome = RunAsProgram([renameRefused] {
            IndexBuilder builder("A.ID1", 12);
            builder.Add("A", 1);
            // The empty key sorts before A and stops the builder; B is in order, so that run gets
            // as far as the rename.
            builder.Add(renameRefused ? "B" : "", 2);
            FileFaultHook = [](FileCall call, std::string_view) {
                return call == FileCall::Rename ? DosError::AccessDenied : DosError::None;
            };
            builder.Finish();
        });
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors,
                    HasSubstr(renameRefused ? "Data Base Access Error #    5" : "out of order"));
        EXPECT_EQ(home.Read("A.ID1"), "old");
        EXPECT_FALSE(home.Exists(".A.ID1.new"));
    }
}

TEST_F(KeyIndexTest, ADamagedFileGivesTheReportAndNeverACrashOrALoop) {
    IndexBuilder builder("A.ID1", 12);
    for (int n = 1; n <= 1200; ++n)
        builder.Add(Key(n), n);
    builder.Finish();
    const std::string sound = home.Read("A.ID1");
    const auto use = [] {
        KeyIndex index;
        ASSERT_EQ(index.OpenIndexFile("A.ID1", 12), DosError::None);
        while (index.NextIndexKey()) {
        }
        while (index.PreviousIndexKey()) {
        }
        for (int n = 1; n <= 1200; n += 2)
            index.RemoveIndexKey(Key(n), n);
        for (int n = 1; n <= 300; ++n)
            index.InsertIndexKey(Key(n), 1);
    };

    // Page 1 starts at byte 613 with its count, followed by its first child link. The root's
    // number ends at byte 8 of the file, and bytes 6 to 8 set to 1, 1, 1 make it 65793.
    const std::pair<std::size_t, std::string> damages[] = {
        {6, "\1\1\1"},                      // the root lies past the end
        {613, "\x21"},                      // 33 items
        {613, "\x0F"},                      // too few for a child
        {614, std::string("\0\0\1", 3)},    // a page is its own child
        {2 * 613, sound.substr(613, 613)},  // keys out of order
    };
    for (const auto& [offset, bytes] : damages) {
        home.Write("A.ID1", sound);
        Patch("A.ID1", offset, bytes);
        EXPECT_THAT(RunAsProgram(use).errors, HasSubstr("Error #   13 Accessing File A.ID1"))
            << offset;
    }

    std::mt19937 random(2);
    for (int trial = 0; trial < 150; ++trial) {
        std::string damaged = sound;
        for (int i = 0; i < 3; ++i) {  // small values, in the counts and links
            const std::size_t place = std::array{0, 2, 3, 5, 8, 10, 11, 29}[random() % 8];
            damaged[random() % (sound.size() / 613) * 613 + place] =
                static_cast<char>(random() % 44);
        }
        home.Write("A.ID1", damaged);
        const Outcome outcome = RunAsProgram(use);
        // Some changes do not disturb the calls in use, so a normal end is allowed; otherwise the
        // program must stop with the report.
        EXPECT_TRUE(outcome.status == 0 || outcome.errors.starts_with("Data Base Access Error"));
    }
}

TEST_F(KeyIndexTest, AFullDiskGivesTheReport) {
    const Outcome outcome = RunAsProgram([] {
        KeyIndex index;
        index.CreateIndexFile("A.ID1", 12);
        // Set after the file is created, so that it is the later growth of the file that fails.
        FileFaultHook = [](FileCall call, std::string_view) {
            return call == FileCall::Resize ? DosError::DiskFull : DosError::None;
        };
        index.InsertIndexKey("A", 1);
    });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("the disk is full"));
    EXPECT_EQ(home.Read("ERROR.HST"), "7.35d  101          1 A.ID1  ACCESS\r\n");
}

// Pages are written by copying into a mapping, which is a write all the same.
TEST_F(KeyIndexTest, AFailingWriteOfAPageGivesTheReport) {
    const Outcome outcome = RunAsProgram([] {
        KeyIndex index;
        index.CreateIndexFile("A.ID1", 12);
        FileFaultHook = [](FileCall call, std::string_view) {
            return call == FileCall::Write ? DosError::WriteFault : DosError::None;
        };
        index.InsertIndexKey("A", 1);
        index.CloseIndexFile();
    });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("Accessing File A.ID1"));
}

}  // namespace
}  // namespace lettrova::test
