#include "platform/home.h"

#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "platform/codepage.h"
#include "platform/host.h"

namespace lettrova {

namespace {

std::string Home;

std::string Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(Blanks) + 1));
}

bool IsSameName(std::string_view a, std::string_view b) {
    return host::DosName(Trimmed(a)) == host::DosName(b);
}

std::string ResidentPath(std::string_view name) {
    return host::HomePath("resident/").append(name);
}

struct SettingLine {
    std::string value;
    int number = 0;  // of the line, from 1; 0 for none
};

// The last line that sets the key wins.
SettingLine FindSetting(std::string_view section, std::string_view key) {
    std::string text;
    if (Failed(host::ReadFile(host::HomePath("settings.ini"), text)))
        return {};

    SettingLine found;
    bool inSection = false;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = Trimmed(line);
        const std::size_t equals = line.find('=');
        if (line.starts_with('['))
            inSection = IsSameName(line.substr(1, line.find(']') - 1), section);
        else if (inSection && equals != std::string::npos &&
                 IsSameName(line.substr(0, equals), key))
            found = {Trimmed(line.substr(equals + 1)), number};
    }
    return found;
}

}  // namespace

std::string host::HomePath(std::string_view relative) {
    return (Home + '/').append(relative);
}

void EnterHome(const std::string& hostPath) {
    Home = hostPath;
    host::ResetDrives();
}

std::optional<std::string> HomeSetting(std::string_view section, std::string_view key) {
    const std::string value = FindSetting(section, key).value;
    return value.empty() ? std::nullopt : std::optional(FromUtf8(value).value_or(value));
}

int HomeSettingLine(std::string_view section, std::string_view key) {
    return FindSetting(section, key).number;
}

std::optional<bool> HomeSwitch(std::string_view section, std::string_view key) {
    const std::string value = host::DosName(HomeSetting(section, key).value_or(""));
    if (value == "YES" || value == "ON" || value == "TRUE" || value == "1")
        return true;
    if (value == "NO" || value == "OFF" || value == "FALSE" || value == "0")
        return false;
    return std::nullopt;
}

bool ResidentFileExists(std::string_view name) {
    return access(ResidentPath(name).c_str(), F_OK) == 0;
}

DosError ReadResidentFile(std::string_view name, ResidentFile& file) {
    if (const DosError error = host::AskFaultHook(FileCall::Read, name); Failed(error))
        return error;
    const std::string path = ResidentPath(name);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return host::LastError();
    file.modified = host::LocalTime(status.st_mtime);
    return host::ReadFile(path, file.contents);
}

}  // namespace lettrova
