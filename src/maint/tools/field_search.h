// Finding and replacing a text within one field of a record.
#pragma once

#include <string>
#include <string_view>

#include "datastore/record.h"
#include "dialogue/records.h"

namespace lettrova::maint {

struct SearchPattern {
    std::string text;  // an empty one finds empty fields
    bool wholeWord = false;
    bool ignoreCase = false;
};

class FieldSearch {
public:
    // All three must outlive the search.
    FieldSearch(const SearchPattern& pattern, const FieldDescriptor& field, Record& record);

    // Goes to the next hit, which never lies in what Replace has put in.
    bool FindNext();

    // Where the hit begins among the field's characters, counted from 1.
    int Position() const;

    // Changes the hit in the record. What is left of a text field is filled with `fill`.
    void Replace(std::string_view replacement, char fill);

private:
    bool IsHitAt(std::size_t position) const;
    bool IsRightAligned() const;

    const SearchPattern& pattern_;
    const FieldDescriptor& field_;
    Record& record_;
    std::string text_;
    std::size_t hit_ = 0;
    std::size_t next_ = 0;
};

}  // namespace lettrova::maint
