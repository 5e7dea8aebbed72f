/*
 * Builds a B-tree from the leaves up. Items wait in one list per level; once a list is long
 * enough, its first items become a page and the next one joins the list above. Finish turns what
 * still waits into pages, lowest level first, and writes the header last, as only then is the
 * root's number known.
 */
#include "datastore/index_builder.h"

#include <algorithm>
#include <cstdint>

#include "datastore/record_store.h"
#include "platform/program.h"

namespace lettrova {

namespace {

constexpr std::size_t BufferSize = 256 << 10;

// A full page is written only when enough items follow it for the one between and a last page.
constexpr std::size_t EnoughForFullPage = IndexPage::MaxItems + 1 + IndexPage::MinItems;

}  // namespace

IndexBuilder::IndexBuilder(std::string_view name, int keyLength)
    : name_(name),
      keyLength_(std::clamp(keyLength, 0, MaxKeyLength)),
      buffer_(IndexPage::RecordSize(keyLength_), '\0') {  // the place of the header
    Check(file_.Begin(name_));
}

void IndexBuilder::Add(std::string_view key, RecordNumber record) {
    IndexItem item;
    item.key = key.substr(0, keyLength_);
    item.record = record;
    // Keys are compared as cut: with a length of 3, "ABCD" for record 9 and then "ABCE" for record
    // 5 are out of order. A repeated pair fails too.
    if (lastItem_ && !(*lastItem_ < item))
        RaiseRuntimeError(RuntimeError::Internal, "the keys for " + name_ + " are out of order");
    lastItem_ = item;
    AddToLevel(0, {NoPage, item});
}

void IndexBuilder::Finish() {
    PageNumber lastPage = NoPage;
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        const Level& items = levels_[level];
        // Up to 48 items can wait here. Of 33, 16 fill a page, one rises and 16 remain, so neither
        // page falls below the minimum.
        if (items.size() > IndexPage::MaxItems)
            WriteFirstItems(level, static_cast<int>(items.size() / 2));
        lastPage = WritePage(items, static_cast<int>(items.size()), lastPage);
    }
    // Must precede the header, whose blank place may still be in the buffer and would overwrite
    // it.
    WriteBuffer();

    StoreHeader header;
    header.rootPage = lastPage;
    header.recordCount = nextPage_;
    Check(file_.Draft().WriteRecord(0, header));
    Check(file_.Finish());
}

void IndexBuilder::AddToLevel(std::size_t level, const Waiting& waiting) {
    if (level == levels_.size())
        levels_.emplace_back();
    levels_[level].push_back(waiting);
    if (levels_[level].size() == EnoughForFullPage)
        WriteFirstItems(level, IndexPage::MaxItems);
}

// The item that follows them goes up a level.
void IndexBuilder::WriteFirstItems(std::size_t level, int count) {
    Level& items = levels_[level];
    const Waiting rising{WritePage(items, count, items[count].before), items[count].item};
    items.erase(items.begin(), items.begin() + count + 1);
    AddToLevel(level + 1, rising);
}

PageNumber IndexBuilder::WritePage(const Level& items, int count, PageNumber lastChild) {
    IndexPage page(keyLength_);
    for (int i = 0; i < count; ++i) {
        // Replaces the child that the last pass gave to item i, so lastChild stays only behind the
        // final item.
        page.SetChild(i, items[i].before);
        page.Append({items[i].item, lastChild});
    }
    if (buffer_.size() >= BufferSize)
        WriteBuffer();
    buffer_ += AsText(page.Image());
    return nextPage_++;
}

void IndexBuilder::WriteBuffer() {
    // Page 0 is the header's place, so the first write starts at offset 0.
    const auto end = static_cast<std::uint64_t>(nextPage_) * IndexPage::RecordSize(keyLength_);
    Check(file_.Draft().WriteAt(end - buffer_.size(), buffer_));
    buffer_.clear();
}

void IndexBuilder::Check(DosError error) const {
    if (Failed(error))
        ReportStoreError(error, name_, nextPage_ - 1);
}

}  // namespace lettrova
