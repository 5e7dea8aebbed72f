// The printer slots: 1 to 4 are the activated printers, 0 is record 0 on LPT 1, 5 is the disk file,
// and 6 to 11 are fixed output devices.
#pragma once

#include "datastore/directory_records.h"
#include "print/printer_definition.h"

namespace lettrova {

inline constexpr int DiskSlot = 5;
inline constexpr int JetstreamSlot = 7;
inline constexpr int Js2Slot = 10;
inline constexpr int FixedLengthSlot = 11;

// The tape and addressing-machine formats, for which there is no output.
constexpr bool IsSpecialDevice(int slot) {
    return slot > DiskSlot && slot < FixedLengthSlot;
}

// Two traits go with a printer's place in the table, as its record has no field for them.
constexpr bool ReturnsAtLineFeed(PrinterSlot slot) {
    return slot.printer == 2 || slot.printer == 8;
}
constexpr bool LacksStatusLines(PrinterSlot slot) {
    return slot.printer == 9 || slot.printer == 10;
}

// The definition loaded last.
inline PrinterDefinition CurrentPrinter;

// Its record and port; record 0 on LPT 1 for a slot other than 1 to 4.
PrinterSlot SlotSettings(int slot);

void LoadPrinterDefinition(int slot);
void SavePrinterDefinition(int slot);

// Shows the printers and asks for a slot from 1 to 5. 0 for F10.
int ChoosePrinter();

// Page length, width and margins; F2 saves them with the printer.
void EditPageSettings(int slot);

}  // namespace lettrova
