/*
 * Reads stored lists directly from their files and checks that the directory, the data and the
 * indexes agree. A StoredList puts the list's entry and layout into CurrentList and ListLayout,
 * which the checks and ReadRows rely on while it exists. A failed check throws; FindListFault
 * turns the first such exception into a text, while ReadRows and ReadIndexFile let it through.
 */
#include "listmaker/list_check.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"

namespace lettrova::listmaker {

namespace {

template <typename... Parts>
void Expect(bool condition, const Parts&... complaint) {
    if (!condition)
        throw std::runtime_error(Concat(complaint...));
}

template <Stored T>
T Take(std::string_view bytes, std::size_t offset = 0) {
    // Copying the bytes into a value avoids any demand on their alignment. The copy returns how
    // many bytes there were, so a value cut off by the end is refused.
    T value{};
    Expect(bytes.substr(offset).copy(BytesOf(value).data(), sizeof value) == sizeof value,
           "a file is too short");
    return value;
}

std::string Contents(std::string_view name) {
    std::string contents;
    Require(ReadWholeFile(name, contents), name);
    return contents;
}

// A file of records, of which the first is numbered 1.
struct RecordFile {
    std::string name;
    // Offset of record 1. Where a header takes up the place of one record, this equals the size.
    std::size_t start;
    std::size_t size;
    // Filled from the name, which must therefore stay declared before it.
    std::string bytes = Contents(name);

    RecordNumber Count() const {
        // Guards the unsigned subtraction below, which would wrap around to a huge count. The
        // division ignores an incomplete record at the end.
        Expect(bytes.size() >= start, name, " is too short");
        return static_cast<RecordNumber>((bytes.size() - start) / size);
    }

    std::string_view At(RecordNumber number) const {
        Expect(number >= 1 && number <= Count(), name, " has no record ", number);
        return std::string_view(bytes).substr(start + (number - 1) * size, size);
    }

    std::vector<RecordNumber> FreeChain() const {
        const auto header = Take<StoreHeader>(bytes);
        std::vector<RecordNumber> chain;
        // A free record begins with the number of the next free one, and a value of Int24::None -
        // 1 or more ends the chain. More links than records can only mean a loop, and a number
        // outside the file fails in At.
        for (RecordNumber n = header.freeHead; n < Int24::None - 1; n = Take<Int24>(At(n))) {
            chain.push_back(n);
            Expect(std::ssize(chain) <= Count(), "the free chain of ", name, " has no end");
        }
        Expect(std::ssize(chain) == header.freeCount, "the free count of ", name, " is wrong");
        return chain;
    }
};

// Spells the page format out afresh, so that it is a second opinion on IndexPage.
class TreeReader {
public:
    // A page has a count byte, a 3-byte page number and 32 slots of keyLength + 7 bytes, 32 *
    // keyLength + 228 in all, and one byte more. For keys of 10 that makes 549. The header takes
    // up the place of one page.
    TreeReader(std::string_view name, std::size_t keyLength)
        : keyLength_(keyLength),
          file_{std::string(name), 32 * keyLength + 229, 32 * keyLength + 229},
          seen_(file_.Count() + 1) {}

    std::vector<IndexItem> Read() {
        Expect(file_.bytes.size() % file_.size == 0, file_.name, " does not end with a page");
        Visit(Take<StoreHeader>(file_.bytes).rootPage, 0);
        for (const PageNumber page : file_.FreeChain())
            Claim(page);
        // Claim refuses a page used twice, so equal numbers mean that every page belongs either to
        // the tree or to the free chain.
        Expect(std::ranges::count(seen_, true) == file_.Count(), file_.name, " has lost pages");
        // Moves the items out, so a reader can be read only once.
        return std::move(items_);
    }

private:
    std::string_view Claim(PageNumber number) {
        const std::string_view page = file_.At(number);
        // This also ends the descent if a page leads back to one above it.
        Expect(!seen_[number], file_.name, " uses page ", number, " twice");
        seen_[number] = true;
        return page;
    }

    void Visit(PageNumber number, int depth) {
        if (number == NoPage) {
            // The first branch to end sets the height, and all others must end at the same depth.
            Expect(height_.value_or(depth) == depth, file_.name, " has leaves on two levels");
            height_ = depth;
            return;
        }
        const std::string_view page = Claim(number);
        const int count = Take<Byte>(page);
        // Only the root may be less than half full.
        Expect(count >= (depth == 0 ? 1 : 16) && count <= 32, file_.name, " has a page of ", count);
        // The leftmost child comes first, then each item followed by the child to its right. Items
        // thus arrive in ascending order, and comparing each with the one before is enough to
        // check the whole tree.
        Visit(Take<Int24>(page, 1), depth + 1);
        for (int i = 0; i < count; ++i) {
            // The spare byte lies before the slots for keys shorter than 30, otherwise after them.
            // With keys of 10, slots start at 5, 22 and 39. Each holds the record number at 0, the
            // child page at 3, the key's length at 6 and the key from 7.
            const std::string_view slot =
                page.substr((keyLength_ < 30 ? 5 : 4) + i * (keyLength_ + 7));
            Expect(Take<Byte>(slot, 6) <= keyLength_, file_.name, " has a key that is too long");
            IndexItem item;
            item.record = Take<Int24>(slot);
            item.key = slot.substr(7, Take<Byte>(slot, 6));
            Expect(items_.empty() || items_.back() < item, file_.name, " is out of order");
            items_.push_back(item);
            Visit(Take<Int24>(slot, 3), depth + 1);
        }
    }

    std::size_t keyLength_;
    RecordFile file_;
    // One element more than there are pages, as they count from 1. Its size comes from file_,
    // which must stay declared before it.
    std::vector<bool> seen_;
    std::optional<int> height_;
    std::vector<IndexItem> items_;
};

// Makes a stored list CurrentList and ListLayout for as long as it exists.
class StoredList {
public:
    explicit StoredList(int number) {
        const std::string directory = Contents(DirectoryFileName);
        if (number == 0)
            number = Take<DirectoryHeader>(directory).currentList;
        // List 1 starts one entry length into the file, as the header takes the place of entry 0.
        CurrentList = Take<ListEntry>(directory, number * sizeof(ListEntry));
        ListLayout = LoadScreen(LayoutFiles, CurrentList.layout);
        // The header must fit into the place of one record. A dBASE file has its own header
        // length, and the 1 only keeps Count from dividing by zero.
        const std::size_t size =
            std::max<int>(CurrentList.recordLength, CurrentList.dbase ? 1 : sizeof(StoreHeader));
        const std::size_t headerLength = CurrentList.dbaseHeaderLength;
        file_.emplace(RecordFile{ListDataFile(), CurrentList.dbase ? headerLength : size, size});
    }

    const RecordFile& File() const { return *file_; }

    template <typename Action>
    void ForEach(Action action) const {
        // One buffer serves all records, so an action must copy what it wants to keep.
        Record record;
        for (RecordNumber number = 1; number <= file_->Count(); ++number) {
            file_->At(number).copy(record.bytes.data(), record.bytes.size());
            action(number, record, StateOf(record));
        }
    }

private:
    // Set up before the constructor's body changes the two globals, so they are restored even if
    // the body throws.
    ScopedValue<ListEntry> entry_{CurrentList};
    ScopedValue<Screen> layout_{ListLayout};
    std::optional<RecordFile> file_;
};

void CheckCounts(const StoredList& list) {
    RecordNumber hidden = 0;
    std::vector<RecordNumber> free;
    list.ForEach([&](RecordNumber number, const Record&, RecordState state) {
        hidden += state == RecordState::Hidden;
        if (state == RecordState::Free)
            free.push_back(number);
    });
    const auto expectCount = [](std::string_view what, std::int64_t stored, std::int64_t found) {
        Expect(stored == found, "the directory counts ", stored, ' ', what, " records, not ",
               found);
    };
    // Hidden records count as used too: of 10 records with 2 free and 1 hidden, 8 are used.
    expectCount("used", CurrentList.recordCount, list.File().Count() - std::ssize(free));
    expectCount("deleted", CurrentList.deletedCount, std::ssize(free));
    expectCount("hidden", CurrentList.hiddenCount, hidden);

    if (!CurrentList.dbase) {
        std::vector<RecordNumber> chain = list.File().FreeChain();
        // The chain can run in any order, while the scan found the free records in ascending
        // order.
        std::ranges::sort(chain);
        Expect(chain == free, "the free chain does not hold exactly the free records");
    }
}

void CheckIndex(const StoredList& list, const KeyLayout& keys) {
    std::vector<IndexItem> wanted;
    list.ForEach([&](RecordNumber number, const Record& record, RecordState state) {
        // Hidden and free records must not be in an index; an item for one shows up as a stray.
        if (state == RecordState::Active)
            wanted.push_back({keys.BuildIndexKey(record), number});
    });
    std::sort(wanted.begin(), wanted.end());

    const std::string name = ListIndexFile(keys.indexNumber);
    const std::vector<IndexItem> found = ReadIndexFile(name, keys.IndexKeyLength());
    const auto [want, have] = std::ranges::mismatch(
        wanted, found, [](const IndexItem& a, const IndexItem& b) { return !(a < b || b < a); });
    // At the first difference the smaller item tells the fault. If A, B, C are wanted and A, C
    // found, B is less than C and is therefore lacking; an extra item found before C would be a
    // stray. The complaint reads through the iterator, so it stands behind the test for the end.
    if (want != wanted.end() && (have == found.end() || *want < *have))
        Expect(false, name, " lacks \"", want->key, "\" of record ", want->record);
    if (have != found.end())
        Expect(false, name, " has a stray \"", have->key, "\" for record ", have->record);
}

}  // namespace

std::vector<Row> ReadRows(Records which, int listNumber) {
    std::vector<Row> rows;
    // The temporary lives until the whole statement ends, so ListLayout stays valid for each call
    // of the action.
    StoredList(listNumber).ForEach([&](RecordNumber, const Record& record, RecordState state) {
        const Records kind = state == RecordState::Hidden ? Records::Hidden : Records::Active;
        if (state == RecordState::Free || (which != kind && which != Records::InUse))
            return;
        Row& row = rows.emplace_back();
        for (const FieldDescriptor& field : ListLayout.fields) {
            if (field.IsInput())
                TrimBlanks(
                    row.emplace_back(GetRecordFieldText(field, {.rawLookup = true}, record)));
        }
    });
    return rows;
}

// An empty text means that no check failed.
std::string FindListFault(int listNumber) {
    try {
        const StoredList list(listNumber);
        Expect(!CurrentList.inUse, "the list is marked in use");
        CheckCounts(list);
        for (const KeyLayout& keys : ListKeyLayouts())
            CheckIndex(list, keys);
        return {};
    } catch (const std::runtime_error& fault) {
        return fault.what();
    }
}

std::vector<IndexItem> ReadIndexFile(std::string_view name, int keyLength) {
    return TreeReader(name, keyLength).Read();
}

}  // namespace lettrova::listmaker
