/*
 * Gives the local date, a monotonic millisecond count, and pauses measured by that count, so that
 * a change of the system date neither cuts a pause short nor draws it out.
 */
#include "platform/clock.h"

#include <poll.h>

#include <algorithm>
#include <ctime>

#include "platform/host.h"
#include "platform/program.h"
#include "platform/video.h"

namespace lettrova {

DateRecord Now() {
    static time_t known = -1;
    static DateRecord date;
    // Local time is worked out only when the second has changed; until then callers get the stored
    // record.
    if (const time_t now = std::time(nullptr); now != known) {
        known = now;
        date = host::LocalTime(host::TestSwitch("LETTROVA_TEST_CLOCK").value_or(now));
    }
    return date;
}

int DayOfWeek(const DateRecord& date) {
    using namespace std::chrono;
    const sys_days day = year(date.year) / date.month / date.day;
    return static_cast<int>(weekday(day).c_encoding());
}

Milliseconds Uptime() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return Milliseconds(now.tv_sec * 1000 + now.tv_nsec / 1'000'000);
}

void Delay(Milliseconds duration) {
    static const long long speed = host::TestSwitch("LETTROVA_TEST_SPEED").value_or(1);
    PresentScreen();
    const Milliseconds end = Uptime() + duration / std::max(speed, 1LL);
    // A signal can end poll early, so the remaining time is worked out afresh each round.
    for (Milliseconds now = Uptime(); now < end && !StopRequested(); now = Uptime())
        poll(nullptr, 0, static_cast<int>((end - now).count()));
}

}  // namespace lettrova
