// Match codes: short, normalised keys built from other parts of the same record.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datastore/record.h"
#include "dialogue/screen.h"

namespace lettrova {

// What a component takes from its field. A positive value is the character at that position.
enum class MatchPiece : std::int16_t {
    FirstWord = -1,
    FifthWord = -5,
    NoVowels = -6,
    Digits = -7,
    Soundex = -8,
};

struct MatchCodeComponent {
    FieldNumber field;
    MatchPiece piece;

    bool IsPosition() const { return Position() > 0; }
    int Position() const { return static_cast<int>(piece); }
    bool operator==(const MatchCodeComponent&) const = default;
};
using MatchCodeComponents = std::vector<MatchCodeComponent>;

// A definition is kept as the text of its field. Decoding drops a position outside every field.
MatchCodeComponents DecodeMatchCode(std::string_view definition, const Screen& layout);
std::string EncodeMatchCode(const MatchCodeComponents& components, const Screen& layout);

// Removes a component that is there. Otherwise appends it, unless there are `limit` already or the
// definition has no room for it.
void ToggleMatchCodeComponent(MatchCodeComponents& components, MatchCodeComponent component,
                              int limit);

// `fill`, unless it is 0, stands for a blank that is taken by its position.
std::string BuildMatchCode(std::string_view definition, const Screen& layout, const Record& record,
                           char fill);

// The rest work on ListLayout and RecordBuffer.

void RebuildRecordMatchCodes();

bool LayoutHasFieldType(FieldType type);

// Whether a component reads a field of one of the types.
bool MatchCodeUsesTypes(std::string_view definition, std::span<const FieldType> types);

}  // namespace lettrova
