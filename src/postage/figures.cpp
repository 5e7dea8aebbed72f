/*
 * Holds decimals as whole numbers of small fractions, and fits figures into columns for the
 * printed lines and windows.
 */
#include "postage/figures.h"

#include <algorithm>
#include <cmath>

#include "console/numbers.h"
#include "console/text.h"

namespace lettrova::postage {

namespace {

// Far beyond any mailing, and small enough that sums of such figures cannot overflow.
constexpr long double LargestDecimal = 9e9L;
constexpr Count LargestProduct = 100'000'000'000'000'000;

std::string FitColumn(const std::string& number, int width) {
    // Forms are tried from the best down: with commas, without them, then without the leading
    // zero. In width 8, 1234567 loses its commas; in width 5, 0.1234 becomes .1234. A longer
    // number overruns its column and is never cut.
    if (const std::string grouped = WithThousandsCommas(number); Length(grouped) <= width)
        return PadLeft(grouped, width);
    if (Length(number) <= width)
        return PadLeft(number, width);
    if (number.starts_with("0.") && Length(number) == width + 1)
        return number.substr(1);
    return ' ' + number;  // kept apart from the column on its left
}

}  // namespace

Decimal Decimal::Parse(std::string_view text) {
    // The limit comes before the scaling, so that the rounded result fits its integer.
    const long double value = std::clamp(ParseAmount(text), -LargestDecimal, LargestDecimal);
    return Decimal(std::llround(value * One));
}

Count Decimal::TimesRoundedUp(Count count) const {
    const __int128 product = static_cast<__int128>(count) * billionths_;
    // Division cuts towards zero, so only a positive remainder adds one: 1.5 gives 2, and -1.5
    // gives -1.
    const __int128 whole = product / One + (product % One > 0);
    return static_cast<Count>(std::clamp<__int128>(whole, -LargestProduct, LargestProduct));
}

std::string Decimal::EntryText() const {
    // Six decimals always leave a point, which protects the zeros of 10; 0.25 becomes .25, and
    // zero becomes an empty entry.
    const std::string text = TrimChar(RealToText(Value(), 0, 6), TextEnd::Both, '0');
    return TrimChar(text, TextEnd::Trailing, '.');
}

std::string CountColumn(Count count, int width) {
    return FitColumn(LongToText(count), width);
}

std::string AmountColumn(long double amount, int width, int decimals) {
    return FitColumn(RealToText(amount, 0, decimals), width + 2);
}

}  // namespace lettrova::postage
