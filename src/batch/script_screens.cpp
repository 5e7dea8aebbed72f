/*
 * Draws the batch banner on the top row and runs the timed and untimed waits of a script. The
 * first ShowBatchBanner saves what the banner hides, and RemoveBatchBanner ends that by dropping
 * the saved image. RunPause and RunDelay cover their own areas and report whether the run may go
 * on.
 */
#include "batch/script_screens.h"

#include <optional>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/video.h"
#include "platform/codepage.h"

namespace lettrova {

namespace {

constexpr Area Banner{30, 1, 20, 1};

std::optional<VideoImage> UnderBanner;

// Only the code is compared, so the letter D stops a run as F10 does.
bool StopsRun(Key key) {
    KeyReader.lastKey = Key::None;
    return KeyCode(key) == KeyCode(Key::F10);
}

}  // namespace

void ShowBatchBanner() {
    // A script that loads another shows the banner again. Saving a second time would store the
    // banner itself as the background.
    if (!UnderBanner)
        UnderBanner = SaveVideoArea(Banner);
    WriteVideoText({Banner.column, Banner.row}, {Yellow, Blue},
                   CentreText(" BATCH MODE ", Banner.width, Glyph(U'≡')));
}

void CoverBatchBanner() {
    WriteVideoText({Banner.column, Banner.row}, {LightGrey, Blue},
                   std::string(Banner.width, Glyph(U'═')));
}

void RemoveBatchBanner(ScriptDialect dialect) {
    // The print side draws its border line again instead of using the saved image. Either way the
    // image is dropped, so the next run saves a fresh one.
    if (dialect == ScriptDialect::PrintSide)
        CoverBatchBanner();
    else if (UnderBanner)
        RestoreVideoArea(*UnderBanner);
    UnderBanner.reset();
}

bool RunPause(std::string_view text) {
    constexpr Area Box{3, 9, 74, 4};
    const ScopedVideoArea covered(Box);
    int row = Box.row;
    for (std::string_view line :
         {{}, std::string_view("Batch Processing Paused -  Press Any Key To Continue"), text, {}})
        WriteVideoText({Box.column, row++}, {Black, LightGrey}, CentreText(line, Box.width));
    return !StopsRun(WaitForAnyKey());
}

bool RunDelay(int seconds) {
    const ScopedVideoArea promptRow(WholeRow(PromptRow));
    WriteVideoText({1, PromptRow}, {Yellow, Blue},
                   CentreText("Batch Processing Delayed : ", ScreenColumns));
    // Each pass waits first and then shows the count: 3 waits three seconds and shows 3, 2, 1.
    // Even 0 waits one second, and a key ends the delay early.
    do {
        Delay(std::chrono::seconds(1));
        WriteVideoText({60, PromptRow}, {Yellow, Blue}, IntToText(seconds, 4));
    } while (seconds-- > 1 && !IsKeyWaiting());
    // The key is read only if one is waiting; otherwise a delay that ran out would stop here until
    // a key came.
    return !IsKeyWaiting() || !StopsRun(WaitForKey());
}

}  // namespace lettrova
