#include "datastore/list_pass.h"

#include "datastore/open_list.h"
#include "dialogue/progress.h"

namespace lettrova {

RecordCache::~RecordCache() {
    ListFile.DropReadAhead();
}

bool RecordCache::ReadCachedRecord(RecordNumber number, Record& record) {
    if (number < 1 || number > ListFile.LastRecord())
        return false;
    ListFile.ReadAhead(number, record.bytes);
    return true;
}

ListPass::ListPass(std::string_view title) : total_(ListFile.LastRecord()) {
    OpenProgress(title, total_);
}

ListPass::~ListPass() {
    CloseProgress();
}

ListPass::Iterator ListPass::begin() {
    ReadNext();
    return Iterator(*this);
}

void ListPass::Advance() {
    UpdateProgress(current_, bypassed_, total_);
    ReadNext();
}

void ListPass::ReadNext() {
    finished_ = CancelRequested || current_ == total_ ||
                !cache_.ReadCachedRecord(current_ + 1, RecordBuffer);
    if (!finished_)
        CurrentRecNo = ++current_;
}

}  // namespace lettrova
