// The position in a directory of lists or layouts, whose lines are lettered A to U.
#pragma once

#include <string_view>

#include "dialogue/key_bar.h"

namespace lettrova {

// Entries count from 1. The current entry is always on the page.
class LetteredPage {
public:
    static constexpr int Lines = 21;

    // Starts with `current` in the middle of the page.
    LetteredPage(int count, int current);

    int Count() const { return count_; }
    int Top() const { return top_; }
    int Current() const { return current_; }

    // Goes to an entry that a search has found, showing a few entries above it.
    void Reveal(int entry);

    // Acts on a movement or a line's letter; any other choice does nothing.
    void Move(ChoiceCode choice);

private:
    void Place(int top, int current);

    int count_;
    int top_ = 1;
    int current_ = 1;
};

// Whether a name is the one sought, in any case. A "*" in `sought` stands for the rest of the name.
bool DirectoryNameMatches(std::string_view name, std::string_view sought);

}  // namespace lettrova
