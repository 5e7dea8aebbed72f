// Numbers as text, and text as numbers.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace lettrova {

// Right-aligned in `width` columns, or wider when the number needs it.
std::string RightAligned(std::int64_t value, int width);
std::string RealToText(long double value, int width, int decimals);

// As RightAligned, with a width of at most 6.
std::string IntToText(int value, int width);

std::string LongToText(std::int64_t value);

// In exactly `width` digits; a longer number keeps its end.
std::string ZeroFilled(std::int64_t value, int width);

// With thousands commas, in exactly `width` characters; a longer text keeps its end.
std::string FormatLongCommas(std::int64_t value, int width);
std::string FormatLongCommasTrimmed(std::int64_t value, int width = 10);

// Gives `put(place, character)` the characters of FormatLongCommas(value, width) from the right,
// places width - 1 down to 0, so that a display that is redrawn for every record can write them
// where they go and allocate nothing.
template <std::integral Number, typename Put>
void PutLongCommas(Number value, int width, Put put) {
    constexpr int CommaPlace = 3;  // of every four characters, counted from the right
    // Unsigned, so that the most negative value has a magnitude too; as narrow as the value, which
    // makes the division by ten cheaper.
    using Magnitude = std::make_unsigned_t<Number>;
    const auto bits = static_cast<Magnitude>(value);
    Magnitude rest = value < 0 ? static_cast<Magnitude>(Magnitude{0} - bits) : bits;
    int place = width;
    while (place > 0) {
        if ((width - place) % (CommaPlace + 1) == CommaPlace) {
            put(--place, ',');
        } else {
            put(--place, static_cast<char>('0' + rest % 10));
            if ((rest /= 10) == 0)
                break;
        }
    }
    if (value < 0 && place > 0)
        put(--place, '-');
    while (place > 0)
        put(--place, ' ');
}

// A counter as labels and forms print it: with thousands commas when they fit in `width`, else
// without them; right-aligned, and a longer text keeps its end.
std::string FormatCounter(std::int64_t value, int width);

// With thousands commas, in exactly `width` + 2 characters; a longer text keeps its end, unless it
// is to widen.
enum class TooWide { KeepsEnd, Widens };
std::string FormatRealCommas(long double value, int width, int decimals,
                             TooWide tooWide = TooWide::KeepsEnd);

// Puts thousands commas into the whole part of a number text. Nothing is cut. This is the rule of
// PutLongCommas for a text, whose whole part may be longer than any integer holds.
std::string WithThousandsCommas(std::string_view number);

// Fills the number part of a picture mask: # is a digit, @ a digit filled with zeros, * one filled
// with asterisks, $ one with a floating dollar sign; + and - show the sign; the last , or . is the
// decimal separator. Without a sign position a minus floats before the digits, or stands first
// when the part fills with zeros or asterisks. A value that does not fit shows as asterisks.
std::string FormatByMask(std::string_view mask, long double value);

// "  12.5 Mb" or "   640 Kb"; "0" for a drive that does not exist.
enum class DiskMeasure { Free, Total };
std::string FormatDiskSpace(char drive, DiskMeasure measure);

// These ignore blanks, "$" and ","; whatever is then not a number, or is out of range, reads as 0.
std::int32_t ParseNumber(std::string_view text);       // drops the point: 12.5 is 125
std::int32_t ParseWholeNumber(std::string_view text);  // the same, without an exponent
long double ParseAmount(std::string_view text);        // honours the point

// "R5" in width 4 becomes "R 05".
void FormatCarrierRoute(int width, std::string& text);

// "3.5" becomes "   3.50"; zero becomes empty.
void FormatWalkingSequence(std::string& text);

}  // namespace lettrova
