/*
 * Keeps the top line and the current entry of a directory page in step. The constructor, Reveal
 * and Move merely propose a position; Place pulls it inside the directory, so they need no checks
 * at either end.
 */
#include "dialogue/lettered_page.h"

#include <algorithm>

#include "console/text.h"

namespace lettrova {

namespace {

constexpr int PageStep = LetteredPage::Lines - 1;

}  // namespace

LetteredPage::LetteredPage(int count, int current) : count_(count) {
    Place(current - PageStep / 2, current);
}

void LetteredPage::Reveal(int entry) {
    constexpr int LinesAbove = 5;
    Place(entry - LinesAbove, entry);
}

void LetteredPage::Move(ChoiceCode choice) {
    switch (choice) {
        case ChoiceCode::Home: return Place(1, 1);
        case ChoiceCode::End: return Place(count_, count_);
        case ChoiceCode::Up: return Place(std::min(top_, current_ - 1), current_ - 1);
        case ChoiceCode::Down: return Place(std::max(top_, current_ + 1 - PageStep), current_ + 1);
        // A page moves 20 of its 21 lines, so one line stays in view, and Place carries the
        // current entry along. From top 40 and entry 45 of 100, PgDn gives top 60 and entry 60.
        case ChoiceCode::PgUp: return Place(top_ - PageStep, current_);
        case ChoiceCode::PgDn: return Place(top_ + PageStep, current_);
        default: break;
    }
    if (choice >= ChoiceCode::FirstLetter)
        Place(top_, top_ + static_cast<int>(choice) - static_cast<int>(ChoiceCode::FirstLetter));
}

void LetteredPage::Place(int top, int current) {
    top_ = std::clamp(top, 1, std::max(count_ - PageStep, 1));
    // The inner clamp keeps the bounds in order even for an empty directory, where both come to 1.
    current_ = std::clamp(current, top_, std::clamp(count_, top_, top_ + PageStep));
}

bool DirectoryNameMatches(std::string_view name, std::string_view sought) {
    const std::size_t star = sought.find('*');
    // "AB*" compares two characters, and "*" alone matches any name.
    if (star != std::string_view::npos)
        return CompareTextNoCase(name.substr(0, star), sought.substr(0, star)) == 0;
    return CompareTextNoCase(WithoutTrailingBlanks(name), WithoutTrailingBlanks(sought)) == 0;
}

}  // namespace lettrova
