/*
 * Lets the operator find a file by walking through directories. SplitPickPath turns what was typed
 * into a directory and a search pattern, ListNames reads and sorts the matches, and PickFile
 * repeats this for each directory entered until a file is chosen or the operator gives up. A
 * trailing backslash marks a directory throughout, both in the lists and in the paths built from
 * them.
 */
#include <algorithm>
#include <vector>

#include "console/file_names.h"
#include "console/text.h"
#include "console/video.h"
#include "dialogue/message.h"
#include "dialogue/pick_list.h"
#include "dialogue/window.h"
#include "platform/files.h"
#include "texts/common.h"

namespace lettrova {

namespace {

constexpr int FileNameWidth = 12;
constexpr std::size_t MaxNames = 512;
constexpr std::size_t MaxPathLength = 76;
constexpr std::string_view ParentDirectory = "..\\";

struct Search {
    std::string directory;  // ready to have a name appended
    std::string pattern;
};

// The directory must be empty or end in a colon or backslash, since the pattern is simply appended
// to it.
Search WholeDirectory(const std::string& directory) {
    return {directory, directory + "*.*"};
}

std::optional<Search> SplitPickPath(std::string_view typed) {
    std::string path = UpperCaseAscii(typed);
    RemoveBlanks(path);
    // Nothing typed, a bare drive such as "C:" or a path ending in a backslash needs no look at
    // the disk.
    if (path.empty() || path.ends_with(':') || path.ends_with('\\'))
        return WholeDirectory(path);
    if (path.size() > MaxPathLength)
        return std::nullopt;

    FileInfo info;
    const DosError error = GetFileInfo(path, info);
    // An existing directory typed without its backslash is opened rather than listed as a single
    // name.
    if (!Failed(error) && info.directory)
        return WholeDirectory(path + '\\');
    if (Failed(error) && error != DosError::PathNotFound)  // which is what wildcards give
        return std::nullopt;

    // "C:\DATA\*.TXT" gives the directory "C:\DATA\" and keeps the whole text as the pattern.
    // Without a separator, find_last_of returns npos, which plus 1 is 0, so the directory is
    // empty.
    const std::string directory = path.substr(0, path.find_last_of(":\\") + 1);
    // A colon is accepted only after a single drive letter: "C:" passes, "AB:" does not.
    if (directory.ends_with(':') && (directory.size() != 2 || !IsLetter(directory[0])))
        return std::nullopt;
    return Search{directory, path};
}

bool IsDirectory(std::string_view listedName) {
    return listedName.ends_with('\\');
}

std::vector<std::string> ListNames(std::string_view pattern) {
    std::vector<std::string> names;
    for (const FileInfo& file : FindFiles(pattern, FindScope::FilesAndDirectories)) {
        if (file.name != ".")
            names.push_back(file.directory ? file.name + '\\' : file.name);
        // The limit applies before sorting, so the names left out are those found last, not those
        // last in the alphabet. The beep tells the operator that the list may be incomplete.
        if (names.size() == MaxNames) {
            ErrorBeep();
            break;
        }
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

// `path` is changed only when a file is chosen; every other result leaves it as the caller gave
// it.
PickResult PickFile(std::string& path, PickMode mode) {
    SetCursorShape(CursorShape::Hidden);
    std::optional<Search> search = SplitPickPath(path);
    if (!search)
        return PickResult::BadPath;

    while (true) {
        const std::vector<std::string> names = ListNames(search->pattern);
        if (names.empty())
            return PickResult::NoFiles;

        // A single matching file is taken without showing a list. A lone directory is still shown,
        // because entering it is the operator's decision.
        const bool onlyFile =
            mode == PickMode::Choose && names.size() == 1 && !IsDirectory(names[0]);
        const std::optional<int> choice =
            onlyFile ? 0 : RunPickList(names, FileNameWidth, search->directory, mode);
        if (!choice)
            return PickResult::Cancelled;

        const std::string& name = names[*choice];
        const std::string chosen = search->directory + name;
        if (!IsDirectory(name)) {
            path = chosen;
            return PickResult::Chosen;
        }
        // Going up and down must not make the path longer than its users can store.
        search =
            WholeDirectory(name == ParentDirectory ? AppendBackslash(ExpandPath(chosen)) : chosen);
    }
}

// Adds messages for a bad path and an empty result; a cancelled choice returns silently.
PickResult BrowseForFile(std::string& path) {
    ShowPrompt("Reading & Sorting Directory - Please Wait");
    const PickResult result = PickFile(path);
    if (result == PickResult::BadPath)
        ShowMessage(Message::CannotOpenFile, "INVALID PATH NAME");
    else if (result == PickResult::NoFiles)
        ShowMessage(Message::CannotOpenFile, "NO FILES FOUND");
    return result;
}

}  // namespace lettrova
