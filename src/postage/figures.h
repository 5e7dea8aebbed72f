// The numbers of a postage statement: their units, their rounding and their columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lettrova::postage {

using Count = std::int64_t;   // copies, pieces or whole pounds
using Mills = std::int64_t;   // a rate, in thousandths of a dollar
using Dollars = long double;  // rounded only when it is written

inline constexpr int MillsPerDollar = 1000;
inline constexpr int OuncesPerPound = 16;

constexpr Dollars InDollars(Mills rate) {
    return static_cast<Dollars>(rate) / MillsPerDollar;
}

constexpr Dollars Charge(Mills rate, long double quantity) {
    return rate * quantity / MillsPerDollar;
}

// A typed number, exact to nine decimals. In binary, 100 x 0.07 lies a hair above 7 and would be
// rounded up to 8.
class Decimal {
public:
    static constexpr std::int64_t One = 1'000'000'000;

    constexpr Decimal() = default;

    // What is not a number is 0.
    static Decimal Parse(std::string_view text);

    // `perWhole` is a power of ten: FromUnits(625, 10000) is 0.0625, and ToUnits drops any
    // fraction.
    static constexpr Decimal FromUnits(std::int64_t units, std::int64_t perWhole) {
        return Decimal(units * (One / perWhole));
    }
    constexpr std::int64_t ToUnits(std::int64_t perWhole) const {
        return billionths_ / (One / perWhole);
    }

    long double Value() const { return static_cast<long double>(billionths_) / One; }

    // The product with a count, any fraction counting as a whole.
    Count TimesRoundedUp(Count count) const;

    // As short as it can be typed; empty for zero.
    std::string EntryText() const;

private:
    explicit constexpr Decimal(std::int64_t billionths) : billionths_(billionths) {}

    std::int64_t billionths_ = 0;
};

// Right-aligned with thousands commas, as by FormatLongCommas and FormatRealCommas: an amount takes
// `width` + 2 columns. No digit is ever lost: a figure that does not fit gives up its commas or the
// zero before its point, and failing that takes the room that it needs.
std::string CountColumn(Count count, int width);
std::string AmountColumn(long double amount, int width, int decimals);

inline std::string MoneyColumn(Dollars money, int width = 10) {
    return AmountColumn(money, width, 3);
}

inline std::string RateColumn(Mills rate, int width) {
    return AmountColumn(InDollars(rate), width, 3);
}

}  // namespace lettrova::postage
