/*
 * Checks index files by walking their trees, and moves them to new index numbers. CountIndexKeys
 * compares the file's size with its header, then lets TreeInspection walk the pages from the root
 * and count the items. RenumberIndexFiles renames in two rounds through waiting names, because a
 * new number may still belong to a file that has yet to move.
 */
#include "rebuild/index_files.h"

#include <string>
#include <tuple>

#include "console/text.h"
#include "datastore/index_page.h"
#include "datastore/list_directory.h"
#include "datastore/record_store.h"
#include "platform/files.h"

namespace lettrova::rebuild {

namespace {

// Visits the items in order. Since each must be above the last, links that loop cannot hold it up.
class TreeInspection {
public:
    TreeInspection(const File& file, int keyLength) : file_(file), keyLength_(keyLength) {}

    bool IsSound(PageNumber number, int level = 1) {
        constexpr int MostLevels = 6;
        if (number == NoPage)
            return true;
        IndexPage page(keyLength_);
        const Bytes image = page.Image();
        // The tests run in this order because Count and Child read what ReadAt has just put into
        // the page. The level limit also ends a loop through first children, which would never
        // reach an item to compare.
        if (level > MostLevels || Failed(file_.ReadAt(number * image.size(), image)) ||
            page.Count() < (level == 1 ? 1 : IndexPage::MinItems) ||
            page.Count() > IndexPage::MaxItems || !IsSound(page.Child(0), level + 1))
            return false;

        // Child(item) holds what lies above that item, so a page with two items is visited as
        // child 0, item 1, child 1, item 2, child 2.
        for (int item = 1; item <= page.Count(); ++item) {
            if (!Follows(page.ItemAt(item)) || !IsSound(page.Child(item), level + 1))
                return false;
        }
        return true;
    }

    std::int32_t Count() const { return count_; }

private:
    bool Follows(const IndexItem& item) {
        const bool follows = Length(item.key) == keyLength_ && last_ < item;
        last_ = item;
        ++count_;
        return follows;
    }

    const File& file_;
    int keyLength_;
    IndexItem last_;
    std::int32_t count_ = 0;
};

// Where a file waits until every number is free.
std::string WaitingName(int indexNumber) {
    return Concat(ListBasePath(), ".$I", indexNumber);
}

}  // namespace

std::optional<std::int32_t> CountIndexKeys(std::string_view name, int keyLength) {
    File file;
    StoreHeader header;
    std::uint64_t size = 0;
    if (Failed(file.Open(name, OpenMode::Read)) || Failed(file.ReadRecord(0, header)) ||
        Failed(file.Size(size)) ||
        size != static_cast<std::uint64_t>(header.recordCount) * IndexPage::RecordSize(keyLength))
        return std::nullopt;
    // A tree without a root page is sound and gives 0, which is not the same as no result.
    TreeInspection tree(file, keyLength);
    return tree.IsSound(header.rootPage) ? std::optional(tree.Count()) : std::nullopt;
}

IndexSet RenumberIndexFiles(const IndexSources& sources) {
    IndexSet waiting{};
    for (int number = 1; number <= MaxIndexes; ++number) {
        // To swap 1 and 2, file 2 waits for number 1 and file 1 for number 2 before either takes
        // its new name.
        const int source = sources[number - 1];
        if (source != 0 && source != number)
            waiting[number - 1] = !Failed(RenameFile(ListIndexFile(source), WaitingName(number)));
    }

    IndexSet placed{};
    for (int number = 1; number <= MaxIndexes; ++number) {
        placed[number - 1] = sources[number - 1] == number ||
                             (waiting[number - 1] &&
                              !Failed(RenameFile(WaitingName(number), ListIndexFile(number))));
        if (!placed[number - 1]) {
            std::ignore = DeleteFile(ListIndexFile(number));
            std::ignore = DeleteFile(WaitingName(number));
        }
    }
    return placed;
}

}  // namespace lettrova::rebuild
