// The part of settings.ini that programs read from the list directory's header.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "datastore/directory_records.h"

namespace lettrova {

// A setting that cannot be understood, is too long, or names a printer record or a drive that is
// not there; or a line that sets nothing the suite knows.
struct RefusedSetting {
    std::string section;  // empty above the first heading
    std::string key;      // empty for a heading
    int line = 0;         // of settings.ini, counting from 1

    // "[printers] slot1 (line 18)", "[pasword] (line 8)". Cut to `length`, the line number stays
    // whole: the section, and then the end of the name, give way to it.
    std::string Text(std::size_t length = std::string::npos) const;
};

// Puts the settings, and the drives that the home has, into the header. A setting that is refused
// leaves its part as it was.
std::vector<RefusedSetting> ApplyHomeSettings(DirectoryHeader& header);

}  // namespace lettrova
