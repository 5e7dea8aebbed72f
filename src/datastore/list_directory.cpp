/*
 * Keeps the list directory file open between calls and moves records between it and the working
 * copies Directory and CurrentList. Record 0 is the header and record n the entry of list n, so
 * list number 0 can stand for no list. Start-up goes through LoadListDirectory, which reads the
 * header, applies its settings and then loads the current list's entry. The Write functions report
 * a write error through Check, while the Store functions return it to the caller. The functions at
 * the end build drive letters and file names from the site's settings and an entry, without
 * touching the file.
 */
#include "datastore/list_directory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "console/key_reader.h"
#include "console/site_config.h"
#include "console/text.h"
#include "console/video.h"
#include "console/words.h"
#include "dialogue/field_types.h"
#include "dialogue/message.h"
#include "platform/program.h"
#include "texts/common.h"

namespace lettrova {

namespace {

constexpr std::size_t LongestPath = 64;
constexpr char DefaultNameFlip = '^';

File DirectoryFile;
bool Loaded = false;

void Check(DosError error) {
    Require(error, DirectoryFileName);
}

DosError OpenQuietly() {
    return DirectoryFile.IsOpen() ? DosError::None
                                  : DirectoryFile.Open(DirectoryFileName, OpenMode::Update);
}

// The header is not believed about lists that the file does not hold.
void LimitToStoredLists() {
    // The header takes the first record, hence the one subtracted. A file as long as 11 entries
    // holds 10 lists, so a count of 12 becomes 10, and a current list of 12 becomes 0, which is no
    // list.
    std::uint64_t size = 0;
    Check(DirectoryFile.Size(size));
    const auto stored = static_cast<std::int16_t>(std::min<std::uint64_t>(
        size / sizeof(ListEntry) - 1, std::numeric_limits<std::int16_t>::max()));
    if (Directory.listCount < 0 || Directory.listCount > stored)
        Directory.listCount = stored;
    if (Directory.currentList < 0 || Directory.currentList > stored)
        Directory.currentList = 0;
}

// Floppy letters up to lastFloppyDrive are valid in either case. Without network drives the fixed
// ones start at C, so B and D as the last letters allow A to D. With network drives, only those
// listed join the floppies.
void SetValidListDrives() {
    CharacterSet& valid = AnswerSet(FieldClass::Drive);
    valid.reset();
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        const bool fixed = SiteConfig.networkDrives.empty()
                               ? drive >= 'C' && drive <= Directory.lastFixedDrive
                               : Contains(SiteConfig.networkDrives, drive);
        valid[drive] = fixed || drive <= Directory.lastFloppyDrive;
    }
}

}  // namespace

void LoadListDirectory() {
    CloseListDirectory();
    // Cleared before the header is read, because a header whose horizontal speed is 0 leaves the
    // speed as it finds it.
    KeyReader.mouseSpeed = {};
    ReadDirectoryHeader();
    MonochromeMode = Directory.monochrome;
    InitMouse();
    LoadListEntry(Directory.currentList);
}

bool ListDirectoryLoaded() {
    return Loaded;
}

void OpenListDirectory() {
    if (Failed(OpenQuietly())) {
        ShowMessage(Message::SystemFileMissing, DirectoryFileName);
        Halt(ExitStatus::Failure);
    }
}

void CloseListDirectory() {
    Check(DirectoryFile.Close());
}

// Overwrites Directory, so changes that were not written are lost.
void ReadDirectoryHeader() {
    OpenListDirectory();
    Check(DirectoryFile.ReadRecord(0, Directory));
    LimitToStoredLists();
    Loaded = true;

    if (Directory.nameFlipCharacter == ' ' || Directory.nameFlipCharacter == '\0')
        Directory.nameFlipCharacter = DefaultNameFlip;
    NameFlipCharacter = Directory.nameFlipCharacter;
    SetValidListDrives();
    if (Directory.mouseHorizontal != 0)
        KeyReader.mouseSpeed = {Directory.mouseHorizontal, Directory.mouseVertical};
}

void WriteDirectoryHeader() {
    Check(StoreDirectoryHeader());
}

DosError StoreDirectoryHeader() {
    OpenListDirectory();
    // The speed in use lives in KeyReader, so it is copied back into the header before the write.
    Directory.mouseHorizontal = static_cast<Byte>(KeyReader.mouseSpeed.horizontal);
    Directory.mouseVertical = static_cast<Byte>(KeyReader.mouseSpeed.vertical);
    return DirectoryFile.WriteRecord(0, Directory);
}

void LoadListEntry(int listNumber) {
    CurrentList = ReadListEntry(listNumber);
}

void WriteListEntry(int listNumber) {
    // Opening here halts with a message on failure, where StoreListEntry would just return the
    // error.
    if (listNumber > 0)
        OpenListDirectory();
    Check(StoreListEntry(listNumber, CurrentList));
}

ListEntry ReadListEntry(int listNumber) {
    ListEntry list;
    if (listNumber > 0) {
        OpenListDirectory();
        Check(DirectoryFile.ReadRecord(listNumber, list));
    } else {
        list.description = Directory.listCount != 0 ? "Unassigned" : "NO LISTS DEFINED";
    }
    return list;
}

DosError StoreListEntry(int listNumber, const ListEntry& list) {
    if (listNumber <= 0)
        return DosError::None;
    const DosError error = OpenQuietly();
    return Failed(error) ? error : DirectoryFile.WriteRecord(listNumber, list);
}

DosError CommitListDirectory() {
    return DirectoryFile.IsOpen() ? DirectoryFile.Commit() : DosError::None;
}

char DefaultListDrive() {
    return SiteConfig.networkDrives.empty() ? Directory.lastFixedDrive
                                            : SiteConfig.networkDrives.back();
}

std::string ListFileName(const ListEntry& list) {
    std::string name = Concat(list.nameStart, list.nameRest);
    std::erase_if(name, IsBlankLike);
    return name;
}

std::string ListDataPath(const ListEntry& list) {
    const std::string_view directory = list.dbase ? list.dbaseDirectory.view() : "";
    // No separator is put between directory and name, so the directory must bring its own.
    std::string path = Concat(list.drive, ':', directory, ListFileName(list));
    std::erase_if(path, IsBlankLike);
    return path;
}

std::string ListDataFile(const ListEntry& list) {
    return ListDataPath(list) + (list.dbase ? ".DBF" : ".DAT");
}

std::string ListBasePath(const ListEntry& list) {
    std::string path = ListDataPath(list);
    if (!SiteConfig.networkPrefix.empty())
        path.replace(0, path.find(':') + 1, SiteConfig.networkPrefix);
    return path.substr(0, LongestPath);
}

std::string ListIndexFile(int indexNumber, const ListEntry& list) {
    return Concat(ListBasePath(list), ".ID", indexNumber);
}

}  // namespace lettrova
