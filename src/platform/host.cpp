/*
 * Puts the host's files into DOS terms: errno becomes a DosError, a file name its upper-case form
 * in the code page, and a host time a DateRecord. ReadFile and ReplaceFile handle whole files and
 * report failures through LastError, which reads errno and so must come before another call can
 * change it.
 */
#include "platform/host.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/codepage.h"

namespace lettrova::host {

namespace {

struct StreamCloser {
    void operator()(FILE* stream) const { std::fclose(stream); }
    void operator()(DIR* directory) const { closedir(directory); }
};

}  // namespace

DosError AskFaultHook(FileCall call, std::string_view path) {
    return FileFaultHook ? FileFaultHook(call, path) : DosError::None;
}

DosError LastError(DosError otherwise) {
    switch (errno) {
        case ENOENT: return DosError::FileNotFound;
        case ENOTDIR:
        // A part of the path is a file. A missing folder gives ENOENT instead, and so
        // FileNotFound.
        case ENAMETOOLONG: return DosError::PathNotFound;
        case EMFILE:
        case ENFILE: return DosError::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return DosError::AccessDenied;
        case EBADF: return DosError::InvalidHandle;
        case EXDEV: return DosError::NotSameDrive;
        case EWOULDBLOCK: return DosError::SharingViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return DosError::DiskFull;
        default: return otherwise;
    }
}

std::vector<std::string> ListDirectory(const std::string& directory) {
    std::vector<std::string> names;
    if (const std::unique_ptr<DIR, StreamCloser> stream{opendir(directory.c_str())}) {
        while (const dirent* entry = readdir(stream.get())) {
            // This also leaves out "." and "..", and the draft of ReplaceFile. A directory that
            // cannot be opened gives an empty list.
            if (entry->d_name[0] != '.')
                names.emplace_back(entry->d_name);
        }
    }
    return names;
}

std::string DosName(std::string_view hostName) {
    std::string name = FromUtf8(hostName).value_or(std::string(hostName));
    // Letters outside a to z keep their case.
    for (char& c : name)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return name;
}

DosError ReadFile(const std::string& path, std::string& contents) {
    contents.clear();
    const std::unique_ptr<FILE, StreamCloser> stream(std::fopen(path.c_str(), "rbe"));
    if (!stream)
        return LastError();
    std::string block(1 << 16, '\0');
    // A count of 0 means the end or an error, which ferror tells apart below. What was read before
    // an error stays in contents.
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get()))
        contents.append(block, 0, count);
    return std::ferror(stream.get()) != 0 ? LastError(DosError::ReadFault) : DosError::None;
}

DosError ReplaceFile(const std::string& path, std::string_view contents) {
    // The draft lies in the target's own folder because rename cannot cross file systems:
    // "a/b.txt" is written as "a/.draft" first.
    const std::string draft = path.substr(0, path.rfind('/') + 1) + ".draft";
    FILE* stream = std::fopen(draft.c_str(), "wbe");
    if (stream == nullptr)
        return LastError();
    // For no bytes fwrite returns 0, which would look like a failure.
    const bool written =
        contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream) == 1;
    // Closing comes first, even after a failed write: it flushes the buffer, and a full disk may
    // show only then. Until the rename, the old file is untouched.
    if (std::fclose(stream) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return DosError::None;
    const DosError error = LastError(DosError::WriteFault);
    unlink(draft.c_str());
    return error;
}

DateRecord LocalTime(time_t time) {
    tm local{};
    localtime_r(&time, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Text that is not a number gives 0, not nothing.
std::optional<long long> TestSwitch(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional(std::strtoll(value, nullptr, 10));
}

}  // namespace lettrova::host
