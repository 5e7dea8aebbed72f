/*
 * Lays out address ranges as candidates of two rows, tests which ones suit a record, and builds an
 * address line from a range. House numbers are compared as text padded with zeros, which
 * PlainNumber strips for display. RangeFilter turns the record's address and firm into sound codes
 * once, so that many ranges can then be tested against them.
 */
#include "zipclient/candidates.h"

#include <algorithm>

#include "console/text.h"
#include "console/words.h"

namespace lettrova {

namespace {

constexpr int StreetNameTaken = 22;
constexpr std::string_view NoSound = "0000";

template <std::size_t N>
std::string NumberColumn(const TextArea<N>& number) {
    return PadLeft(PlainNumber(number.Text()), N);
}

// Later columns may begin inside the room of earlier ones.
class Row {
public:
    void Put(int column, std::string_view text) { text_ = OverwriteText(text, text_, column); }
    std::string Text() const { return PadRight(text_, CandidateWidth); }

private:
    std::string text_;
};

}  // namespace

std::string PlainNumber(std::string_view number) {
    std::string plain = TrimChar(number, TextEnd::Leading, '0');
    // 00120 becomes 120 and 000 becomes 0, while an empty field stays empty.
    return plain.empty() && !number.empty() ? "0" : plain;
}

std::array<std::string, 2> CandidateRows(const StreetRange& range) {
    Row first;
    // For a range of units, only the high house number is shown.
    if (range.unitLow.Text().empty())
        first.Put(1, NumberColumn(range.low));
    first.Put(11, NumberColumn(range.high));
    first.Put(22, range.preDirection.Text());
    first.Put(25, range.street.Text());
    first.Put(48, range.suffix.Text());
    first.Put(53, range.parity.Text());
    first.Put(57, range.unit.Text());
    first.Put(69, NumberColumn(range.unitHigh));
    // Put last, so that the low number stays whole where the two unit columns overlap.
    first.Put(62, NumberColumn(range.unitLow));

    Row second;
    second.Put(1, range.zip.Text());
    if (!range.addOn.Text().empty())
        second.Put(6, Concat('-', range.addOn.Text()));
    second.Put(15, range.route.Text());
    second.Put(25, range.firm.Text());
    return {first.Text(), second.Text()};
}

bool RangeHoldsHouseNumber(const StreetRange& range, std::string_view number) {
    // Texts of equal width compare like numbers: 0095 comes before 0120, whereas 95 would come
    // after 120. Without the digit test, an empty number would be padded to zeros and fit a range
    // that starts there.
    const std::string padded = PadLeft(number, sizeof range.low, '0');
    return std::ranges::any_of(number, IsDigit) && padded >= range.low.Whole() &&
           padded <= range.high.Whole();
}

std::string BuildCandidateAddress(const StreetRange& range, std::string_view number,
                                  std::string_view unit) {
    return RespaceWords(Concat(number, ' ', range.preDirection.Text(), ' ',
                               SliceText(range.street.Text(), 1, StreetNameTaken), ' ',
                               range.suffix.Text(), ' ', unit),
                        1);
}

RangeFilter::RangeFilter(std::string_view address, std::string_view additionalLine)
    : address_(UpperCaseAscii(address)),
      firmSound_(SoundexCode(additionalLine)),
      firmLength_(Length(additionalLine)) {
    for (int number = 1; number <= CountWords(address_); ++number) {
        if (const std::string word = TakeWord(address_, number);
            std::ranges::none_of(word, IsDigit))
            sounds_.push_back(SoundexCode(word));
    }
}

bool RangeFilter::RangeMatchesRecord(const StreetRange& range) const {
    const std::string street = PadRight(range.street.Text(), Length(address_));
    if (firmSound_ != NoSound) {
        // The firm is cut to the length of the record's line, so ACME is compared with just the
        // first four letters of ACME TOOLS. A range with another firm still passes when its street
        // equals the whole address.
        return SoundexCode(SliceText(range.firm.Text(), 1, firmLength_)) == firmSound_ ||
               (!sounds_.empty() && street == address_);
    }
    for (int number = 1; number <= CountWords(street); ++number) {
        // One shared sound is enough: MAIN and MAYNE both have the code M500.
        if (std::ranges::find(sounds_, SoundexCode(TakeWord(street, number))) != sounds_.end())
            return true;
    }
    // An address with no word free of digits gives nothing to compare, so every range passes.
    return sounds_.empty();
}

}  // namespace lettrova
