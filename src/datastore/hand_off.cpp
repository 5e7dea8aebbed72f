#include "datastore/hand_off.h"

#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "dialogue/window.h"
#include "platform/program.h"

namespace lettrova {

void ExitToProgram(std::string_view name) {
    CloseListFiles();
    // A header that was never read would wipe out the real one.
    if (ListDirectoryLoaded())
        WriteDirectoryHeader();
    CloseListDirectory();
    ShowProcessingPrompt();
    WriteNextProgramSlot(name);
    Halt();
}

}  // namespace lettrova
