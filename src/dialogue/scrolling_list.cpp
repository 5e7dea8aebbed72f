/*
 * Tracks the current entry of a list and the first one shown, as plain indexes without the entries
 * themselves. Key moves, page turns and count changes all end in MoveTo. It clamps the entry, then
 * shifts the page just far enough to show it.
 */
#include "dialogue/scrolling_list.h"

#include <algorithm>

namespace lettrova {

ScrollingList::ScrollingList(int count, int rows, int columns)
    : count_(std::max(count, 0)), rows_(std::max(rows, 1)), columns_(std::max(columns, 1)) {}

void ScrollingList::MoveTo(int entry) {
    current_ = std::clamp(entry, 0, std::max(count_ - 1, 0));

    // The page moves by whole rows, so that entries keep their columns.
    const auto wholeRows = [this](int entries) {
        // With 3 columns, an entry 2 places past the page moves it by 3, one row.
        return (entries + columns_ - 1) / columns_ * columns_;
    };
    if (const int last = top_ + PageSize() - 1; current_ > last)
        top_ += wholeRows(current_ - last);
    else if (current_ < top_)
        top_ -= wholeRows(top_ - current_);
    top_ = std::max(top_, 0);
}

void ScrollingList::TurnPage(int entries) {
    top_ = std::clamp(top_ + entries, 0, std::max(count_ - PageSize(), 0));
    MoveTo(current_ + entries);
}

void ScrollingList::SetCount(int count) {
    count_ = std::max(count, 0);
    MoveTo(current_);
}

bool ScrollingList::Move(Key key) {
    switch (key) {
        case Key::Left: MoveTo(current_ - 1); break;
        case Key::Right: MoveTo(current_ + 1); break;
        case Key::Up: MoveTo(current_ - columns_); break;
        case Key::Down: MoveTo(current_ + columns_); break;
        case Key::PgUp: Scroll(-PageSize()); break;
        case Key::PgDn: Scroll(PageSize()); break;
        case Key::Home: MoveTo(0); break;
        case Key::End: ShowEnd(); break;
        default: return false;
    }
    return true;
}

// Unlike TurnPage, this can leave places empty below the last entry: with 10 entries and a page of
// 4, PgDn from top 4 and entry 5 gives top 8 and entry 9.
void ScrollingList::Scroll(int entries) {
    top_ = std::max(top_ + entries, 0);
    MoveTo(current_ + entries);
}

void ScrollingList::ShowEnd() {
    const int freePlaces = columns_ > 1 ? 1 : 0;  // in a grid, an empty place marks the end
    top_ = std::max(count_ + freePlaces - PageSize(), 0);
    MoveTo(count_ - 1);
}

}  // namespace lettrova
