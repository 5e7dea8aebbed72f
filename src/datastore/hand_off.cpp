#include "datastore/hand_off.h"

#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "dialogue/window.h"
#include "platform/program.h"

namespace lettrova {

void ExitToProgram(std::string_view name) {
    CloseListFiles();
    // A header that was never read would wipe out the real one.
    // On a full disk a program that has changed nothing still goes back to the menu, which is
    // where an empty slot leads; the place in a script must not be lost, though.
    const auto tolerable = [&](DosError error) {
        return error == DosError::DiskFull && name == MenuProgram && !Directory.batchActive;
    };
    if (ListDirectoryLoaded()) {
        if (const DosError error = StoreDirectoryHeader(); !tolerable(error))
            Require(error, DirectoryFileName);
    }
    CloseListDirectory();
    ShowProcessingPrompt();
    if (const DosError error = StoreNextProgramSlot(name); !tolerable(error))
        Require(error, "the next-program slot");
    Halt();
}

}  // namespace lettrova
