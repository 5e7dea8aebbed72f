#include "console/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "console/text.h"
#include "platform/files.h"

namespace lettrova {

namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::size_t MaxParsedLength = 80;

std::string Widened(std::string text, int width) {
    return Length(text) < width ? PadLeft(text, width) : std::move(text);
}

// The digits of a magnitude that has been multiplied by a power of ten, rounded half up. A value
// such as 1.005 lies a hair below its half in binary; the nudge makes it round as it was written.
std::string RoundedDigits(long double scaled) {
    constexpr long double ExactLimit = 1e14L;
    constexpr long double Nudge = 1 + 1e-15L;
    if (scaled < ExactLimit)
        return std::to_string(static_cast<std::int64_t>(std::floor(scaled * Nudge + 0.5L)));

    std::string digits(MaxTextLength + 1, '\0');
    const int length = std::snprintf(digits.data(), digits.size(), "%.0Lf", std::round(scaled));
    digits.resize(static_cast<std::size_t>(std::clamp(length, 0, MaxTextLength)));
    return digits;
}

// The start of a number text without its blanks, without `ignored` and without a plus sign.
std::string NumberText(std::string_view text, std::string_view ignored) {
    std::string number;
    for (char c : text.substr(0, MaxParsedLength)) {
        if (!IsBlankLike(c) && !Contains(ignored, c))
            number += c;
    }
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.erase(0, 1);
    return number;
}

long double ReadReal(const std::string& number) {
    // strtold alone would also take "INF", "NAN" and hexadecimal.
    if (number.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return 0;
    char* end = nullptr;
    const long double value = std::strtold(number.c_str(), &end);
    return *end == '\0' && std::isfinite(value) ? value : 0;
}

}  // namespace

std::string RightAligned(std::int64_t value, int width) {
    return Widened(std::to_string(value), width);
}

std::string RealToText(long double value, int width, int decimals) {
    decimals = std::clamp(decimals, 0, std::numeric_limits<long double>::digits10);
    long double scaled = std::fabs(value);
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;

    std::string text = RoundedDigits(scaled);
    const bool negative = value < 0 && text != "0";
    if (decimals > 0) {
        if (Length(text) <= decimals)
            text = PadLeft(text, decimals + 1, '0');
        text.insert(text.end() - decimals, '.');
    }
    if (negative)
        text.insert(text.begin(), '-');
    return Widened(std::move(text), width);
}

std::string IntToText(int value, int width) {
    return RightAligned(value, std::min(width, 6));
}

std::string LongToText(std::int64_t value) {
    return std::to_string(value);
}

std::string ZeroFilled(std::int64_t value, int width) {
    return PadLeft(LongToText(value), width, '0');
}

std::string WithThousandsCommas(std::string_view number) {
    std::string text(number);
    const std::size_t first = text.find_first_of(Digits);
    if (first == std::string::npos || (first > 0 && text[first - 1] == '.'))
        return text;
    std::size_t end = std::min(text.find_first_not_of(Digits, first), text.size());
    while (end > first + 3) {
        end -= 3;
        text.insert(end, 1, ',');
    }
    return text;
}

std::string FormatLongCommas(std::int64_t value, int width) {
    std::string text(std::max(width, 0), ' ');
    PutLongCommas(value, width, [&text](int place, char c) { text[place] = c; });
    return text;
}

std::string FormatLongCommasTrimmed(std::int64_t value, int width) {
    return std::string(WithoutLeadingBlanks(FormatLongCommas(value, width)));
}

std::string FormatCounter(std::int64_t value, int width) {
    const std::string withCommas = WithThousandsCommas(LongToText(value));
    return PadLeft(Length(withCommas) > width ? LongToText(value) : withCommas, width);
}

std::string FormatRealCommas(long double value, int width, int decimals, TooWide tooWide) {
    std::string text = WithThousandsCommas(RealToText(value, 0, decimals));
    return tooWide == TooWide::Widens ? Widened(std::move(text), width + 2)
                                      : PadLeft(text, width + 2);
}

std::string FormatDiskSpace(char drive, DiskMeasure measure) {
    constexpr int Width = 4;
    constexpr long double Kilobyte = 1024;

    const DiskSpace space = GetDiskSpace(UpperCaseChar(drive)).value_or(DiskSpace{});
    const auto bytes =
        static_cast<long double>(measure == DiskMeasure::Free ? space.free : space.total);
    // Unlike other amounts of a fixed width this one widens: a disk of today holds millions of
    // megabytes, and its leading digits are the ones that matter.
    if (bytes > 1'000'000)
        return FormatRealCommas(bytes / Kilobyte / Kilobyte, Width, 1, TooWide::Widens) + " Mb";
    if (bytes > 0)
        return FormatRealCommas(bytes / Kilobyte, Width, 0, TooWide::Widens) + " Kb";
    return "0";
}

std::int32_t ParseNumber(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    const long double value = std::trunc(ReadReal(NumberText(text, "$,.")));
    return value < Limits::min() || value > Limits::max() ? 0 : static_cast<std::int32_t>(value);
}

std::int32_t ParseWholeNumber(std::string_view text) {
    const std::string number = NumberText(text, "$,.");
    const char* const end = number.data() + number.size();
    std::int32_t value = 0;
    return std::from_chars(number.data(), end, value).ptr == end ? value : 0;
}

long double ParseAmount(std::string_view text) {
    return ReadReal(NumberText(text, "$,"));
}

void FormatCarrierRoute(int width, std::string& text) {
    if (text.empty())
        return;
    RemoveBlanks(text);
    if (Length(text) < width) {
        const std::size_t digits = text.find_last_not_of(Digits) + 1;  // 0 when all are digits
        text.insert(digits, BlankString(width - Length(text)));
    }
    if (width >= 2 && text[width - 2] == ' ' && IsDigit(text[width - 1]))
        text[width - 2] = '0';
}

void FormatWalkingSequence(std::string& text) {
    const long double value = ParseAmount(text);
    text = value == 0 ? std::string() : FormatByMask("####.##", value);
}

}  // namespace lettrova
