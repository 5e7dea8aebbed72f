#include "datastore/key_layout.h"

#include <algorithm>
#include <array>
#include <bit>

#include "console/street_address.h"
#include "console/text.h"
#include "console/words.h"
#include "console/zip_codes.h"

namespace lettrova {

namespace {

constexpr std::size_t HouseNumberWidth = 5;

// A house number holds a digit, and a direction is tested as plain text.
constexpr AddressRule StreetKeyRule{};

// How far a part moves the end of the key. A sounds-like part gives up at least four characters,
// so a short one adds nothing, and as the last part even takes from the part before it.
int KeyGrowth(const KeyPart& part, bool last) {
    const int length = part.definition.length;
    if (!part.definition.IsSoundsLike() || length == 0)
        return length;
    const int growth = std::min(length - SoundexLength, SoundexLength);
    return last ? growth : std::max(growth, 0);
}

class KeyText {
public:
    // `textOf` gives the characters of a part; those that it lacks are blank.
    template <typename TextOf>
    KeyText(const std::vector<KeyPart>& parts, TextOf textOf) {
        for (const KeyPart& part : parts) {
            Put(part.definition, textOf(part));
            length_ = std::max(length_ + KeyGrowth(part, &part == &parts.back()), 0);
        }
    }

    void SetLastCharacter(char c) {
        if (length_ > 0)
            characters_[length_ - 1] = c;
    }

    IndexKey Key() const {
        // A loop of this fixed length becomes a few vector instructions.
        std::array<char, std::bit_ceil<unsigned>(MaxKeyLength)> plain{};
        const std::size_t length =
            AsText(characters_).copy(plain.data(), std::min(length_, MaxKeyLength));
        for (char& c : plain)
            c = IsControl(c) ? ' ' : UpperCaseAscii(c);
        IndexKey key;
        key = AsText(plain).substr(0, length);
        return key;
    }

private:
    void Put(const IndexPartDef& part, std::string_view text) {
        const Bytes place = Bytes(characters_).subspan(length_, part.length);
        std::ranges::fill(place.subspan(text.copy(place.data(), place.size())), ' ');
        if (part.kind == KeyPartKind::Street)
            BuildStreetIndexKey(place);
        else if (part.IsSoundsLike())
            SoundexCode(AsText(place)).copy(place.data(), place.size());
    }

    std::array<char, MaxIndexParts * MaxTextLength> characters_;
    int length_ = 0;
};

}  // namespace

// Keys are built by the million, so all of this works in place.
void BuildStreetIndexKey(Bytes text) {
    const AddressSplit house = TakeHouseNumber(AsText(text), StreetKeyRule);
    if (house.word.empty())
        return;

    std::array<char, HouseNumberWidth> number{};
    number.fill(' ');
    std::copy_n(house.word.rbegin(), std::min(house.word.size(), number.size()), number.rbegin());

    // The street's words, each followed by one blank, written over the text from its start: the
    // number and its blank leave room for the last blank.
    auto end = text.begin();
    for (const char c : house.rest) {
        if (c != '.' && (c != ' ' || (end != text.begin() && end[-1] != ' ')))
            *end++ = UpperCaseAscii(c);
    }
    std::fill(end, text.end(), ' ');
    if (end != text.begin() && end[-1] != ' ')
        ++end;

    // A leading direction goes behind the other words: " N" when it is the only one.
    const std::string_view street(text.data(), static_cast<std::size_t>(end - text.begin()));
    if (const AddressSplit direction = TakeDirection(street, StreetKeyRule);
        !direction.word.empty()) {
        const auto rest = text.begin() + (direction.rest.data() - street.data());
        std::rotate(text.begin(), rest == end ? rest - 1 : rest, end);
    }
    std::copy_n(number.rbegin(), std::min(text.size(), number.size()), text.rbegin());
}

int KeyLayout::TotalWidth() const {
    int width = 0;
    for (const KeyPart& part : parts)
        width += part.definition.length;
    return width;
}

int KeyLayout::IndexKeyLength() const {
    return Length(ConvertFindKey({}));
}

IndexKey KeyLayout::BuildIndexKey(const Record& record) const {
    const auto stored = [&](int offset, int length) {
        return record.Text(offset, std::min(length, recordLength - offset + 1));
    };
    KeyText text(parts,
                 [&](const KeyPart& part) { return stored(part.offset, part.definition.length); });
    if (zipIndex && !parts.empty()) {
        const KeyPart& zip = parts.front();
        const bool complete =
            zip.definition.kind == KeyPartKind::Text &&
            Length(WithoutTrailingBlanks(stored(zip.offset, ZipPlus4Width))) == ZipPlus4Width;
        text.SetLastCharacter(complete ? '1' : '2');
    }
    return text.Key();
}

IndexKey KeyLayout::ConvertFindKey(std::string_view typed) const {
    const auto typedFor = [typed](const KeyPart& part) {
        return typed.substr(std::clamp(part.position - 1, 0, Length(typed)));
    };
    return KeyText(parts, typedFor).Key();
}

}  // namespace lettrova
