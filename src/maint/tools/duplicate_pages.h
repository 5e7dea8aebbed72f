// The duplicate report on the screen, a page at a time.
#pragma once

#include <array>
#include <string>

#include "console/keys.h"
#include "datastore/record.h"
#include "maint/column_layout.h"
#include "platform/files.h"

namespace lettrova::maint {

// The entries are kept in <list>.DUP for as long as the object lives. The window must be open.
class DuplicatePages : Pinned {
public:
    static constexpr RecordNumber EmptyLine = 0;

    DuplicatePages();
    ~DuplicatePages();

    // When that fills a page, the operator looks through it, and through the earlier ones, before
    // the report goes on. F10 sets CancelRequested.
    void Add(RecordNumber entry);

    // The same for what there is of the last page.
    void Finish();

private:
    static constexpr int PageLines = RecordLines.height;

    void Browse();
    bool Obey(Key key);
    bool StepDown();
    void StepUp();
    bool TurnTo(int top);
    void ShowHighlightedRecord() const;
    void HideHighlightedRecord();
    void Draw() const;
    // A full disk ends the report, and gives false.
    bool Store(int place, RecordNumber entry);

    // The nearest line, from `line` on in the direction of `step`, that holds a record; -1 for
    // none.
    int RecordLine(int line, int step) const;

    std::string fileName_;
    File file_;
    int count_ = 0;       // of the entries
    int newestPage_ = 0;  // the first entry of the page that is being filled
    int top_ = 0;         // the first entry on the screen
    int line_ = 0;        // the highlighted one
    std::array<RecordNumber, PageLines> page_{};
};

}  // namespace lettrova::maint
