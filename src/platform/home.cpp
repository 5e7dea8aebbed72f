/*
 * Finds the files of the home folder and answers questions about settings.ini and the resident
 * data. EnterHome stores the folder's path and HomePath puts it before the relative paths used
 * here, so EnterHome must run first. The settings lookups meet in FindSetting, which has
 * ReadSettingsLines parse the whole file anew; nothing is cached, so an edit counts from the next
 * lookup on.
 */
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
    // Text of blanks alone gives npos, which min turns into the full length, so nothing is left.
    // The search below then gives npos too, and npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(Blanks) + 1));
}

std::string ResidentPath(std::string_view name) {
    return host::HomePath("resident/").append(name);
}

std::string InCodePage(std::string_view text) {
    // Text that does not convert keeps its bytes, so an odd character does not lose the line.
    return FromUtf8(text).value_or(std::string(text));
}

// The last line that sets the key wins.
std::optional<SettingsLine> FindSetting(std::string_view section, std::string_view key) {
    std::optional<SettingsLine> found;
    for (SettingsLine& line : ReadSettingsLines()) {
        if (line.value && IsSameSettingName(line.section, section) &&
            IsSameSettingName(line.key, key))
            found = std::move(line);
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

std::vector<SettingsLine> ReadSettingsLines() {
    std::string contents;
    // A file that cannot be read counts as one without settings.
    if (Failed(host::ReadFile(host::HomePath("settings.ini"), contents)))
        return {};
    contents = TextFileAsUtf8(std::move(contents));

    std::vector<SettingsLine> lines;
    std::string section;
    std::istringstream stream(contents);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        const std::string text = Trimmed(line);
        if (text.empty() || text.starts_with('#'))
            continue;
        SettingsLine& entry = lines.emplace_back();
        entry.number = number;
        if (text.starts_with('[')) {
            // Without a "]" the name runs to the end of the line: "[mail" has end 5, which gives
            // "mail" and an empty key.
            const std::size_t end = std::min(text.find(']'), text.size());
            section = InCodePage(Trimmed(text.substr(1, end - 1)));
            entry.isHeading = true;
            entry.key = InCodePage(Trimmed(text.substr(std::min(end + 1, text.size()))));
        } else if (const std::size_t equals = text.find('='); equals != std::string::npos) {
            // The first "=" splits the line, so "a = b=c" gives the key "a" and the value "b=c".
            entry.key = InCodePage(Trimmed(text.substr(0, equals)));
            entry.value = InCodePage(Trimmed(text.substr(equals + 1)));
        } else {
            entry.key = InCodePage(text);
        }
        entry.section = section;
    }
    return lines;
}

bool IsSameSettingName(std::string_view a, std::string_view b) {
    return host::DosName(a) == host::DosName(b);
}

std::optional<std::string> HomeSetting(std::string_view section, std::string_view key) {
    std::optional<SettingsLine> line = FindSetting(section, key);
    // An empty last line hides earlier ones: "x=1" followed by "x=" gives nothing here, while
    // HomeSettingLine still gives the second line's number.
    if (!line || line->value->empty())
        return std::nullopt;
    return std::move(line->value);
}

int HomeSettingLine(std::string_view section, std::string_view key) {
    const std::optional<SettingsLine> line = FindSetting(section, key);
    return line ? line->number : 0;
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
    // This comes before the read, so a missing file leaves both fields alone. When the read itself
    // fails, the new date is already set.
    if (stat(path.c_str(), &status) != 0)
        return host::LastError();
    file.modified = host::LocalTime(status.st_mtime);
    return host::ReadFile(path, file.contents);
}

}  // namespace lettrova
