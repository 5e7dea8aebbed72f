/*
 * Converts match-code definitions between their stored form, 16-bit words kept as the bytes of a
 * text, and a list of components, and builds the key of a record from them. Decoding and building
 * both walk the words through ReadDefinition, so they agree on where a definition ends. Decoding
 * resolves a position to a field of the layout, while building reads it straight from the record.
 * RebuildRecordMatchCodes applies this to ListLayout and RecordBuffer, replacing the stored keys.
 */
#include "fields/match_codes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>

#include "console/text.h"
#include "console/words.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "fields/layout_fields.h"

namespace lettrova {

namespace {

// A positive word is a position in the record. A negative one is a MatchPiece, and the word after
// it the number of the field. A zero ends a definition that is not full.
constexpr int MaxWords = 40;
using MatchCodeDef = std::array<Int16, MaxWords>;
static_assert(sizeof(MatchCodeDef) == decltype(FieldDescriptor::text)::Capacity);

constexpr std::size_t MaxValueLength = 80;

// The words 17, -1, 3 call onPosition(17), then onPiece with FirstWord of field 3. A short
// definition leaves zeros behind it in the array, and a long one is cut to the array's size.
template <typename OnPosition, typename OnPiece>
void ReadDefinition(std::string_view definition, OnPosition onPosition, OnPiece onPiece) {
    MatchCodeDef words{};
    definition.copy(BytesOf(words).data(), sizeof words);
    // Reading past the array gives 0, which ends a definition that fills all 40 words.
    const auto wordAt = [&words](int i) { return i < MaxWords ? int{words[i]} : 0; };

    // A piece advances `i` once more, over its field number, which would otherwise be read as a
    // position.
    for (int i = 0; wordAt(i) != 0; ++i) {
        if (const int word = wordAt(i); word > 0)
            onPosition(word);
        else
            onPiece(MatchCodeComponent{wordAt(++i), static_cast<MatchPiece>(word)});
    }
}

int WordsOf(const MatchCodeComponent& component) {
    return component.IsPosition() ? 1 : 2;
}

// The fields of a dBase layout stand in any order, so both ends of each are looked at.
std::optional<MatchCodeComponent> ComponentAt(int recordPosition, const Screen& layout) {
    for (const FieldDescriptor& field : layout.fields) {
        // Counts from 1: with a field at offset 11, record position 13 gives 13 - 11 + 1 = 3, its
        // third character.
        const int inside = recordPosition - field.offset + 1;
        if (field.IsInput() && inside >= 1 && inside <= field.StoredWidth())
            return MatchCodeComponent{layout.GetFieldNumber(field),
                                      static_cast<MatchPiece>(inside)};
    }
    return std::nullopt;
}

std::string TakePiece(std::string text, MatchPiece piece) {
    switch (piece) {
        case MatchPiece::NoVowels:
            // Blanks go with the vowels, and upper case serves the test only: "Mary Ann" becomes
            // "Mrynn".
            std::erase_if(text, [](char c) { return Contains(" AEIOU", UpperCaseChar(c)); });
            return text;
        case MatchPiece::Digits: std::erase_if(text, std::not_fn(IsDigit)); return text;
        case MatchPiece::Soundex: return SoundexCode(text);
        default:
            // The values -1 to -5 select words 1 to 5, so the words between the two enumerators
            // work too. A value below Soundex takes nothing.
            return piece >= MatchPiece::FifthWord ? TakeWord(text, -static_cast<int>(piece)) : "";
    }
}

}  // namespace

MatchCodeComponents DecodeMatchCode(std::string_view definition, const Screen& layout) {
    MatchCodeComponents components;
    ReadDefinition(
        definition,
        [&](int position) {
            if (const std::optional<MatchCodeComponent> component = ComponentAt(position, layout))
                components.push_back(*component);
        },
        [&](MatchCodeComponent component) { components.push_back(component); });
    return components;
}

std::string EncodeMatchCode(const MatchCodeComponents& components, const Screen& layout) {
    MatchCodeDef words{};
    int count = 0;
    const auto append = [&](int word) {
        if (count < MaxWords)
            words[count++] = static_cast<std::int16_t>(word);
    };
    for (const MatchCodeComponent& component : components) {
        if (component.IsPosition()) {
            // The reverse of ComponentAt: position 3 of a field at offset 11 is 11 + 3 - 1 = 13.
            append(layout.GetField(component.field).offset + component.Position() - 1);
        } else {
            append(static_cast<int>(component.piece));
            append(component.field);
        }
    }
    return std::string(AsText(BytesOf(words)));
}

void ToggleMatchCodeComponent(MatchCodeComponents& components, MatchCodeComponent component,
                              int limit) {
    // Every equal copy goes, so a duplicate in a stored definition is cleared by one toggle.
    if (std::erase(components, component) > 0)
        return;
    // The sum starts with the words of the new component. After 39 words a position still fits,
    // making 40, but a piece would make 41 and is refused.
    const int words = std::transform_reduce(components.begin(), components.end(),
                                            WordsOf(component), std::plus(), WordsOf);
    if (std::ssize(components) < limit && words <= MaxWords)
        components.push_back(component);
}

std::string BuildMatchCode(std::string_view definition, const Screen& layout, const Record& record,
                           char fill) {
    std::string value;
    ReadDefinition(
        definition,
        [&](int position) {
            for (char c : record.Text(position, 1))
                value += c == ' ' && fill != '\0' ? fill : c;
        },
        [&](MatchCodeComponent component) {
            const FieldDescriptor& field = layout.GetField(component.field);
            value += TakePiece(GetRecordFieldText(field, {}, record), component.piece);
        });
    // Pieces can be much longer than the words that name them, so the key is cut here. It is never
    // padded.
    value.resize(std::min(value.size(), MaxValueLength));
    return value;
}

// Goes in layout order and stores each key at once, so a match code that draws on an earlier one
// reads its new value.
void RebuildRecordMatchCodes() {
    for (const FieldDescriptor& field : ListLayout.fields) {
        if (!field.IsInput() || field.type != FieldType::MatchCode)
            continue;
        const std::string value =
            BuildMatchCode(field.text, ListLayout, RecordBuffer, Directory.matchCodeFill);
        StoreFieldBytes(field, value, ' ', RecordBuffer);
    }
}

bool LayoutHasFieldType(FieldType type) {
    return ListLayout.FindField(type).has_value();
}

bool MatchCodeUsesTypes(std::string_view definition, std::span<const FieldType> types) {
    // Positions count as well as pieces, because decoding names the field in which each position
    // lies.
    return std::ranges::any_of(DecodeMatchCode(definition, ListLayout), [types](auto component) {
        return std::ranges::count(types, ListLayout.GetField(component.field).type) > 0;
    });
}

}  // namespace lettrova
