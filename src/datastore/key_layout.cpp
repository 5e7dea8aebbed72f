#include "datastore/key_layout.h"

#include <algorithm>
#include <array>
#include <bit>

#include "console/text.h"
#include "console/words.h"
#include "console/zip_codes.h"

namespace lettrova {

namespace {

constexpr std::size_t HouseNumberWidth = 5;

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
    const std::string_view address = AsText(text);
    const std::size_t start = std::min(address.find_first_not_of(' '), address.size());
    const std::string_view number = address.substr(start, address.find(' ', start) - start);
    if (std::ranges::none_of(number, IsDigit))
        return;

    std::array<char, HouseNumberWidth> house{};
    house.fill(' ');
    std::copy_n(number.rbegin(), std::min(number.size(), house.size()), house.rbegin());

    // The street's words, each followed by one blank. The blank before the first makes the room.
    auto end = text.begin();
    for (const char c : address.substr(start + number.size())) {
        if (c != '.' && (c != ' ' || (end != text.begin() && end[-1] != ' ')))
            *end++ = UpperCaseAscii(c);
    }
    std::fill(end, text.end(), ' ');
    if (end != text.begin() && end[-1] != ' ')
        ++end;

    const std::string_view firstWord = address.substr(0, address.find(' ') + 1);
    if (end != text.begin() && Contains(StreetDirections, firstWord)) {
        const auto rest = text.begin() + std::ssize(firstWord);
        std::rotate(text.begin(), rest == end ? rest - 1 : rest, end);
    }
    std::copy_n(house.rbegin(), std::min(text.size(), house.size()), text.rbegin());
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
