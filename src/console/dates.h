// Dates and times as text.
#pragma once

#include <string>

#include "console/stored.h"
#include "platform/clock.h"

namespace lettrova {

inline constexpr int MinutesPerHour = 60;
inline constexpr int MinutesPerDay = 24 * MinutesPerHour;

std::string FormatShortDate(const DateRecord& date);  // 03/05/96
std::string FormatLongDate(const DateRecord& date);   // March 5, 1996
std::string FormatShortTime(const DateRecord& time);  // " 1:05 PM", always 8 characters
std::string PackedDateText(PackedDate date);          // 03/05/96, or "  /  /  " for no date

PackedDate TodayPackedDate();
std::string TodayText(bool withWeekday = false);  // Tuesday 03/05/96
std::string CurrentTimeText();

// Minutes since midnight.
int MinutesNow();

// Minutes between two times of day; an earlier end lies past midnight.
int MinutesBetween(int start, int end);

}  // namespace lettrova
