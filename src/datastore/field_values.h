// Between the bytes that a field has in a record and the text that the operator sees.
#pragma once

#include <string>
#include <string_view>

#include "datastore/open_list.h"
#include "dialogue/records.h"

namespace lettrova {

struct FieldTextOptions {
    bool keepWidth = false;  // trailing blanks stay
    bool rawLookup = false;  // a lookup field gives its entry number, not the entry's text
    bool flipName = false;   // SMITH^JOHN gives JOHN SMITH
};

// A date, stored as YYMMDD, is given as MMDDYY.
std::string GetRecordFieldText(const FieldDescriptor& field, FieldTextOptions options = {},
                               const Record& record = RecordBuffer);

void PutRecordFieldText(const FieldDescriptor& field, std::string_view text,
                        Record& record = RecordBuffer);

// The field's bytes as they are stored.
inline std::string_view StoredFieldText(const FieldDescriptor& field,
                                        const Record& record = RecordBuffer) {
    return record.Text(field.offset, field.StoredWidth());
}

// The text with the literals of the field's mask put in.
std::string ApplyFieldMask(const FieldDescriptor& field, std::string_view text);

std::string FlipNameText(std::string_view text);

// MMDDYY of a record's DateAdded or DateChanged; blanks for no date.
std::string RecordDateText(FieldType which, const Record& record = RecordBuffer);

// The first characters of RecordBuffer's ZIP code, with its mask.
std::string GetRecordZipText(int length);

}  // namespace lettrova
