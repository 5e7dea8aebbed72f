#include "console/file_names.h"

#include <utility>
#include <vector>

#include "console/text.h"
#include "platform/files.h"
#include "platform/program.h"

namespace lettrova {

namespace {

constexpr std::string_view PathSeparators = ":\\";
constexpr std::size_t MaxNameLength = 64;

// Where a file is looked for, in order; the empty directory is the current one.
std::vector<std::string> SearchDirectories() {
    std::vector<std::string> directories = {"", StripFileName(ProgramPath())};
    std::string directory;
    for (char c : DosEnvironment("PATH").value_or("") + ';') {
        if (c != ';')
            directory += c;
        else if (!directory.empty())
            directories.push_back(std::exchange(directory, {}));
    }
    return directories;
}

}  // namespace

std::optional<int> FindExtension(std::string_view name) {
    const std::size_t last = name.find_last_of(".\\");
    if (last == std::string_view::npos || name[last] != '.')
        return std::nullopt;
    return static_cast<int>(last) + 1;
}

std::string ReplaceExtension(std::string_view name, std::string_view extension) {
    if (const std::optional<int> dot = FindExtension(name))
        name = name.substr(0, *dot - 1);
    return Concat(name, '.', extension);
}

std::string StripPath(std::string_view name) {
    return std::string(name.substr(name.find_last_of(PathSeparators) + 1, MaxNameLength));
}

std::string StripFileName(std::string_view name) {
    std::string_view directory = name.substr(0, name.find_last_of(PathSeparators) + 1);
    if (directory.size() > 1 && directory.ends_with('\\') && !directory.ends_with(":\\"))
        directory.remove_suffix(1);
    return std::string(directory);
}

std::string AppendBackslash(std::string_view directory) {
    const bool complete = directory.empty() || Contains(PathSeparators, directory.back());
    return Concat(directory, complete ? "" : "\\");
}

bool PlainFileExists(std::string_view name) {
    FileInfo info;
    return !name.empty() && !Failed(GetFileInfo(name, info)) && !info.directory;
}

std::optional<std::string> FindOnPath(std::string_view name) {
    for (const std::string& directory : SearchDirectories()) {
        std::string path = Concat(AppendBackslash(directory), name);
        if (PlainFileExists(path))
            return path;
    }
    return std::nullopt;
}

}  // namespace lettrova
