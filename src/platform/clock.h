// Date, time and pauses.
#pragma once

#include <chrono>

namespace lettrova {

using Milliseconds = std::chrono::milliseconds;

struct DateRecord {
    int year = 0;  // four digits
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local date and time. Cheap enough to ask for once a record.
DateRecord Now();

// 0 is Sunday.
int DayOfWeek(const DateRecord& date);

// Time since some fixed moment; it never runs backwards. Costs no system call.
Milliseconds Uptime();

// Shows the screen and sleeps. Every pause goes through here, so tests can shorten them all.
void Delay(Milliseconds duration);

}  // namespace lettrova
