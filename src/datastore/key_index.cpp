// Wirth's B-tree of order 16. Every operation first lays path_ from the root to its place, and then
// works back up along it.
#include "datastore/key_index.h"

#include <algorithm>
#include <span>

namespace lettrova {

namespace {

using enum PageCache::Use;

StoreFormat IndexFormat(int keyLength) {
    return {.recordLength = IndexPage::RecordSize(keyLength), .indexPages = true};
}

// Two neighbouring pages, and the item of their parent that stands between them.
struct Neighbours {
    IndexPage& parent;
    int between;
    IndexPage& left;
    IndexPage& right;

    void MoveOneLeft() const {
        left.Append({parent.ItemAt(between), right.Child(0)});
        const PageEntry first = right.Remove(1);
        parent.SetItem(between, first.item);
        right.SetChild(0, first.child);
    }

    void MoveOneRight() const {
        right.Insert(1, {parent.ItemAt(between), right.Child(0)});
        const PageEntry last = left.Remove(left.Count());
        parent.SetItem(between, last.item);
        right.SetChild(0, last.child);
    }

    void MergeIntoLeft() const {
        left.Append({parent.Remove(between).item, right.Child(0)});
        for (int number = 1; number <= right.Count(); ++number)
            left.Append(right.EntryAt(number));
    }
};

}  // namespace

// --- The file

KeyIndex::~KeyIndex() {
    IndexPages.Release(store_);
}

void KeyIndex::Prepare(int keyLength, Duplicates duplicates) {
    CloseIndexFile();
    keyLength_ = std::clamp(keyLength, 0, MaxKeyLength);
    duplicates_ = duplicates;
}

DosError KeyIndex::OpenIndexFile(std::string_view name, int keyLength, Duplicates duplicates) {
    Prepare(keyLength, duplicates);
    return store_.OpenRecordFile(name, IndexFormat(keyLength_));
}

void KeyIndex::CreateIndexFile(std::string_view name, int keyLength, Duplicates duplicates) {
    Prepare(keyLength, duplicates);
    if (const DosError error = store_.CreateRecordFile(name, IndexFormat(keyLength_));
        Failed(error))
        ReportStoreError(error, name, 0);
}

void KeyIndex::FlushIndexFile() {
    IndexPages.WriteBack(store_);
    store_.FlushRecordFile();
}

void KeyIndex::CloseIndexFile() {
    IndexPages.WriteBack(store_);
    IndexPages.Release(store_);
    ResetIndexPosition();
    store_.CloseRecordFile();
}

// --- The path

IndexPage& KeyIndex::PageAt(int level) {
    return IndexPages.Get(store_, keyLength_, path_[level].page, Read);
}

IndexPage& KeyIndex::PageToChange(int level) {
    return IndexPages.Get(store_, keyLength_, path_[level].page, Change);
}

// Adds a level to the path, placed before the page's first item.
IndexPage& KeyIndex::Descend(PageNumber page) {
    const auto path = std::span(path_).first(depth_);
    if (depth_ == MaxDepth || std::ranges::find(path, page, &Step::page) != path.end())
        store_.Fail(DosError::InvalidData, page);
    path_[depth_] = {page, 0};
    IndexPage& contents = PageAt(depth_++);
    if (depth_ > 1 && contents.Count() < IndexPage::MinItems)
        store_.Fail(DosError::InvalidData, page);
    return contents;
}

void KeyIndex::DescendToLastLeaf(PageNumber page) {
    while (page != NoPage) {
        const IndexPage& contents = Descend(page);
        path_[depth_ - 1].item = contents.Count();
        page = contents.Child(contents.Count());
    }
}

// Lays the path to an item, or to the place in a leaf where it would be.
bool KeyIndex::Search(std::string_view key, RecordNumber record) {
    key = key.substr(0, keyLength_);
    ResetIndexPosition();
    for (PageNumber number = store_.RootPage(); number != NoPage;) {
        const IndexPage& page = Descend(number);
        int& notAbove = path_[depth_ - 1].item;
        for (int highest = page.Count(); notAbove < highest;) {
            const int middle = (notAbove + highest + 1) / 2;
            int order = key.compare(page.KeyAt(middle));
            if (order == 0 && duplicates_ == Duplicates::Allowed)
                order = record - page.RecordAt(middle);
            if (order < 0)
                highest = middle - 1;
            else
                notAbove = middle;
            if (order == 0)
                return true;
        }
        number = page.Child(notAbove);
    }
    return false;
}

// --- Finding and stepping

// The item at or before the end of the path, which is shortened to end on it.
std::optional<IndexItem> KeyIndex::CurrentItem() {
    while (depth_ > 0 && path_[depth_ - 1].item == 0)
        --depth_;
    if (depth_ == 0)
        return std::nullopt;
    const Step step = path_[depth_ - 1];
    const IndexItem item = PageAt(depth_ - 1).ItemAt(step.item);
    if (item.record == 0)
        store_.Fail(DosError::InvalidData, step.page);
    return item;
}

// Steps that always make headway cannot go round in circles, however the pages are linked.
void KeyIndex::CheckOrder(const std::optional<IndexItem>& lower,
                          const std::optional<IndexItem>& higher) {
    if (lower && higher && !(*lower < *higher))
        store_.Fail(DosError::InvalidData, path_[depth_ - 1].page);
}

std::optional<IndexItem> KeyIndex::FindExactKey(std::string_view key) {
    const std::optional<IndexItem> item = FindKeyAtLeast(key);
    return item && item->key == key.substr(0, keyLength_) ? item : std::nullopt;
}

std::optional<IndexItem> KeyIndex::FindKeyAtLeast(std::string_view key) {
    return FindItemAtLeast(key, 0);
}

std::optional<IndexItem> KeyIndex::FindItemAtLeast(std::string_view key, RecordNumber record) {
    return Search(key, record) ? CurrentItem() : NextIndexKey();
}

std::optional<IndexItem> KeyIndex::NextIndexKey() {
    const std::optional<IndexItem> from = CurrentItem();
    PageNumber page = from ? PageAt(depth_ - 1).Child(path_[depth_ - 1].item) : store_.RootPage();
    while (page != NoPage)
        page = Descend(page).Child(0);
    while (depth_ > 0 && path_[depth_ - 1].item == PageAt(depth_ - 1).Count())
        --depth_;
    if (depth_ > 0)
        ++path_[depth_ - 1].item;

    const std::optional<IndexItem> to = CurrentItem();
    CheckOrder(from, to);
    return to;
}

std::optional<IndexItem> KeyIndex::PreviousIndexKey() {
    const std::optional<IndexItem> from = CurrentItem();
    DescendToLastLeaf(from ? PageAt(depth_ - 1).Child(--path_[depth_ - 1].item)
                           : store_.RootPage());

    const std::optional<IndexItem> to = CurrentItem();
    CheckOrder(to, from);
    return to;
}

// --- Inserting and removing

bool KeyIndex::InsertIndexKey(std::string_view key, RecordNumber record) {
    const ScopeExit forgetPath([this] { ResetIndexPosition(); });
    if (Search(key, record))
        return false;

    PageEntry rising;
    rising.item.key = key;
    rising.item.record = record;
    for (int level = depth_ - 1; level >= 0; --level) {
        IndexPage& page = PageToChange(level);
        const int place = path_[level].item + 1;
        if (!page.IsFull()) {
            page.Insert(place, rising);
            return true;
        }
        IndexPage right(keyLength_);
        rising.item = page.InsertAndSplit(place, rising, right);
        rising.child = IndexPages.Add(store_, right);
    }

    IndexPage root(keyLength_);
    root.SetChild(0, store_.RootPage());
    root.Append(rising);
    store_.SetRootPage(IndexPages.Add(store_, root));
    return true;
}

bool KeyIndex::RemoveIndexKey(std::string_view key, RecordNumber record) {
    const ScopeExit forgetPath([this] { ResetIndexPosition(); });
    if (!Search(key, record))
        return false;

    IndexPage& page = PageToChange(depth_ - 1);
    const int number = path_[depth_ - 1].item;
    if (page.Child(number - 1) == NoPage) {
        page.Remove(number);
    } else {
        // An item of an inner page gives its place to the one before it, which is in a leaf.
        DescendToLastLeaf(page.Child(--path_[depth_ - 1].item));
        IndexPage& leaf = PageToChange(depth_ - 1);
        page.SetItem(number, leaf.Remove(leaf.Count()).item);
    }

    for (int level = depth_ - 1; level > 0 && PageAt(level).Count() < IndexPage::MinItems; --level)
        RefillPage(level);
    if (const IndexPage& root = PageAt(0); root.Count() == 0) {
        store_.SetRootPage(root.Child(0));
        IndexPages.Free(store_, path_[0].page);
    }
    return true;
}

// A page that is one item short evens out with its neighbour, or is merged with it when that has
// none to spare. Only the last child turns to its left.
void KeyIndex::RefillPage(int level) {
    IndexPage& parent = PageToChange(level - 1);
    IndexPage& page = PageToChange(level);
    const int place = path_[level - 1].item;
    const bool last = place == parent.Count();

    // Descend gives the neighbour the same checks as any other child.
    const PageNumber neighbourNumber = parent.Child(last ? place - 1 : place + 1);
    depth_ = level;
    Descend(neighbourNumber);
    IndexPage& neighbour = PageToChange(level);

    const Neighbours pages = last ? Neighbours{parent, place, neighbour, page}
                                  : Neighbours{parent, place + 1, page, neighbour};
    const int spare = (neighbour.Count() - page.Count()) / 2;
    for (int moved = 0; moved < spare; ++moved)
        last ? pages.MoveOneRight() : pages.MoveOneLeft();
    if (spare == 0) {
        const PageNumber emptied = parent.Child(pages.between);
        pages.MergeIntoLeft();
        IndexPages.Free(store_, emptied);
    }
}

}  // namespace lettrova
