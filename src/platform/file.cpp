/*
 * Reads, writes, locks and maps files through host descriptors and reports failures as DosError
 * values. A File owns one descriptor, with -1 for none, and its reads and writes carry their own
 * offsets, so no file position is shared between calls. FileMapping borrows a File's descriptor to
 * map its first bytes and afterwards works on the view alone, keeping the path to put to the fault
 * hook.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/program.h"

namespace lettrova {

namespace {

int OpenFlags(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read: return O_RDONLY;
        case OpenMode::Update: return O_RDWR;
        case OpenMode::UpdateOrCreate: return O_RDWR | O_CREAT;
        default: return O_RDWR | O_CREAT | O_TRUNC;
    }
}

// Asks the fault hook, then makes a system call that gives 0 when it succeeds.
template <typename Call>
DosError Attempt(FileCall call, const File& file, Call systemCall) {
    // A fault from the hook returns before systemCall runs, so a simulated failure does not change
    // the file.
    if (const DosError error = host::AskFaultHook(call, file.Path()); Failed(error))
        return error;
    return systemCall() == 0 ? DosError::None : host::LastError(DosError::WriteFault);
}

// Reserving space changes a file's date even when the file has all of it already.
bool IsAllocated(int descriptor, std::uint64_t size) {
    struct stat status {};
    // Length alone is not enough, since a file may have holes: st_blocks counts units of 512
    // bytes, so a file of 1,048,576 bytes with 8 blocks has only 4096 on disk and does not pass.
    return fstat(descriptor, &status) == 0 && std::cmp_less_equal(size, status.st_size) &&
           status.st_blocks * S_BLKSIZE >= status.st_size;
}

}  // namespace

std::string_view DescribeDosError(DosError error) {
    switch (error) {
        case DosError::None: return "no error";
        case DosError::FileNotFound: return "there is no such file";
        case DosError::PathNotFound: return "there is no such path";
        case DosError::TooManyOpenFiles: return "too many files are open";
        case DosError::AccessDenied: return "access is denied";
        case DosError::InvalidHandle: return "the file is not open";
        case DosError::InvalidData: return "the file is damaged";
        case DosError::InvalidDrive: return "there is no such drive";
        case DosError::NotSameDrive: return "the drives differ";
        case DosError::WriteFault: return "it cannot be written";
        case DosError::ReadFault: return "it cannot be read";
        case DosError::SharingViolation: return "another program is using it";
        case DosError::ReadPastEnd: return "the file is too short";
        case DosError::DiskFull: return "the disk is full";
    }
    return "unknown error";
}

void Require(DosError error, std::string_view path) {
    // The DOS code becomes the number of the run-time error: DiskFull on A.DAT raises 101 with the
    // text "A.DAT: the disk is full".
    if (Failed(error))
        RaiseRuntimeError(static_cast<int>(error),
                          std::string(path).append(": ").append(DescribeDosError(error)));
}

// The source is left with -1, so its destructor closes nothing.
File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

File& File::operator=(File&& other) noexcept {
    // The swap hands the old descriptor to the other object, whose destructor closes it. Open
    // relies on this: assigning a temporary File closes whatever was open before.
    std::swap(descriptor_, other.descriptor_);
    std::swap(path_, other.path_);
    return *this;
}

File::~File() {
    if (IsOpen())
        close(descriptor_);
}

DosError File::Open(std::string_view path, OpenMode mode) {
    host::Place place;
    const DosError error = host::Resolve(FileCall::Open, path, place);
    *this = File();
    // Set even when opening fails, so Path() still names the file that was asked for.
    path_ = path;
    return Failed(error) ? error : OpenOnHost(place.Path(), mode);
}

DosError File::OpenOnHost(const std::string& hostPath, OpenMode mode) {
    // O_NONBLOCK, so that a FIFO under a file's name cannot hang the program.
    const int descriptor = open(hostPath.c_str(), OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0)
        return host::LastError();
    struct stat status {};
    // The check is made on the open descriptor, so it concerns the very object that was opened.
    // Directories, FIFOs and other special files are turned away; character devices may pass.
    if (fstat(descriptor, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISCHR(status.st_mode))) {
        close(descriptor);
        return DosError::AccessDenied;
    }
    descriptor_ = descriptor;
    return DosError::None;
}

DosError File::Close() {
    if (!IsOpen())
        return DosError::None;
    // The descriptor is given up whatever close returns, because Linux frees the number even on an
    // error and a second close could hit another file. The hook is asked afterwards, so a
    // simulated fault still leaves the file closed.
    const int result = close(std::exchange(descriptor_, -1));
    return Attempt(FileCall::Close, *this, [result] { return result; });
}

DosError File::Lock() {
    // LOCK_NB gives an error at once where the call would otherwise wait. The lock belongs to this
    // opening of the file, so a second File on the same path in this program is refused as well.
    return Attempt(FileCall::Open, *this, [this] { return flock(descriptor_, LOCK_EX | LOCK_NB); });
}

DosError File::Size(std::uint64_t& size) const {
    struct stat status {};
    const DosError error =
        Attempt(FileCall::Inquire, *this, [&] { return fstat(descriptor_, &status); });
    // When the hook refuses the call, fstat does not run and the zeroed status makes this 0.
    size = static_cast<std::uint64_t>(status.st_size);
    return error;
}

DosError File::Resize(std::uint64_t size) {
    // Growth adds a hole that reads as zeros and reserves no disk space, unlike FileMapping::Map.
    return Attempt(FileCall::Resize, *this,
                   [&] { return ftruncate(descriptor_, static_cast<off_t>(size)); });
}

DosError File::ReadAt(std::uint64_t offset, Bytes into) const {
    std::size_t count = 0;
    const DosError error = ReadUpTo(offset, into, count);
    // Reading 100 bytes at offset 950 of a 1000-byte file gives ReadPastEnd, with 50 bytes already
    // stored in the buffer.
    return !Failed(error) && count < into.size() ? DosError::ReadPastEnd : error;
}

DosError File::ReadUpTo(std::uint64_t offset, Bytes into, std::size_t& count) const {
    count = 0;
    if (const DosError error = host::AskFaultHook(FileCall::Read, path_); Failed(error))
        return error;
    // pread may deliver less than was asked for, so the loop goes on from count until the buffer
    // is full or a result of 0 marks the end of the file. An interrupted call is simply repeated.
    while (count < into.size()) {
        const ssize_t moved = pread(descriptor_, into.data() + count, into.size() - count,
                                    static_cast<off_t>(offset + count));
        if (moved == 0)
            break;
        if (moved > 0)
            count += static_cast<std::size_t>(moved);
        else if (errno != EINTR)
            return host::LastError(DosError::ReadFault);
    }
    return DosError::None;
}

DosError File::WriteAt(std::uint64_t offset, ConstBytes bytes) {
    if (const DosError error = host::AskFaultHook(FileCall::Write, path_); Failed(error))
        return error;
    // A failure after a partial write leaves the earlier pieces in the file. A result of 0 counts
    // as a failure, since repeating it might never end.
    for (std::size_t count = 0; count < bytes.size();) {
        const ssize_t moved = pwrite(descriptor_, bytes.data() + count, bytes.size() - count,
                                     static_cast<off_t>(offset + count));
        if (moved > 0)
            count += static_cast<std::size_t>(moved);
        else if (moved == 0 || errno != EINTR)
            return host::LastError(DosError::WriteFault);
    }
    return DosError::None;
}

DosError File::Commit() {
    // fdatasync also writes a changed file size, which later reads need, but may leave out the
    // timestamps.
    return Attempt(FileCall::Commit, *this, [this] { return fdatasync(descriptor_); });
}

FileMapping::~FileMapping() {
    Unmap();
}

// Until Unmap, later calls must pass the same file: mremap stretches the existing mapping and
// takes no descriptor.
DosError FileMapping::Map(File& file, std::uint64_t size) {
    // Mapping what the file already holds writes nothing, and so works on a full disk.
    const auto reserved = static_cast<off_t>(view_.size());
    if (static_cast<off_t>(size) > reserved && !IsAllocated(file.descriptor_, size)) {
        const DosError error = Attempt(FileCall::Resize, file, [&] {
            // posix_fallocate returns its error number and leaves errno alone, so the number is
            // stored there for host::LastError. Only the part beyond the view is reserved: going
            // from 4096 to 12288 bytes asks for 8192 at offset 4096.
            return errno = posix_fallocate(file.descriptor_, reserved,
                                           static_cast<off_t>(size) - reserved);
        });
        if (Failed(error))
            return error;
    }
    // mmap refuses a length of zero. A view that exists already stays as it is.
    if (size == 0)
        return DosError::None;

    // Growing in place keeps the pages that are already mapped.
    void* address =
        view_.empty() ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file.descriptor_, 0)
                      : mremap(view_.data(), view_.size(), size, MREMAP_MAYMOVE);
    // A failed mremap leaves the old mapping in place, so view_ remains usable.
    if (address == MAP_FAILED)
        return host::LastError(DosError::ReadFault);
    view_ = {static_cast<char*>(address), size};
    path_ = file.Path();
    return DosError::None;
}

DosError FileMapping::Store(std::uint64_t offset, ConstBytes bytes) {
    if (const DosError error = host::AskFaultHook(FileCall::Write, path_); Failed(error))
        return error;
    if (bytes.empty())
        return DosError::None;
    // The caller must keep offset and length within the view, as subspan does not check them.
    const Bytes place = view_.subspan(offset, bytes.size());
    // Writing each end back to itself brings its page in, writable, and volatile keeps the
    // compiler from dropping the assignment. That covers pieces spanning up to two pages; in a
    // longer one the middle pages are first touched by the copy.
    for (volatile char* end : {&place.front(), &place.back()})
        *end = *end;
    std::copy(bytes.begin(), bytes.end(), place.begin());
    return DosError::None;
}

void FileMapping::Unmap() {
    // munmap rejects a length of zero, and clearing the view lets the destructor run after an
    // explicit Unmap. Since the mapping is shared, stored bytes stay in the file.
    if (!view_.empty())
        munmap(view_.data(), view_.size());
    view_ = {};
}

}  // namespace lettrova
