/*
 * Writes a number into the first run of mask characters in a text and keeps the text around it. A
 * Picture is read from the run first: its digit positions, decimals, fill, currency and sign.
 * FormatByMask then turns the value into bare digits and fills the run from right to left. The
 * Picture has to be complete before that, because the filling overwrites the very characters it
 * was read from.
 */
#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

#include "console/numbers.h"
#include "console/text.h"

namespace lettrova {

namespace {

// The run starts at the first of these in the mask, so a point or hyphen in the text before the
// number would be taken as its start.
constexpr std::string_view NumberPartCharacters = "#@*$-+,.";

bool IsDigitPosition(char c) {
    return Contains("#@*$", c);
}

bool IsSignPosition(char c) {
    return c == '+' || c == '-';
}

char SignFor(char position, bool negative) {
    if (negative)
        return '-';
    return position == '+' ? '+' : ' ';
}

// What the number part of a mask asks for.
struct Picture {
    int digits = 0;
    int decimals = 0;
    char fill = ' ';
    bool currency = false;
    bool hasSign = false;

    explicit Picture(std::span<const char> part) {
        bool separated = false;
        for (char c : part) {
            if (IsDigitPosition(c)) {
                ++digits;
                // Counting starts again at each point or comma, so "##,###.##" ends with 7 digits
                // and 2 decimals.
                decimals += separated;
            } else if (IsSignPosition(c)) {
                hasSign = true;
            } else {
                separated = true;
                decimals = 0;
            }
            if (c == '*' || c == '@')
                fill = c == '*' ? '*' : '0';
            currency |= c == '$';
        }
        // With a zero fill the currency sign is not shown at all.
        currency &= fill != '0';
    }

    // What floats directly in front of the digits.
    std::string Prefix(bool negative) const {
        const bool minus = negative && !hasSign && fill == ' ';
        return Concat(minus ? "-" : "", currency ? "$" : "");
    }

    // Among zeros or asterisks a minus would not be seen as one, or would not read back as a
    // number, so it stands first.
    bool LeadingMinus(bool negative) const { return negative && !hasSign && fill != ' '; }
};

char TakeLast(std::string& text) {
    const char last = text.back();
    text.pop_back();
    return last;
}

}  // namespace

std::string FormatByMask(std::string_view mask, long double value) {
    std::string result(mask);
    const std::size_t begin = mask.find_first_of(NumberPartCharacters);
    if (begin == std::string_view::npos)
        return result;
    const std::size_t end =
        std::min(mask.find_first_not_of(NumberPartCharacters, begin), mask.size());
    const std::span<char> part = std::span(result).subspan(begin, end - begin);

    const Picture picture(part);
    const bool negative = value < 0;
    std::string prefix = picture.Prefix(negative);
    std::string digits = RealToText(std::fabs(value), 0, picture.decimals);
    std::erase(digits, '.');
    const bool leadingMinus = picture.LeadingMinus(negative);
    // Infinity and NaN have no digits to place, so they count as overflow too.
    const bool overflow = !std::isfinite(value) ||
                          Length(prefix) + Length(digits) + (leadingMinus ? 1 : 0) > picture.digits;

    // 1234.5 in "##,###.##" has the digits 123450 and gives " 1,234.50". Once the digits run out,
    // a comma is replaced as well: 12.5 gives "    12.50".
    for (char& position : part | std::views::reverse) {
        if (IsSignPosition(position))
            position = SignFor(position, negative);
        else if (overflow)
            position = IsDigitPosition(position) ? '*' : position;
        else if (digits.empty())
            position = prefix.empty() ? picture.fill : TakeLast(prefix);
        else if (IsDigitPosition(position))
            position = TakeLast(digits);
    }
    // The overflow test kept a position free for this minus: -12 in "@@@@" is first 0012, then
    // -012.
    if (leadingMinus && !overflow)
        part.front() = '-';
    return result;
}

}  // namespace lettrova
