// A text file of values and ranges that a field is looked up in.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lettrova {

class TableSet {
public:
    static constexpr std::size_t EntryLength = 20;

    // A text that values may begin with, or a range written low-high.
    void Add(std::string_view word);

    // `value` is in upper case.
    bool InTableSet(std::string_view value) const;

private:
    struct Range {
        std::string low, high;
    };
    std::set<std::string, std::less<>> beginnings_;
    std::vector<Range> ranges_;
};

// Each word of the file is an entry. Nothing, after telling the operator, unless all of it could be
// read: a part of a table would select the wrong records.
std::optional<TableSet> LoadTableSet(std::string_view fileName);

}  // namespace lettrova
