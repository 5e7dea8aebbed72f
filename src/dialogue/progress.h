// The progress display of long jobs, the operator's say in them, and the disk-space guard.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/files.h"
#include "platform/scope.h"

namespace lettrova {

// The operator has confirmed F10. The job looks at it and stops.
inline bool CancelRequested = false;

// F9: the counters are not written.
inline bool DisplaySuppressed = false;

// One look at the keyboard between records: F5 pauses, F9 switches the display, F10 cancels.
void CheckOperatorKeys(std::string_view jobTitle);

inline constexpr std::int32_t UnknownTotal = std::numeric_limits<std::int32_t>::max();

// For jobs that print each record several times.
struct ProgressRepeats {
    std::int32_t factor = 1;                 // multiplies the total for the bar
    std::optional<std::int32_t> grandTotal;  // shown when set; the job keeps it up to date
};
inline ProgressRepeats ProgressWindow;

// Clears CancelRequested. On a display that is already open it only starts the counts afresh.
void OpenProgress(std::string_view title, std::int32_t total);

// Once a record; cheap enough for millions. Also does CheckOperatorKeys.
void UpdateProgress(std::int32_t processed, std::int32_t bypassed, std::int32_t total);

void CloseProgress();
void ResetProgressClock();
void DrawProgressBar(std::int64_t processed, std::int64_t total);

class [[nodiscard]] ScopedProgress : Pinned {
public:
    ScopedProgress(std::string_view title, std::int32_t total) { OpenProgress(title, total); }
    ~ScopedProgress() { CloseProgress(); }
};

// Measures a drive and colours the used share of the top row.
void ShowDiskGauge(char drive);

// Warns as the drive measured last fills up. True means: stop adding records.
bool CheckDiskSpace();

// False, after the disk-space message, when a write met a full disk; whatever was stored before is
// as it was. Any other failure ends the program with that file's error.
bool WriteWentThrough(DosError error, std::string_view path);

}  // namespace lettrova
