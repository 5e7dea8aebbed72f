/*
 * Carries out the operations that name a file or folder instead of holding it open. A DOS path is
 * first resolved to a host::Place, and nothing is done on the host when that fails; OnPath wraps
 * this for work that takes a single system call. The archive bit is computed, not read from the
 * host: ClearArchiveBit stores a file's size and modification time in a list in its folder, and
 * Describe reports the bit as set unless that list holds the file's present stamp.
 */
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/host.h"

namespace lettrova {

namespace {

// A folder's hidden list of files as they were when their archive bits were cleared: a line each,
// the name and then the stamp. A file that no longer has its stamp has changed since.
class ArchiveMarks {
public:
    explicit ArchiveMarks(const std::string& directory) : path_(directory + "/.archive") {
        // A list that is missing or empty becomes a lone newline, so that the first entry, like
        // the later ones, has a newline before it and can be found by newline and name.
        if (Failed(host::ReadFile(path_, lines_)) || lines_.empty())
            lines_ = "\n";
    }

    bool IsSet(const std::string& name, const struct stat& status) const {
        // The search is for the whole line, so name, size and time must all agree. A file recorded
        // with 10 bytes that now has 12 finds no line and counts as changed.
        return lines_.find('\n' + Line(name, status)) == std::string::npos;
    }

    DosError Clear(const std::string& name, const struct stat& status) {
        // The tab keeps A from matching the entry of AB. The erased range starts after the leading
        // newline and takes in the entry's own: with newlines at 0 and 20, characters 1 to 20 go
        // and the newline at 0 stays to introduce the next entry.
        if (const std::size_t old = lines_.find('\n' + name + '\t'); old != std::string::npos)
            lines_.erase(old + 1, lines_.find('\n', old + 1) - old);
        lines_ += Line(name, status);
        return host::ReplaceFile(path_, lines_);
    }

private:
    static std::string Line(const std::string& name, const struct stat& status) {
        return name + '\t' + std::to_string(status.st_size) + ' ' +
               std::to_string(status.st_mtim.tv_sec) + '.' +
               std::to_string(status.st_mtim.tv_nsec) + '\n';
    }

    std::string path_;
    std::string lines_;
};

DosError Describe(const host::Place& place, const ArchiveMarks& marks, FileInfo& info) {
    struct stat status {};
    // stat follows a symbolic link, so a link is described by its target. On failure info is left
    // untouched.
    if (stat(place.Path().c_str(), &status) != 0)
        return host::LastError();
    info.name = host::DosName(place.name);
    info.directory = S_ISDIR(status.st_mode);
    info.size = info.directory ? 0 : static_cast<std::uint64_t>(status.st_size);
    info.modified = host::LocalTime(status.st_mtime);
    info.readOnly = (status.st_mode & S_IWUSR) == 0;
    info.archive = !info.directory && marks.IsSet(place.name, status);
    return DosError::None;
}

// "*" takes the rest of the part, and "?" any character or the lack of one.
bool PartMatches(std::string_view pattern, std::string_view part) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*')
            return true;
        if (pattern[i] != '?' && (i >= part.size() || pattern[i] != part[i]))
            return false;
    }
    return part.size() <= pattern.size();
}

// Both texts are split at their last dot and the halves compared separately. README has an empty
// extension, so *.* takes it, while a bare * takes only names without an extension.
bool NameMatches(std::string_view pattern, std::string_view name) {
    const auto base = [](std::string_view text) { return text.substr(0, text.rfind('.')); };
    const auto extension = [&base](std::string_view text) {
        // Without a dot the base is the whole text, and one past it would lie beyond the end,
        // where substr throws; the minimum yields an empty extension instead.
        return text.substr(std::min(base(text).size() + 1, text.size()));
    };
    return PartMatches(base(pattern), base(name)) &&
           PartMatches(extension(pattern), extension(name));
}

// Makes a system call, which gives 0 when it succeeds, on the host's path for a DOS path.
template <typename Call>
DosError OnPath(FileCall call, std::string_view path, Call systemCall) {
    host::Place place;
    if (const DosError error = host::Resolve(call, path, place); Failed(error))
        return error;
    return systemCall(place.Path().c_str()) == 0 ? DosError::None : host::LastError();
}

}  // namespace

DosError DeleteFile(std::string_view path) {
    return OnPath(FileCall::Delete, path, unlink);
}

DosError RenameFile(std::string_view from, std::string_view to) {
    // The target is resolved before the source is touched, so a bad target leaves the source under
    // its old name.
    host::Place target;
    if (const DosError error = host::Resolve(FileCall::Inquire, to, target); Failed(error))
        return error;
    return OnPath(FileCall::Rename, from, [&target](const char* source) {
        return std::rename(source, target.Path().c_str());
    });
}

DosError MakeDirectory(std::string_view path) {
    return OnPath(FileCall::Open, path, [](const char* name) { return mkdir(name, ACCESSPERMS); });
}

DosError GetFileInfo(std::string_view path, FileInfo& info) {
    host::Place place;
    const DosError error = host::Resolve(FileCall::Inquire, path, place);
    return Failed(error) ? error : Describe(place, ArchiveMarks(place.directory), info);
}

DosError ClearArchiveBit(std::string_view path) {
    host::Place place;
    if (const DosError error = host::Resolve(FileCall::Write, path, place); Failed(error))
        return error;
    struct stat status {};
    if (stat(place.Path().c_str(), &status) != 0)
        return host::LastError();
    return ArchiveMarks(place.directory).Clear(place.name, status);
}

std::vector<FileInfo> FindFiles(std::string_view pattern, FindScope scope) {
    // For C:\DATA\*.TXT this is 8, just after the last backslash. With no separator, npos + 1
    // wraps to 0 and the whole pattern is the name.
    const std::size_t split = pattern.find_last_of(":\\/") + 1;
    const std::string names = host::DosName(ToUtf8(pattern.substr(split)));
    host::Place folder;
    if (Failed(host::Resolve(FileCall::Inquire, pattern.substr(0, split), folder)))
        return {};

    std::vector<std::string> entries = host::ListDirectory(folder.Path());
    // The parent is offered only to patterns that would also take an empty name: *.* does, A*.*
    // does not.
    if (!folder.name.empty() && NameMatches(names, ""))
        entries.emplace_back("..");

    std::vector<FileInfo> found;
    const ArchiveMarks marks(folder.Path());
    for (const std::string& entry : entries) {
        FileInfo info;
        // The name is tested first, so that only matches cost a stat. An entry that cannot be
        // described, such as one deleted since the listing, is left out and the search goes on.
        if ((entry == ".." || NameMatches(names, host::DosName(entry))) &&
            !Failed(Describe({folder.Path(), entry}, marks, info)) &&
            (!info.directory || scope == FindScope::FilesAndDirectories))
            found.push_back(std::move(info));
    }
    std::ranges::sort(found, {}, &FileInfo::name);
    return found;
}

std::optional<DiskSpace> GetDiskSpace(char drive) {
    struct statvfs disk {};
    if (Failed(OnPath(FileCall::Inquire, std::string{drive, ':', '\\'},
                      [&disk](const char* root) { return statvfs(root, &disk); })))
        return std::nullopt;
    // Both counts are in units of f_frsize, and f_bavail leaves out blocks kept for privileged
    // users: 1000 units of 4096 bytes make 4,096,000 bytes.
    DiskSpace space{disk.f_bavail * disk.f_frsize, disk.f_blocks * disk.f_frsize};
    if (const std::optional<long long> percent = host::TestSwitch("LETTROVA_TEST_DISK_FREE"))
        space.free = space.total / 100 * static_cast<std::uint64_t>(*percent);
    return space;
}

}  // namespace lettrova
