#include "entry/list_definition.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "dialogue/field_types.h"
#include "platform/files.h"

namespace lettrova {

namespace {

bool FileMatchExists(std::string_view pattern) {
    return !FindFiles(pattern).empty();
}

// The name goes into paths, so it must not be able to lead anywhere else.
bool HasPlainFileName(const ListEntry& list) {
    const std::string name = ListFileName(list);
    return IsDosFileName(name) && !Contains(name, '.') &&
           std::ranges::all_of(name, [](char c) { return c > ' ' && c <= '~'; }) &&
           ScanCharSet(list.dbaseDirectory, "*?", ScanFor::Member) == 0;
}

DefinitionFault CheckNewFiles(const ListEntry& list) {
    if (!HasPlainFileName(list))
        return DefinitionFault::FileName;
    if (list.dbase) {
        const bool found = !IsOnFloppy(list) && FileMatchExists(ListDataFile(list));
        return found ? DefinitionFault::None : DefinitionFault::NoDbaseFile;
    }
    const bool taken = !IsOnFloppy(list) && FileMatchExists(ListDataPath(list) + ".???");
    return taken ? DefinitionFault::FileName : DefinitionFault::None;
}

// A dBase list may have the name of a native one, unless they would then share their index files.
bool NamesClash(const ListEntry& list, const ListEntry& other, bool isNew) {
    if (ListFileName(list) != ListFileName(other) || (list.dbase && other.dbase))
        return false;
    if (!list.dbase && (isNew || !other.dbase))
        return true;
    return ExpandPath(ListBasePath(list)) == ExpandPath(ListBasePath(other));
}

}  // namespace

DefinitionFault CheckListDefinition(const ListEntry& list, int listNumber) {
    // The field lets in wildcards, a date or a macro's text as well as the drives it offers. A
    // list that stays where it is keeps its drive, even one that the machine no longer offers for
    // new lists (the fixed disks, once network drives are named).
    const bool isNew = listNumber == 0;
    const bool driveKept = !isNew && list.drive == ReadListEntry(listNumber).drive;
    if (!driveKept && !AnswerSet(FieldClass::Drive)[static_cast<unsigned char>(list.drive)])
        return DefinitionFault::Drive;
    for (int number = 1; number <= Directory.listCount; ++number) {
        if (number == listNumber)
            continue;
        const ListEntry other = ReadListEntry(number);
        if (CompareTextNoCase(WithoutOuterBlanks(list.description),
                              WithoutOuterBlanks(other.description)) == 0)
            return DefinitionFault::Description;
        if (NamesClash(list, other, isNew))
            return DefinitionFault::FileName;
    }
    return isNew ? CheckNewFiles(list) : DefinitionFault::None;
}

ListEntry NewListEntry() {
    ListEntry list;
    list.drive = DefaultListDrive();
    list.layout = list.activeLabel = list.activeReport = list.activeForm = NoDefinition;
    list.selectionInfo = NoDefinition;
    return list;
}

}  // namespace lettrova
