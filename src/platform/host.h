// Between DOS paths and the host's. Private to the platform layer.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace lettrova::host {

// A file of the home, by its path from there.
std::string HomePath(std::string_view relative);

// Forgets the current drive and directories.
void ResetDrives();

struct Place {
    std::string directory;  // on the host; it exists
    std::string name;       // as the host spells it, upper case when new; empty for a drive's root

    std::string Path() const { return directory + '/' + name; }
};

// Asks the fault hook, then finds where a DOS path lies. The file itself need not exist.
DosError Resolve(FileCall call, std::string_view path, Place& place);

DosError AskFaultHook(FileCall call, std::string_view path);

// What errno means to DOS.
DosError LastError(DosError otherwise = DosError::AccessDenied);

// The names in a directory, without the hidden ones, which are the platform's own.
std::vector<std::string> ListDirectory(const std::string& directory);

// The upper-case name that a program sees.
std::string DosName(std::string_view hostName);

DosError ReadFile(const std::string& path, std::string& contents);

// In one step, without waiting for the disk.
DosError ReplaceFile(const std::string& path, std::string_view contents);

DateRecord LocalTime(time_t time);

// A number that a test has put in the environment.
std::optional<long long> TestSwitch(const char* name);

}  // namespace lettrova::host
