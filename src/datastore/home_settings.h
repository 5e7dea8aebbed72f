// The part of settings.ini that programs read from the list directory's header.
#pragma once

#include <string>
#include <vector>

#include "datastore/directory_records.h"

namespace lettrova {

// Puts the settings, and the drives that the home has, into the header. A setting that cannot be
// understood, or names a printer record or a drive that is not there, leaves its part as it was;
// the result names those with their lines, as in "[printers] slot1 (line 18)".
std::vector<std::string> ApplyHomeSettings(DirectoryHeader& header);

}  // namespace lettrova
