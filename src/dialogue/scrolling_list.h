// The position in a list that is longer than its window. Every picker moves by this.
#pragma once

#include "console/keys.h"

namespace lettrova {

// Entries count from 0 and fill a page row by row.
class ScrollingList {
public:
    ScrollingList(int count, int rows, int columns = 1);

    int Count() const { return count_; }
    int Current() const { return current_; }
    int Top() const { return top_; }  // the first entry shown
    int PageSize() const { return rows_ * columns_; }

    // Both keep the current entry inside the list and on the page.
    void MoveTo(int entry);
    void SetCount(int count);

    // Moves the current entry and the page alike, but not beyond the last full page.
    void TurnPage(int entries);

    // Acts on the arrows, Home, End, PgUp and PgDn; false for any other key.
    bool Move(Key key);

private:
    void Scroll(int entries);
    void ShowEnd();

    int count_;
    int rows_;
    int columns_;
    int current_ = 0;
    int top_ = 0;
};

}  // namespace lettrova
