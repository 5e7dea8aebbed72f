/*
 * Draws the progress panel of a long job: the counts, a bar and an estimate of the end.
 * OpenProgress paints the labels and starts the clock, UpdateProgress then runs for each record,
 * and CloseProgress takes the window away. They share one State, so there is one display at a
 * time, and opening it again reuses the window. Each update ends with a look at the keyboard,
 * through which the operator can pause, cancel or suppress the counts.
 */
#include "dialogue/progress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/dates.h"
#include "console/numbers.h"
#include "console/text.h"
#include "dialogue/window.h"
#include "platform/codepage.h"

namespace lettrova {

namespace {

constexpr WindowDefinition Box{.x1 = 11,
                               .x2 = 69,
                               .y1 = 5,
                               .y2 = 21,
                               .style = FrameStyle::DoubleSides,
                               .frame = {Blue, LightGrey},
                               .text = {Black, Blue},
                               .name = "progress"};

// Places are counted from the corners of Box, so moving the box moves its contents along.
constexpr int TotalRow = Box.y1 + 3;
constexpr int ProcessedRow = Box.y1 + 5;
constexpr int BypassedRow = Box.y1 + 7;
constexpr int IncludedRow = Box.y1 + 9;
constexpr int GrandTotalRow = Box.y1 + 10;
constexpr int ScaleRow = Box.y2 - 2;
constexpr int BarRow = Box.y2 - 1;
constexpr int TimeRow = Box.y2;

constexpr int LabelColumn = Box.x1 + 8;
// Makes 43 cells, columns 19 to 61, which run beneath the count in columns 50 to 59. A label must
// therefore be drawn before its count, or it blanks it.
constexpr int LabelWidth = Box.x2 - Box.x1 - 15;
constexpr int CountColumn = Box.x2 - 19;
constexpr int CountWidth = 10;
constexpr Point BarPosition{Box.x1 + 4, BarRow};
constexpr Point ElapsedPosition{Box.x1 + 15, TimeRow};
constexpr Point EstimatePosition{Box.x1 + 48, TimeRow};
constexpr Point HintPosition{Box.x1 + 15, Box.y2 + 1};

constexpr Attribute PanelColours{Blue, LightGrey};
constexpr Attribute TimeColours{Yellow, Black};

constexpr int BarSteps = 50;
constexpr int StepsBeforeEstimate = 10;
constexpr int MaxRefreshInterval = 1000;

struct ProgressState {
    WindowId window = WindowId::None;
    std::string title = "Progress Display";
    int startMinute = 0;
    int refreshInterval = 0;
    int updatesSinceBar = 0;
    // Views one of the literals in DrawHint; empty makes the next call write the hint.
    std::string_view shownHint;
} State;

void DrawLabel(int row, std::string_view label, Attribute colours = PanelColours) {
    WriteVideoText({LabelColumn, row}, colours, PadRight(label, LabelWidth));
}

// Straight into the cells, without allocating. That is cheap enough to do for every record, so the
// counts are right wherever a job stops; the terminal gets them only as often as it can show them.
void DrawCount(int row, std::int32_t count) {
    // Rows and columns count from 1, cells from 0: row 10, column 50 starts at cell 9 *
    // ScreenColumns + 49.
    const auto cells =
        VideoMemory().subspan((row - 1) * ScreenColumns + CountColumn - 1, CountWidth);
    PutLongCommas(std::max(count, 0), CountWidth, [cells](int place, char c) {
        cells[place] = {c, PanelColours};
    });
}

void DrawCounts(std::int32_t processed, std::int32_t bypassed) {
    DrawCount(ProcessedRow, processed);
    DrawCount(BypassedRow, bypassed);
    DrawCount(IncludedRow, processed - bypassed);
    if (ProgressWindow.grandTotal)
        DrawCount(GrandTotalRow, *ProgressWindow.grandTotal);
}

// Both texts are 28 characters long, so either one covers the other completely. The comparison
// saves a write for every record.
void DrawHint() {
    const std::string_view hint =
        DisplaySuppressed ? " Press F9 to Enable Display " : "Press F9 to Suppress Display";
    if (hint != State.shownHint)
        WriteVideoText(HintPosition, {White, Blue}, hint);
    State.shownHint = hint;
}

// An unknown or empty total fills nothing, which also avoids a division by zero. 25 of 200 is
// 0.125, times 50 is 6.25, so 6 steps; the clamp stops the bar at 50 when more records come than
// were announced.
int FilledSteps(std::int64_t processed, std::int64_t total) {
    if (total == UnknownTotal || total <= 0)
        return 0;
    const double share = static_cast<double>(processed) / static_cast<double>(total);
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * BarSteps));
}

std::string ElapsedText(int minutes) {
    return Concat(ZeroFilled(minutes / MinutesPerHour, 2), ':',
                  ZeroFilled(minutes % MinutesPerHour, 2));
}

// Assumes an even pace. If 100 of 400 records took 5 minutes, the whole takes 20; a start at 23:50
// is minute 1430, and 1450 wraps round to minute 10 of the next day. `processed` must not be 0,
// which the caller ensures by testing the filled steps.
std::string CompletionTimeText(int elapsed, std::int64_t processed, std::int64_t total) {
    const double duration = elapsed * static_cast<double>(total) / static_cast<double>(processed);
    const auto end = static_cast<int>((State.startMinute + std::lround(duration)) % MinutesPerDay);
    return FormatShortTime({.hour = end / MinutesPerHour, .minute = end % MinutesPerHour});
}

}  // namespace

void OpenProgress(std::string_view title, std::int32_t total) {
    CancelRequested = false;
    ShowPrompt("Press F10 to Cancel");
    State.title = title;
    if (!IsWindowOpen(State.window)) {
        WindowRecord window = DefineWindow(Box);
        window.title = title;
        State.window = OpenWindow(window);
    }
    // Writes the scale, the empty bar and the time line, so the window has to be open by now.
    ResetProgressClock();

    DrawLabel(TotalRow, "Number of Names To Process");
    DrawLabel(ProcessedRow, "Processing Name Number");
    DrawLabel(BypassedRow, "Number Names Bypassed");
    DrawLabel(IncludedRow, "Total Names Included");
    // Without a grand total the row is painted blue on blue, which also wipes out one left by an
    // earlier job in the same window.
    if (ProgressWindow.grandTotal)
        DrawLabel(GrandTotalRow, "Grand Total With Repeats");
    else
        DrawLabel(GrandTotalRow, "", {Blue, Blue});

    if (total == UnknownTotal)
        WriteVideoText({CountColumn, TotalRow}, PanelColours, "*Unknown*");
    else
        DrawCount(TotalRow, total);

    // For 10,000 records the bar moves every 200; below 50 the interval is 0 and every update
    // draws it. The cap also covers UnknownTotal.
    State.refreshInterval = std::min(total / BarSteps, MaxRefreshInterval);
    State.updatesSinceBar = 0;
    State.shownHint = {};
}

void UpdateProgress(std::int32_t processed, std::int32_t bypassed, std::int32_t total) {
    if (!DisplaySuppressed) {
        DrawCounts(processed, bypassed);
        if (++State.updatesSinceBar >= State.refreshInterval) {
            State.updatesSinceBar = 0;
            // UnknownTotal must stay unmultiplied, or DrawProgressBar would not recognise it. The
            // 64-bit factor keeps a large total from overflowing.
            const std::int64_t factor = total == UnknownTotal ? 1 : ProgressWindow.factor;
            DrawProgressBar(processed, total * factor);
        }
    }
    // Done even while the display is suppressed, since F9 has to be seen to switch it on again.
    DrawHint();
    CheckOperatorKeys(State.title);
}

void CloseProgress() {
    // State.window keeps its old number; OpenProgress asks whether that window is open before
    // relying on it.
    CloseWindow(State.window);
}

void ResetProgressClock() {
    State.startMinute = MinutesNow();
    WriteVideoText({Box.x1, ScaleRow}, PanelColours,
                   "   0...10...20...30...40...50...60...70...80...90..100 %   ");
    WriteVideoText({Box.x1, BarRow}, PanelColours, BlankString(Box.x2 - Box.x1 + 1));
    WriteVideoText({Box.x1, TimeRow}, PanelColours,
                   "  Elapsed Time: 0:00  Estimated Completion Time: ?         ");
}

// Writes just the filled steps and erases none, so a bar that is to start again needs
// ResetProgressClock first.
void DrawProgressBar(std::int64_t processed, std::int64_t total) {
    const int filled = FilledSteps(processed, total);
    WriteVideoText(BarPosition, {Yellow, LightGrey}, std::string(filled, Glyph(U'▀')));

    const int elapsed = MinutesBetween(State.startMinute, MinutesNow());
    // Elapsed time is in whole minutes. During the first one the times wait until more than 10 of
    // the 50 steps are filled.
    if (elapsed != 0 || filled > StepsBeforeEstimate) {
        WriteVideoText(ElapsedPosition, TimeColours, ElapsedText(elapsed));
        if (total == UnknownTotal)
            WriteVideoText(EstimatePosition, TimeColours, "Unknown");
        else if (filled != 0)
            WriteVideoText(EstimatePosition, TimeColours,
                           CompletionTimeText(elapsed, processed, total));
    }
    if (processed == total)
        SoundBell();
}

}  // namespace lettrova
