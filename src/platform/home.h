// The home folder, which stands for the PC, and what it holds besides the drives.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"

namespace lettrova {

// Makes a host folder the PC of this process, with C:\LETTROV as the current directory. RunProgram
// does it for the programs; tools and tests call it themselves.
void EnterHome(const std::string& hostPath);

// A line of settings.ini that is neither empty nor a comment, without its outer blanks and in
// code page 437.
struct SettingsLine {
    int number = 0;  // counting from 1
    // The heading's name, or that of the heading above; empty above the first.
    std::string section;
    bool isHeading = false;
    // What stands before and after "="; without one, the whole line is the key. Of a heading, the
    // key is what follows its "]".
    std::string key;
    std::optional<std::string> value;
};
std::vector<SettingsLine> ReadSettingsLines();

// Names of sections and settings match without regard to case.
bool IsSameSettingName(std::string_view a, std::string_view b);

// A value of settings.ini; nothing when it is missing or empty.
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
