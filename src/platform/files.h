// Drives, directories and files as DOS shows them.
//
// Every path here is a DOS path, relative to the current drive and that drive's current directory.
// Names match without regard to case, new files are upper case, and no path leaves its drive.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/scope.h"

namespace lettrova {

enum class [[nodiscard]] DosError : std::uint8_t{
    None = 0,
    FileNotFound = 2,
    PathNotFound = 3,  // also a name with wildcards, or one that DOS cannot hold
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    InvalidData = 13,  // the file's contents are damaged
    InvalidDrive = 15,
    NotSameDrive = 17,
    WriteFault = 29,
    ReadFault = 30,
    SharingViolation = 32,  // another program holds the file
    ReadPastEnd = 100,
    DiskFull = 101,
};

constexpr bool Failed(DosError error) {
    return error != DosError::None;
}

// In words for the operator: "the disk is full".
std::string_view DescribeDosError(DosError error);

// Raises a run-time error that names the file unless `error` is None.
void Require(DosError error, std::string_view path);

enum class OpenMode {
    Read,
    Update,          // read and write an existing file
    UpdateOrCreate,  // a missing file is made; an existing one keeps its contents
    Create,          // read and write; an existing file is emptied
};

// An open file. Nothing is buffered: what is written has reached the operating system.
class File {
public:
    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    DosError Open(std::string_view path, OpenMode mode);
    DosError Close();
    bool IsOpen() const { return descriptor_ >= 0; }
    const std::string& Path() const { return path_; }  // as it was given to Open

    // Keeps other programs from locking the file until it is closed, or gives SharingViolation.
    DosError Lock();

    DosError Size(std::uint64_t& size) const;
    DosError Resize(std::uint64_t size);

    // Fills all of `into`, or gives ReadPastEnd.
    DosError ReadAt(std::uint64_t offset, Bytes into) const;
    // Reads as much as there is.
    DosError ReadUpTo(std::uint64_t offset, Bytes into, std::size_t& count) const;
    DosError WriteAt(std::uint64_t offset, ConstBytes bytes);

    // Forces the file's data to the disk.
    DosError Commit();

    // In a file that is an array of T.
    template <Stored T>
    DosError ReadRecord(std::uint64_t number, T& record) const {
        return ReadAt(number * sizeof(T), BytesOf(record));
    }
    template <Stored T>
    DosError WriteRecord(std::uint64_t number, const T& record) {
        return WriteAt(number * sizeof(T), BytesOf(record));
    }

private:
    friend class FileMapping;
    friend class FileReplacement;

    DosError OpenOnHost(const std::string& hostPath, OpenMode mode);

    int descriptor_ = -1;
    std::string path_;
};

// An open file seen as memory, for traffic too heavy for a system call each. What is stored in it
// has reached the operating system. The file must stay open while it is mapped.
class FileMapping : Pinned {
public:
    FileMapping() = default;
    ~FileMapping();

    // Maps the first `size` bytes, growing a shorter file. Disk space is reserved first, so a full
    // disk is an error here and never a signal later. Earlier views become invalid.
    DosError Map(File& file, std::uint64_t size);
    void Unmap();

    // For reading; what is written goes through Store.
    Bytes View() const { return view_; }

    // Writes into the view, which holds the place: a write of the file as far as the fault hook
    // is concerned. The pages are touched before the copy, so that a kill is all but sure to land
    // before or after it.
    DosError Store(std::uint64_t offset, ConstBytes bytes);

private:
    Bytes view_;
    std::string path_;  // of the mapped file
};

DosError ReadWholeFile(std::string_view path, std::string& contents);

// Replaces a file in one step: it is written beside itself, committed and renamed.
DosError WriteWholeFile(std::string_view path, ConstBytes contents);

// Creates a missing file.
DosError AppendToFile(std::string_view path, ConstBytes bytes);

// The same one-step replacement for contents that arrive in pieces. Unless Finish succeeds, the
// old file stays and nothing is left behind.
class FileReplacement : Pinned {
public:
    FileReplacement() = default;
    ~FileReplacement();

    DosError Begin(std::string_view path);
    File& Draft() { return draft_; }
    DosError Finish();

private:
    std::string targetPath_;  // both on the host
    std::string draftPath_;
    File draft_;
};

DosError DeleteFile(std::string_view path);
DosError RenameFile(std::string_view from, std::string_view to);  // replaces `to` in one step
DosError MakeDirectory(std::string_view path);

// Sets the current drive and that drive's current directory.
DosError ChangeDirectory(std::string_view path);

// The full upper-case path, "C:\LETTROV\QZ.MNU". Two spellings of one file expand alike.
std::string ExpandPath(std::string_view path);

// One 8.3 name that DOS can hold, without drive, directory or wildcards.
bool IsDosFileName(std::string_view name);

struct FileInfo {
    std::string name;  // upper case, without directory
    std::uint64_t size = 0;
    DateRecord modified;
    bool directory = false;
    bool readOnly = false;
    bool archive = false;  // changed since ClearArchiveBit
};

DosError GetFileInfo(std::string_view path, FileInfo& info);
DosError ClearArchiveBit(std::string_view path);

enum class FindScope { Files, FilesAndDirectories };  // the latter lists ".." below the root

// The entries that match a pattern with the wildcards * and ?, sorted by name.
std::vector<FileInfo> FindFiles(std::string_view pattern, FindScope scope = FindScope::Files);

struct DiskSpace {
    std::uint64_t free = 0;
    std::uint64_t total = 0;
};

// Nothing for a drive that does not exist.
std::optional<DiskSpace> GetDiskSpace(char drive);

// The seam for tests: every call above asks the hook first and fails with what it returns.
enum class FileCall { Open, Close, Read, Write, Resize, Commit, Delete, Rename, Inquire };
inline std::function<DosError(FileCall call, std::string_view path)> FileFaultHook;

}  // namespace lettrova
