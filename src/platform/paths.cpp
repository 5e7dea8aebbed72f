#include <unistd.h>

#include <algorithm>
#include <map>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/host.h"

namespace lettrova {

namespace {

// A full path: upper case, without "." and "..".
struct DosPath {
    char drive = 'C';
    std::vector<std::string> names;
};

char CurrentDrive = 'C';
std::map<char, std::vector<std::string>> CurrentDirectories;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool HasAnyOf(std::string_view name, std::string_view characters) {
    return std::ranges::any_of(name, [characters](char c) {
        return static_cast<unsigned char>(c) < ' ' || characters.find(c) != std::string_view::npos;
    });
}

DosPath Parse(std::string_view given) {
    const std::string upper = host::DosName(ToUtf8(given));
    std::string_view text = upper;

    DosPath path{CurrentDrive, {}};
    if (text.size() >= 2 && text[1] == ':') {
        path.drive = text[0];
        text.remove_prefix(2);
    }
    if (text.empty() || !IsSeparator(text.front()))
        path.names = CurrentDirectories[path.drive];

    while (!text.empty()) {
        std::string_view name(text.begin(), std::ranges::find_if(text, IsSeparator));
        text.remove_prefix(std::min(name.size() + 1, text.size()));
        if (name == ".." && !path.names.empty())
            path.names.pop_back();
        // "NAME." is "NAME", and nothing is left of "." and "..".
        name = name.substr(0, name.find_last_not_of(". ") + 1);
        if (!name.empty())
            path.names.emplace_back(name);
    }
    return path;
}

bool Exists(const std::string& hostPath) {
    return access(hostPath.c_str(), F_OK) == 0;
}

bool IsDirectory(const std::string& hostPath) {
    struct stat status {};
    return stat(hostPath.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string HostSpelling(const std::string& directory, const std::string& name) {
    std::string upper = ToUtf8(name);
    if (Exists(directory + '/' + upper))
        return upper;
    for (const std::string& entry : host::ListDirectory(directory)) {
        if (host::DosName(entry) == name)
            return entry;
    }
    return upper;
}

}  // namespace

void host::ResetDrives() {
    CurrentDrive = 'C';
    CurrentDirectories = {{'C', {"LETTROV"}}};
}

DosError host::Resolve(FileCall call, std::string_view text, Place& place) {
    if (const DosError error = AskFaultHook(call, text); Failed(error))
        return error;

    const DosPath path = Parse(text);
    if (path.drive < 'A' || path.drive > 'Z')
        return DosError::InvalidDrive;
    place = {HomePath(HostSpelling(HomePath(""), {path.drive})), ""};
    if (!IsDirectory(place.directory))
        return DosError::InvalidDrive;

    for (const std::string& name : path.names) {
        if (!place.name.empty()) {
            place.directory = place.Path();
            if (!IsDirectory(place.directory))
                return DosError::PathNotFound;
        }
        if (name.starts_with('.') || HasAnyOf(name, "*?:\"<>|"))
            return DosError::PathNotFound;
        place.name = HostSpelling(place.directory, name);
    }
    return DosError::None;
}

DosError ChangeDirectory(std::string_view text) {
    host::Place place;
    if (const DosError error = host::Resolve(FileCall::Inquire, text, place); Failed(error))
        return error;
    if (!IsDirectory(place.Path()))
        return DosError::PathNotFound;
    DosPath path = Parse(text);
    CurrentDrive = path.drive;
    CurrentDirectories[path.drive] = std::move(path.names);
    return DosError::None;
}

std::string ExpandPath(std::string_view text) {
    const DosPath path = Parse(text);
    std::string full = {path.drive, ':'};
    for (const std::string& name : path.names)
        full += '\\' + name;
    return path.names.empty() ? full + '\\' : full;
}

bool IsDosFileName(std::string_view name) {
    const std::string_view base = name.substr(0, name.find('.'));
    const std::string_view extension = name.substr(std::min(base.size() + 1, name.size()));
    constexpr std::string_view Forbidden = " .\"*+,/:;<=>?[\\]|\x7F";
    return !base.empty() && base.size() <= 8 && extension.size() <= 3 &&
           !HasAnyOf(base, Forbidden) && !HasAnyOf(extension, Forbidden);
}

}  // namespace lettrova
