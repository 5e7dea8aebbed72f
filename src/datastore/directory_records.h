// The 188-byte records of the list directory QX-DIR.3.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/stored.h"

namespace lettrova {

inline constexpr std::string_view DirectoryFileName = "QX-DIR.3";

// The script that the header's batch state refers to.
inline constexpr std::string_view ScriptFileName = "QXLIST.SCP";

inline constexpr int MaxIndexes = 3;
inline constexpr int MaxIndexParts = 3;
inline constexpr int PrinterSlotCount = 4;

enum class PortCode : Byte { Lpt1, Lpt2, Lpt3, Disk, Com1, Com2, DosPrinter };

// The printer table, whose records a slot names.
inline constexpr std::string_view PrinterTableName = "qz-print.tbl";
inline constexpr std::size_t PrinterRecordSize = 668;

struct PrinterSlot {
    Byte printer = 0;  // record of qz-print.tbl
    PortCode port = PortCode::Lpt1;
};

// Record 0: the installation's settings, and what passes from one program to the next.
struct DirectoryHeader {
    Int16 listCount;
    Int16 currentList;  // 0 for none
    Unused<48> unused4{};
    ShortString<10> managerPassword;
    Flag autoshift;
    Flag insertMode;
    ShortString<14> returnProgram;
    Byte mouseHorizontal = 0;  // 0 for the default speeds
    Byte mouseVertical = 0;
    Unused<21> unused82{};
    Flag printOnEntry;
    Flag groupFormCounter;
    Flag defaultDestinationName;
    Flag firstBarcodeVariant;
    Flag secondBarcodeVariant;
    Unused<1> unused108{};
    char lastFloppyDrive = 0;
    char lastFixedDrive = 0;
    Flag mouseOption;
    Unused<2> unused112{};
    Flag batchActive;
    Flag secondBatchFlag;
    Unused<10> unused116{};
    Flag monochrome;
    Unused<2> unused127{};
    Flag statusFilesOn;
    Unused<1> unused130{};
    std::array<PrinterSlot, PrinterSlotCount> printerSlots{};
    std::array<Byte, PrinterSlotCount> printerLineParameters{};
    Byte defaultOutput = 0;
    char nameFlipCharacter = 0;
    Byte dialerPort = 0;  // 0 is COM1
    Byte dialerLineParameters = 0;
    Flag cgaSnow;
    Unused<2> unused148{};
    Byte printerSelectionOption = 0;
    Unused<6> unused151{};
    Int16 expandedMemoryHandles;
    char sortDrive = 0;
    char matchCodeFill = 0;
    Byte batchResumeLine = 0;
    UInt16 menuResumeLine;  // the menu program's own place in the script
    Unused<24> unused164{};
};
static_assert(sizeof(DirectoryHeader) == 188);
static_assert(offsetof(DirectoryHeader, printOnEntry) == 103);
static_assert(offsetof(DirectoryHeader, printerSlots) == 131);
static_assert(offsetof(DirectoryHeader, batchResumeLine) == 161);

// Any stored value but Text and Street means sounds-like.
enum class KeyPartKind : Byte { Text = 0, SoundsLike = 1, Street = 255 };

struct IndexPartDef {
    Int16 field;  // its number in the layout; 0 when the part is not used
    Byte length = 0;
    KeyPartKind kind = KeyPartKind::Text;

    bool IsUsed() const { return field != 0; }
    bool IsSoundsLike() const { return kind != KeyPartKind::Text && kind != KeyPartKind::Street; }
};

using IndexParts = std::array<IndexPartDef, MaxIndexParts>;
using IndexDef = std::array<IndexParts, MaxIndexes>;

inline bool IsDefined(const IndexParts& index) {
    return index.front().IsUsed();
}

// In place of the number of a layout, label, report, form or selection set.
inline constexpr std::int16_t NoDefinition = -1;

// Records 1 and up: one mailing list each. Index numbers count from 1, and 0 is none; definition
// numbers are records of their files, and a negative one is none.
struct ListEntry {
    ShortString<30> description;
    char drive = 0;
    char nameStart = 0;  // the file name is this character and then nameRest
    ShortString<7> nameRest;
    ShortString<10> password;
    Unused<2> unused52{};
    ShortString<30> dbaseDirectory;
    Unused<2> unused85{};
    IndexDef indexes{};
    Int16 layout;
    Unused<2> unused125{};
    Int16 activeLabel;
    Int16 activeReport;
    Int16 activeForm;
    Int16 mailClass;
    Int24 recordCount;
    Int24 deletedCount;
    Int16 recordLength;
    Int16 totalKeyLength;
    Int16 indexCount;
    Flag inUse;  // found set when a list is opened, it means that the indexes cannot be trusted
    Byte firstZipIndex = 0;
    Byte firstZipIndexPart = 0;
    Byte indexSpare = 0;  // cleared when the indexes are defined
    Flag skipCityCheck;
    Byte walkingIndex = 0;  // ZIP, carrier route, walking sequence
    Unused<6> unused153{};
    Int32 lastCurrentRecord;
    Int24 hiddenCount;
    Unused<1> unused166{};
    Int16 selectionInfo;
    Unused<1> unused169{};
    Flag statusFileOff;
    Flag checkZipAtEntry;
    Byte zipIndex = 0;  // begins with ZIP and carrier route; its keys end in "1" or "2"
    Flag dbase;
    Int16 dbaseHeaderLength;
    Byte scriptOutput = 0;
    Int32 counter;
    Unused<7> unused181{};
};
static_assert(sizeof(ListEntry) == 188);
static_assert(offsetof(ListEntry, indexes) == 87);
static_assert(offsetof(ListEntry, inUse) == 147);
static_assert(offsetof(ListEntry, counter) == 177);

}  // namespace lettrova
