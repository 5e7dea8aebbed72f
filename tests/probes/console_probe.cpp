// Shows the code of every key that the key reader reports, until Q. "!" crashes.
#include <cstdlib>

#include "console/key_reader.h"
#include "console/site_config.h"
#include "console/text.h"
#include "console/video.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    using namespace lettrova;
    return RunProgram(argc, argv, "PROBE.EXE", [] {
        InitConsoleUnit();
        InitSiteConfig();
        // An orderly end leaves these words, whereas std::abort below runs no destructors or
        // atexit handlers.
        AddExitProcedure([] { LeaveLastWords("closed properly"); });
        WriteVideoText({1, PromptRow}, {Black, Cyan}, "ready");
        std::string log = "keys:";
        for (Key key = WaitForKey(); KeyCharacter(key) != 'Q'; key = WaitForKey()) {
            // This comes before the logging, so the key that crashes is not in the list.
            if (KeyCharacter(key) == '!')
                std::abort();
            log += Concat(ExtendedKey(key) ? " x" : " ", KeyCode(key));
            // The whole log is drawn again for each key, and the dot at its end shows that the
            // last number is complete.
            WriteVideoChars({1, 2}, Concat(log, MonochromeMode ? " mono" : "",
                                           BatchRunning ? " batch" : "", "."));
        }
    });
}
