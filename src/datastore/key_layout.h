// How the key of a record is made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datastore/directory_records.h"
#include "datastore/index_page.h"
#include "datastore/record.h"

namespace lettrova {

struct KeyPart {
    int offset = 0;    // of the field in the record, from 1
    int position = 0;  // in the key as it is typed, from 1
    IndexPartDef definition;
};

// How the keys of one index are made.
struct KeyLayout {
    int indexNumber = 0;  // its place in the list's IndexDef, and the digit of its file name
    std::vector<KeyPart> parts;
    bool zipIndex = false;               // its keys end in "1" for a full ZIP+4 code, else in "2"
    int recordLength = MaxRecordLength;  // what a part takes from beyond it is blank

    int TotalWidth() const;
    int IndexKeyLength() const;  // less than the width when a part is sounds-like

    IndexKey BuildIndexKey(const Record& record) const;

    // The key for a text typed as wide as TotalWidth, built the way the stored keys are. The last
    // character of a ZIP index's key stays as typed.
    IndexKey ConvertFindKey(std::string_view typed) const;
};

// "123 N. Main St" becomes "MAIN ST N     123", in the same length.
void BuildStreetIndexKey(Bytes text);

}  // namespace lettrova
