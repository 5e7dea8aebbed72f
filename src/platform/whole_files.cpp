/*
 * Reads, replaces and appends to whole files, stopping at the first error. A replacement is
 * written to a draft beside the target: Begin opens it, the caller writes through Draft, and
 * Finish renames it over the target. Until that rename the old file is untouched, and a
 * replacement dropped earlier deletes its draft.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/files.h"
#include "platform/host.h"

namespace lettrova {

DosError ReadWholeFile(std::string_view path, std::string& contents) {
    File file;
    std::uint64_t size = 0;
    DosError error = file.Open(path, OpenMode::Read);
    if (!Failed(error))
        error = file.Size(size);
    // When opening or sizing fails, the caller gets an empty string and not its old contents.
    contents.assign(Failed(error) ? 0 : size, '\0');
    return Failed(error) ? error : file.ReadAt(0, contents);
}

DosError WriteWholeFile(std::string_view path, ConstBytes contents) {
    FileReplacement replacement;
    DosError error = replacement.Begin(path);
    if (!Failed(error))
        error = replacement.Draft().WriteAt(0, contents);
    return Failed(error) ? error : replacement.Finish();
}

DosError AppendToFile(std::string_view path, ConstBytes bytes) {
    File file;
    std::uint64_t size = 0;
    DosError error = file.Open(path, OpenMode::UpdateOrCreate);
    if (!Failed(error))
        error = file.Size(size);
    if (!Failed(error))
        error = file.WriteAt(size, bytes);
    return Failed(error) ? error : file.Close();
}

FileReplacement::~FileReplacement() {
    if (!draftPath_.empty())
        unlink(draftPath_.c_str());
}

DosError FileReplacement::Begin(std::string_view path) {
    host::Place place;
    if (const DosError error = host::Resolve(FileCall::Open, path, place); Failed(error))
        return error;

    // A link stays a link: it is the file behind it that is replaced, and that keeps its rights.
    std::error_code failure;
    const std::filesystem::path target = std::filesystem::weakly_canonical(place.Path(), failure);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    // rename needs rights to the directory only, so a file the user may not write has to be
    // refused here.
    if (failure || (exists && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)))
        return DosError::AccessDenied;

    targetPath_ = target;
    // Staying in the same directory keeps the rename within one file system. REPORT.TXT is drafted
    // as .REPORT.TXT.new.
    draftPath_ = target.parent_path() / ('.' + target.filename().string() + ".new");
    draft_ = File();
    draft_.path_ = path;
    const DosError error = draft_.OpenOnHost(draftPath_, OpenMode::Create);
    if (!Failed(error) && exists)
        fchmod(draft_.descriptor_, old.st_mode & ALLPERMS);
    return error;
}

// Each step must succeed before the next, so a failed commit or close never replaces the target.
DosError FileReplacement::Finish() {
    DosError error = draft_.Commit();
    if (!Failed(error))
        error = draft_.Close();
    if (!Failed(error))
        error = host::AskFaultHook(FileCall::Rename, draft_.Path());
    if (Failed(error))
        return error;
    if (std::rename(draftPath_.c_str(), targetPath_.c_str()) != 0)
        return host::LastError();
    // With no draft path left, the destructor has nothing to delete.
    draftPath_.clear();
    return DosError::None;
}

}  // namespace lettrova
