/*
 * Formats dates and times as fixed-style text and does simple arithmetic on minutes of the day.
 * The functions about today or the present take one reading of Now and pass it to the formatters,
 * which work on any record they are given.
 */
#include "console/dates.h"

#include <array>
#include <string_view>

#include "console/numbers.h"
#include "console/text.h"

namespace lettrova {

namespace {

// Indexed by DayOfWeek, so the order must keep Sunday at 0.
constexpr std::array<std::string_view, 7> WeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

constexpr std::array<std::string_view, 12> MonthNames = {
    "January ", "February ", "March ",     "April ",   "May ",      "June ",
    "July ",    "August ",   "September ", "October ", "November ", "December "};

std::string TwoDigits(int value) {
    return ZeroFilled(value, 2);
}

}  // namespace

std::string FormatShortDate(const DateRecord& date) {
    return Concat(TwoDigits(date.month), '/', TwoDigits(date.day), '/', TwoDigits(date.year));
}

std::string FormatLongDate(const DateRecord& date) {
    // A month outside 1 to 12 would index past the table, so its name is left out and the day and
    // year still appear.
    const bool valid = date.month >= 1 && date.month <= std::ssize(MonthNames);
    return Concat(valid ? MonthNames[date.month - 1] : "", date.day, ", ",
                  RightAligned(date.year, 4));
}

std::string FormatShortTime(const DateRecord& time) {
    // Hours 0 and 12 both show as 12, and 13 as 1; AM or PM comes from the full hour.
    const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
    return Concat(RightAligned(hour, 2), ':', TwoDigits(time.minute),
                  time.hour >= 12 ? " PM" : " AM");
}

std::string PackedDateText(PackedDate date) {
    // An unset date keeps the eight-character width of a set one, so columns stay in line.
    return date.IsSet() ? FormatShortDate(date.Unpack()) : "  /  /  ";
}

PackedDate TodayPackedDate() {
    return PackedDate::From(Now());
}

std::string TodayText(bool withWeekday) {
    // The weekday and date come from the same reading, so they agree even at midnight.
    const DateRecord today = Now();
    const std::string date = FormatShortDate(today);
    return withWeekday ? Concat(WeekdayNames[DayOfWeek(today)], ' ', date) : date;
}

std::string CurrentTimeText() {
    return FormatShortTime(Now());
}

int MinutesNow() {
    const DateRecord now = Now();
    return now.hour * MinutesPerHour + now.minute;
}

int MinutesBetween(int start, int end) {
    // An end before the start is taken as the next day: from 1430 to 10 is 10 + 1440 - 1430 = 20
    // minutes. Equal times give 0, so a full day cannot be told from none.
    return end < start ? end + MinutesPerDay - start : end - start;
}

}  // namespace lettrova
