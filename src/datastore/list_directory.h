// The list directory, and the program's working copies of its header and of one list's entry.
// Nothing is written until it is asked for.
#pragma once

#include <string>

#include "datastore/directory_records.h"
#include "platform/files.h"

namespace lettrova {

inline DirectoryHeader Directory;
inline ListEntry CurrentList;

// Start-up: reads the header and the current list's entry, and applies the header's settings.
// Halts, with a message, when the file is missing.
void LoadListDirectory();

bool ListDirectoryLoaded();

void OpenListDirectory();
void CloseListDirectory();
void ReadDirectoryHeader();
void WriteDirectoryHeader();
DosError StoreDirectoryHeader();

// Makes a list's entry CurrentList. Number 0 gives an empty entry that says there is no list.
void LoadListEntry(int listNumber);

// Writes CurrentList; nothing for number 0.
void WriteListEntry(int listNumber);

// Any list's entry, leaving CurrentList alone.
ListEntry ReadListEntry(int listNumber);
DosError StoreListEntry(int listNumber, const ListEntry& list);

// Forces what has been written to the disk.
DosError CommitListDirectory();

// The drive offered for a new list.
char DefaultListDrive();

std::string ListFileName(const ListEntry& list = CurrentList);  // JONES
std::string ListDataPath(const ListEntry& list = CurrentList);  // C:JONES
std::string ListDataFile(const ListEntry& list = CurrentList);  // C:JONES.DAT or .DBF

// ListDataPath with the site's network prefix, if any, in place of the drive.
std::string ListBasePath(const ListEntry& list = CurrentList);
std::string ListIndexFile(int indexNumber, const ListEntry& list = CurrentList);  // C:JONES.ID1

}  // namespace lettrova
