// The keys by which a list's records are sorted.
#pragma once

#include <string_view>
#include <vector>

#include "datastore/record.h"
#include "dialogue/field_types.h"

namespace lettrova {

inline constexpr int MaxSortKeyLength = 40;

// A part of this type is ordered by street and not by house number.
inline constexpr FieldType StreetKey = FieldType::DeliveryAddress;

struct SortKeyDef {
    std::string_view name;
    int position = 1;  // in the key, from 1
    int offset = 1;    // of its source in the record, from 1
    int length = 0;    // 0 takes no part

    // RecordNumber, DateAdded, DateChanged and StreetKey are converted; the rest is raw text.
    FieldType type = FieldType::Text;
};

struct SortDefinition {
    int keyLength = 1;  // at most MaxSortKeyLength
    std::vector<SortKeyDef> parts;

    // The order that suits ZIP+4 coding: streets go by their consonants, and records that are
    // marked as not to be coded are left out.
    bool optimum = false;
    bool skipCoded = false;  // in that order, so are the records that are coded already

    // Fills `key`, which is keyLength long, with capitals that compare as bytes.
    void BuildSortKey(const Record& record, RecordNumber number, Bytes key) const;
};

}  // namespace lettrova
