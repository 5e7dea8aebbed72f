// The operator's say in a long job.
#include "console/key_reader.h"
#include "console/text.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "texts/common.h"

namespace lettrova {

namespace {

constexpr std::size_t MaxJobTitleLength = 40;

void OfferToCancel(std::string_view jobTitle) {
    if (AskYesNo(Message::ConfirmCancel, jobTitle))
        CancelRequested = true;
}

void Pause(std::string_view jobTitle) {
    ErrorBeep();
    ShowPrompt(Concat(jobTitle, " Paused - Press F5 to Continue or F10 To Cancel"));

    // The code alone counts, so "?" and "D" do as well as the keys that share their codes.
    std::uint8_t code = 0;
    while (code != KeyCode(Key::F5) && code != KeyCode(Key::F10))
        code = KeyCode(WaitForKey());

    if (code == KeyCode(Key::F10))
        OfferToCancel(jobTitle);
    if (!CancelRequested)
        DrawKeyBar(Menu::Progress);
}

}  // namespace

void CheckOperatorKeys(std::string_view jobTitle) {
    UpdateClock();
    if (!IsKeyWaiting())
        return;

    jobTitle = jobTitle.substr(0, MaxJobTitleLength);
    switch (PollKey()) {
        case Key::F5: Pause(jobTitle); break;
        case Key::F9: DisplaySuppressed = !DisplaySuppressed; break;
        case Key::F10: OfferToCancel(jobTitle); break;
        default: break;
    }
}

}  // namespace lettrova
