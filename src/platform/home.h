// The home folder, which stands for the PC, and what it holds besides the drives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/files.h"

namespace lettrova {

// Makes a host folder the PC of this process, with C:\LETTROV as the current directory. RunProgram
// does it for the programs; tools and tests call it themselves.
void EnterHome(const std::string& hostPath);

// A value of settings.ini; nothing when it is missing or empty. Names match without regard to case.
std::optional<std::string> HomeSetting(std::string_view section, std::string_view key);

// The line of settings.ini that gives the setting, counting from 1; 0 when none does.
int HomeSettingLine(std::string_view section, std::string_view key);

// A setting of yes, on, true or 1; or of no, off, false or 0.
std::optional<bool> HomeSwitch(std::string_view section, std::string_view key);

// The data of a resident program: a file of the home's resident/ folder, as it stands on the host.
struct ResidentFile {
    std::string contents;
    DateRecord modified;
};
bool ResidentFileExists(std::string_view name);
DosError ReadResidentFile(std::string_view name, ResidentFile& file);

}  // namespace lettrova
