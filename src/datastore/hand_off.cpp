#include "datastore/hand_off.h"

#include <string>
#include <tuple>

#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "platform/launch.h"
#include "platform/program.h"

namespace lettrova {

namespace {

// The program whose hand-off CanHandOffTo has tried and written.
std::string Prepared;

}  // namespace

void ExitToProgram(std::string_view name) {
    CloseListFiles();
    // A header that was never read would wipe out the real one.
    // On a full disk a program that has changed nothing still goes back to the menu, which is
    // where an empty slot leads; so does one whose hand-off was tried and written, should the disk
    // fill in between. The place in a script must not be lost, though.
    const auto tolerable = [&](DosError error) {
        return error == DosError::DiskFull && (name == MenuProgram || name == Prepared) &&
               !Directory.batchActive;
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

bool CanHandOffTo(std::string_view name) {
    const bool written = WriteWentThrough(StoreDirectoryHeader(), DirectoryFileName) &&
                         WriteWentThrough(StoreNextProgramSlot(name), "the next-program slot");
    // The slot is filled only as a program's last act: one that fails before then must lead to the
    // menu, which tells of the failure. Its room is free again for that last write.
    if (written)
        std::ignore = TakeNextProgram();
    Prepared = written ? name : std::string_view();
    return written;
}

}  // namespace lettrova
