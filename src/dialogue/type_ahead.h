// Finding a name in a sorted list as its first letters are typed.
#pragma once

#include <span>
#include <string>

namespace lettrova {

class TypeAhead {
public:
    explicit TypeAhead(std::span<const std::string> names) : names_(names) {}

    // The entry that one more character leads to from `current`. A character that no name goes on
    // with ends the search near where such a name would be, and the next one starts afresh.
    int Type(char character, int current);

    void End() { typed_.clear(); }

    // How many characters of the entry found last have been typed.
    int Matched() const { return static_cast<int>(typed_.size()); }

private:
    bool BeginsAsTyped(int entry) const;
    unsigned char NextCharacter(int entry) const;

    std::span<const std::string> names_;
    std::string typed_;
};

}  // namespace lettrova
