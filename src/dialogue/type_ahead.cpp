/*
 * Each letter narrows the match by stepping forward from the current entry, so the names must be
 * sorted without regard to case.
 */
#include "dialogue/type_ahead.h"

#include <string_view>

#include "console/text.h"

namespace lettrova {

int TypeAhead::Type(char character, int current) {
    if (names_.empty())
        return current;

    const auto wanted = static_cast<unsigned char>(UpperCaseChar(character));
    // A fresh search starts from the top unless the current entry sorts before the letter.
    if (typed_.empty() && NextCharacter(current) >= wanted)
        current = 0;
    while (BeginsAsTyped(current) && NextCharacter(current) < wanted &&
           current + 1 < std::ssize(names_))
        ++current;

    if (BeginsAsTyped(current) && NextCharacter(current) == wanted)
        typed_ += character;
    else
        End();
    return current;
}

bool TypeAhead::BeginsAsTyped(int entry) const {
    return CompareTextNoCase(std::string_view(names_[entry]).substr(0, typed_.size()), typed_) == 0;
}

// A name that ends here gives 0 and so sorts before longer ones that begin alike.
unsigned char TypeAhead::NextCharacter(int entry) const {
    const std::string& name = names_[entry];
    return typed_.size() < name.size() ? UpperCaseChar(name[typed_.size()]) : '\0';
}

}  // namespace lettrova
