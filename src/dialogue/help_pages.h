// A help topic laid out on pages, and the way from one cross-reference to another.
#pragma once

#include <string_view>
#include <vector>

#include "platform/video.h"

namespace lettrova {

inline constexpr Attribute HelpTextColours{Blue, LightGrey};

// Rows and columns count from 0.
struct CrossReference {
    int row = 0;
    int column = 0;
    int length = 0;  // of as much as is shown
    int topic = 0;
};

struct HelpPage {
    std::vector<std::vector<Cell>> rows;
    std::vector<CrossReference> references;  // in reading order

    // The reference `step` (1 or -1) places on, round the page. The page must have one.
    int Neighbour(int reference, int step) const;

    // The one that best keeps the column, on the next row that has any, below (1) or above (-1).
    int NeighbourByRow(int reference, int step) const;
};

// At least one page. Characters past `columns` in a row are dropped.
std::vector<HelpPage> PaginateTopic(std::string_view text, int columns);

}  // namespace lettrova
