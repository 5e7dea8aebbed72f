// Word substitution by the lines of a translation file.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace lettrova::maint {

class TranslationTable {
public:
    // "P~O~BOX PO BOX": the word to find, with "~" for a blank, and then its replacement. A line
    // whose first word is ";" is a comment. A later line overrides an earlier one.
    void AddLine(std::string_view line);

    // What has been put in is not looked at again.
    std::string TranslateText(std::string text) const;

    std::size_t Size() const { return replacements_.size(); }

private:
    using Entries = std::map<std::string, std::string>;

    const Entries::value_type* Match(std::string_view text, int word) const;

    Entries replacements_;
};

}  // namespace lettrova::maint
