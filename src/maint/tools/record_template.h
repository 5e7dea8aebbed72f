// Values to be stamped into many records.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "datastore/directory_records.h"
#include "datastore/record.h"
#include "dialogue/screen.h"

namespace lettrova::maint {

class RecordTemplate {
public:
    // Marks a field for replacement by a text as it is typed. An empty text blanks the field, and a
    // "*" keeps the record's character at its place.
    void Set(FieldNumber number, const FieldDescriptor& field, std::string_view text);
    void Unset(FieldNumber number) { values_.erase(number); }

    bool IsEmpty() const { return values_.empty(); }
    bool Has(FieldNumber number) const { return values_.contains(number); }
    bool Touches(const IndexParts& index) const;

    void ApplyTo(Record& record) const;

private:
    struct Value {
        int offset;
        std::string stored;
    };
    std::map<FieldNumber, Value> values_;
};

// Changes RecordBuffer and writes it with a date stamp. Formulas and match codes are left alone.
void StampCurrentRecord(const RecordTemplate& values);

struct TemplateScreen {
    std::string_view title;
    std::string_view helpContext;  // one of those in which F3 ends the edit of a field
    Attribute editing;             // of the field that is being typed
    Colour marked;                 // the background of one that will be replaced
    bool matchCodesToo;
};

// A field that a template may fill.
bool TakesTemplateValue(const FieldDescriptor& field, bool matchCodesToo);

// Lets the operator fill one in on the layout. Empty when it was abandoned.
RecordTemplate EnterTemplate(const TemplateScreen& look);

}  // namespace lettrova::maint
