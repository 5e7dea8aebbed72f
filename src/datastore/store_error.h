// The data-access error report, with which every serious failure of a list's files ends.
#pragma once

#include <string_view>

#include "datastore/record.h"
#include "platform/files.h"

namespace lettrova {

// The report has been given, and the program is on its way out.
inline bool StoreHasFailed = false;

// Logs the error, shows it, waits for Return and halts. Only the first failure is reported: those
// that follow while the files are being closed just halt.
[[noreturn]] void ReportStoreError(DosError error, std::string_view fileName, RecordNumber record);

}  // namespace lettrova
