#include "maint/tools/field_search.h"

#include <algorithm>

#include "console/text.h"
#include "datastore/field_values.h"
#include "fields/layout_fields.h"

namespace lettrova::maint {

FieldSearch::FieldSearch(const SearchPattern& pattern, const FieldDescriptor& field, Record& record)
    : pattern_(pattern),
      field_(field),
      record_(record),
      text_(GetRecordFieldText(field, {.rawLookup = true}, record)) {
    RemoveControls(text_);
}

bool FieldSearch::FindNext() {
    if (pattern_.text.empty())
        return next_++ == 0 && text_.empty();
    for (hit_ = next_; hit_ + pattern_.text.size() <= text_.size(); ++hit_) {
        if (IsHitAt(hit_)) {
            next_ = hit_ + 1;
            return true;
        }
    }
    return false;
}

int FieldSearch::Position() const {
    const int shift =
        IsRightAligned()
            ? Length(GetRecordFieldText(field_, {.rawLookup = true}, record_)) - Length(text_)
            : 0;
    return std::max(static_cast<int>(hit_) + shift, 0) + 1;
}

void FieldSearch::Replace(std::string_view replacement, char fill) {
    const auto width = static_cast<std::size_t>(field_.StoredWidth());
    text_.replace(hit_, pattern_.text.size(), replacement);
    if (!pattern_.text.empty())
        next_ = hit_ + replacement.size();

    if (IsRightAligned()) {
        std::string digits = text_;
        RemoveBlanks(digits);
        // An emptied field stays empty rather than a row of blanks.
        if (!digits.empty())
            digits = PadLeft(digits.substr(0, width), field_.StoredWidth());
        StoreFieldBytes(field_, digits, fill, record_);
        return;
    }
    text_.resize(std::min(text_.size(), width));
    if (field_.type == FieldType::Date)
        PutRecordFieldText(field_, text_, record_);  // it is stored in another order
    else
        StoreFieldBytes(field_, text_, fill, record_);
}

bool FieldSearch::IsHitAt(std::size_t position) const {
    const std::size_t end = position + pattern_.text.size();
    const auto same = [this](char a, char b) {
        return pattern_.ignoreCase ? UpperCaseChar(a) == UpperCaseChar(b) : a == b;
    };
    if (!std::equal(pattern_.text.begin(), pattern_.text.end(), &text_[position], same))
        return false;
    return !pattern_.wholeWord || ((position == 0 || !IsLetter(text_[position - 1])) &&
                                   (end == text_.size() || !IsLetter(text_[end])));
}

bool FieldSearch::IsRightAligned() const {
    return field_.fieldClass == FieldClass::Number ||
           field_.fieldClass == FieldClass::DigitsAndDash || field_.type == FieldType::Lookup;
}

}  // namespace lettrova::maint
