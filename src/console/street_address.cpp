#include "console/street_address.h"

namespace lettrova {

std::string_view KeyDirection(std::string_view word) {
    // As a plain substring, without building the word and its blank for every record.
    for (std::size_t at = StreetDirections.find(word); at != std::string_view::npos;
         at = StreetDirections.find(word, at + 1)) {
        if (at + word.size() < StreetDirections.size() && StreetDirections[at + word.size()] == ' ')
            return word;
    }
    return {};
}

}  // namespace lettrova
