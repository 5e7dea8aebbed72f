/*
 * Chooses the drive and directory for a sort's runs, and the memory settings it is to use.
 * ChooseWorkPlace makes a trial plan, allows expanded memory only if the handles suffice, and then
 * looks for a drive with twice the planned need. The caller gets the settings back with the
 * directory, so that the sort can work within the same memory limit.
 */
#include "sort/work_place.h"

#include "console/text.h"
#include "datastore/list_directory.h"
#include "dialogue/field_types.h"
#include "platform/expanded_memory.h"
#include "platform/files.h"
#include "platform/memory.h"

namespace lettrova {

namespace {

constexpr std::int64_t HeapReserve = 6000;
constexpr int DiskMargin = 2;
constexpr int SpareEmsHandles = 4;

bool HasHandlesFor(std::int64_t recordCount, const SortPlan& plan) {
    // The division needs a run length above 0, which the caller has checked. With 1000 records in
    // runs of 300 it gives 3, and the spare ones make 7 handles.
    const std::int64_t handles = recordCount / plan.runRecords + SpareEmsHandles;
    return plan.emsPages > 0 && handles <= MaxEmsRuns &&
           handles <= Directory.expandedMemoryHandles - EmsHandleCount();
}

std::optional<std::int64_t> FreeSpaceOn(char drive) {
    const std::optional<DiskSpace> space = GetDiskSpace(drive);
    return space ? std::optional<std::int64_t>(space->free) : std::nullopt;
}

bool IsListDrive(char drive) {
    const CharacterSet& drives = AnswerSet(FieldClass::Drive);
    // When the answer set is empty, the drives from C to the last fixed one count, which leaves
    // out A and B.
    return drives.any() ? drives[drive] : drive >= 'C' && drive <= Directory.lastFixedDrive;
}

// The preferred drive if it will do, or else the one with the most room.
std::optional<char> ChooseDrive(std::int64_t needed) {
    const char preferred = IsUpper(Directory.sortDrive) ? Directory.sortDrive : CurrentList.drive;
    // An empty optional compares below every number, so a drive whose space can't be read is
    // refused even when the need is unknown and therefore negative.
    if (FreeSpaceOn(preferred) >= needed)
        return preferred;

    std::optional<char> best;
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        if (IsListDrive(drive) && FreeSpaceOn(drive) >= needed &&
            (!best || FreeSpaceOn(drive) > FreeSpaceOn(*best)))
            best = drive;
    }
    return best;
}

std::string MakeWorkDirectory(char drive) {
    constexpr DosError AlreadyThere = DosError::AccessDenied;
    const std::string directory = Concat(drive, ":\\QXSORT");
    const DosError error = MakeDirectory(directory);
    // A directory that exists already is as good as a new one. After any other error the empty
    // text sends the runs to the current directory.
    return !Failed(error) || error == AlreadyThere ? directory : "";
}

}  // namespace

std::optional<WorkPlace> ChooseWorkPlace(std::int64_t recordCount, int recordSize) {
    SortSettings settings{.useEms = Directory.expandedMemoryHandles > 0,
                          .memoryLimit = static_cast<std::int64_t>(FreeHeapBytes()) - HeapReserve};
    const std::optional<SortPlan> plan = PlanSort(recordCount, recordSize, settings);
    // With too little memory, the sort itself says so.
    if (!plan || plan->runRecords == 0)
        return WorkPlace{"", settings};

    settings.useEms = HasHandlesFor(recordCount, *plan);
    const std::optional<char> drive = ChooseDrive(DiskMargin * plan->diskNeeded);
    if (!drive)
        return std::nullopt;
    return WorkPlace{MakeWorkDirectory(*drive), settings};
}

}  // namespace lettrova
