/*
 * Turns the free share of a drive into a gauge and into warnings. ShowDiskGauge measures the drive
 * and keeps the result in FreePercent; CheckDiskSpace judges that stored figure without measuring
 * again, so it is as fresh as the last gauge.
 */
#include "dialogue/disk_guard.h"

#include <optional>

#include "console/numbers.h"
#include "console/text.h"
#include "console/video.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "platform/files.h"
#include "texts/common.h"

namespace lettrova {

namespace {

// The warnings name this much more than is free.
constexpr int ShownMargin = 3;

double FreePercent = 100;  // a drive that has not been measured stops nobody
// The most urgent level the operator has agreed to work with. It only rises while the program
// runs.
DiskLevel Acknowledged = DiskLevel::Ample;

double MeasureFreePercent(char drive) {
    const std::optional<DiskSpace> space = GetDiskSpace(UpperCaseChar(drive));
    // An unreadable drive counts as empty, and a total of zero must not reach the division.
    if (!space || space->total == 0)
        return 100;
    return 100 * static_cast<double>(space->free) / static_cast<double>(space->total);
}

}  // namespace

// The limits belong to the milder level: exactly 3 is Low and exactly 8 is Ample.
DiskLevel DiskLevelOf(double freePercent) {
    if (freePercent <= 0)
        return DiskLevel::Full;
    if (freePercent < 3)
        return DiskLevel::VeryLow;
    return freePercent < 8 ? DiskLevel::Low : DiskLevel::Ample;
}

DiskGauge DiskGaugeOf(double freePercent) {
    // The free part is rounded down, so the bar leans towards used: with 80 columns, 12 percent
    // free is 9.6, cut to 9, which leaves 71 cells.
    const int cells = ScreenColumns - static_cast<int>(freePercent * ScreenColumns / 100);
    if (freePercent <= 10)
        return {cells, Red};
    return {cells, freePercent < 25 ? Brown : Green};
}

void ShowDiskGauge(char drive) {
    FreePercent = MeasureFreePercent(drive);
    const DiskGauge gauge = DiskGaugeOf(FreePercent);
    SetVideoColours({1, 1, gauge.cells, 1}, {Blue, gauge.background});
}

// True means that the caller should not go on. A full disk gives it on every call, since no
// acknowledgement is looked at first.
bool CheckDiskSpace() {
    const DiskLevel level = DiskLevelOf(FreePercent);
    if (level == DiskLevel::Full) {
        ShowMessage(Message::DiskFull, RightAligned(ShownMargin, 2));
        return true;
    }
    // Agreeing to Low silences Low only; VeryLow ranks higher and asks again.
    if (level <= Acknowledged)
        return false;

    const MessageId warning = level == DiskLevel::Low ? Message::DiskLow : Message::DiskVeryLow;
    // A refusal leaves Acknowledged as it was, so the same question returns at the next check.
    if (!AskYesNo(warning, FormatRealCommas(FreePercent + ShownMargin, 3, 0)))
        return true;
    Acknowledged = level;
    return false;
}

// Only a full disk is reported as false with a message; other results go through Require.
bool WriteWentThrough(DosError error, std::string_view path) {
    if (error != DosError::DiskFull) {
        Require(error, path);
        return true;
    }
    ShowMessage(Message::DiskFull, "1");
    return false;
}

}  // namespace lettrova
