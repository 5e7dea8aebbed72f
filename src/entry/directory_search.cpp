/*
 * Prompts for a description, hands it to the caller's finder and reveals the entry found; F10
 * leaves the page untouched, and a miss only sounds the error beep.
 */
#include "entry/directory_search.h"

#include <string>

#include "console/video.h"
#include "dialogue/window.h"
#include "entry/form.h"

namespace lettrova {

void SearchPage(LetteredPage& page, const EntryFinder& find) {
    constexpr int NameWidth = 30;
    const std::optional<std::string> sought = PromptText(
        {.prompt = "Enter Description", .width = NameWidth, .helpName = "SEARCH DIRECTORY"});
    if (!sought)
        return;
    ShowPrompt("Searching");
    if (const std::optional<int> found = find(*sought))
        page.Reveal(*found);
    else
        ErrorBeep();
}

}  // namespace lettrova
