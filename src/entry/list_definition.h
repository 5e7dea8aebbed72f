// What the definition of a list must satisfy.
#pragma once

#include "datastore/directory_records.h"

namespace lettrova {

enum class DefinitionFault {
    None,
    Drive,        // not one of the machine's list drives, nor the one the list has already
    FileName,     // not allowed, or taken
    Description,  // taken
    NoDbaseFile,
};

// Checks an entry against the files on its drive and the other lists of the directory.
// `listNumber` is the entry's own, or 0 for a list that is not in the directory yet.
DefinitionFault CheckListDefinition(const ListEntry& list, int listNumber);

// A list on the default drive, without a name, a layout or any output definition.
ListEntry NewListEntry();

constexpr bool IsOnFloppy(const ListEntry& list) {
    return list.drive < 'C';
}

}  // namespace lettrova
