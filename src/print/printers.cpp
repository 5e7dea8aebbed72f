/*
 * Turns a printer slot into the shared CurrentPrinter definition, lets the operator pick a slot,
 * and edits the page size. LoadPrinterDefinition fills CurrentPrinter from the printer table, the
 * disk printer's own file or the fixed-device table, depending on the slot, and may then replace
 * the bar characters. EditPageSettings loads first, so that the form starts from the stored
 * values, and SavePrinterDefinition writes CurrentPrinter back. Saving a slot without loading it
 * first would write whatever was loaded last over its record.
 */
#include "print/printers.h"

#include <array>
#include <limits>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/text_file.h"
#include "datastore/list_directory.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "entry/form.h"
#include "platform/codepage.h"
#include "texts/common.h"
#include "texts/print.h"

namespace lettrova {

namespace {

constexpr int MinPageWidth = 20;
constexpr int MaxPageWidth = 210;

struct FixedDevice {
    std::string_view name;
    Byte width;
    BarcodeType barcodeType;
    bool takesBarCharacters;
};

// The order follows the slot numbers: slot 6 takes entry 0, and slot 7 takes entry 7 - 5 - 1 = 1,
// the Jetstream. An entry that is inserted or moved would shift the slots behind it.
constexpr std::array<FixedDevice, 6> FixedDevices = {{
    {"9 Track Tape", 172, BarcodeType::None, true},
    {"Jetstream JETII", 127, BarcodeType::None, false},
    {"Videojet VIP", 30, BarcodeType::Unset, false},
    {"Diconix/Admark", 127, BarcodeType::Diconix, true},
    {"JSII Format Disk", 127, BarcodeType::None, false},
    {"Fixed Length File", 127, BarcodeType::None, true},
}};

File OpenPrinterTable(OpenMode mode) {
    File table;
    const DosError error = table.Open(PrinterTableName, mode);
    if (Failed(error) && !BatchRunning)
        ShowMessage(Message::NotSaved);
    Require(error, PrinterTableName);
    return table;
}

// The directory turns the slot into a record number, so two slots can share one record, and a slot
// outside 1 to 4 reads record 0.
PrinterDefinition ReadTableRecord(int slot) {
    PrinterDefinition printer;
    Require(OpenPrinterTable(OpenMode::Read).ReadRecord(SlotSettings(slot).printer, printer),
            PrinterTableName);
    return printer;
}

// The disk printer as it is stored, or its defaults.
PrinterDefinition ReadDiskPrinter() {
    PrinterDefinition printer;
    File file;
    if (Failed(file.Open(DiskPrinterName, OpenMode::Read)) || Failed(file.ReadRecord(0, printer))) {
        // A failed open or read is not an error here. The record is emptied first, since a failed
        // read may have filled part of it.
        printer = {};
        printer.lineWidth = 255;
        printer.pageWidth = 172;
        printer.pageLength = 66;
        printer.barcodeType = BarcodeType::None;
    }
    printer.name = "Disk File";
    return printer;
}

// Only the first line counts. When none can be read, the characters and the bar code type stay as
// they were loaded; otherwise the type changes too, as from None to BarCharacters for the tape.
void TakeBarCharactersFromFile() {
    TextReader reader("BARCHARS.TXT");
    if (std::string line; reader.ReadLine(line)) {
        CurrentPrinter.barCharacters = line;
        CurrentPrinter.barcodeType = BarcodeType::BarCharacters;
    }
}

void TakeChosenBarCharacters() {
    if (const int set = Directory.printerSelectionOption; set != 0) {
        ShortString<4>& main = CurrentPrinter.barCharacters;
        // The other set is padded to the length of the set it replaces, which is read before the
        // assignment.
        main = PadRight(CurrentPrinter.otherBarCharacters[set == 1 ? 0 : 1], Length(main));
    }
}

std::string_view PortCodeName(PortCode port) {
    constexpr std::array<std::string_view, 7> Names = {"LPT 1", "LPT 2", "LPT 3", "DISK ",
                                                       "COM 1", "COM 2", "DOS"};
    const auto index = static_cast<std::size_t>(port);
    return index < Names.size() ? Names[index] : "";
}

// Rows count within the current text window, so the window must be open by now: slot 1 goes to row
// 3, and the disk file to row 2 + 5 = 7.
void ListPrinterChoices() {
    const auto write = [](int row, Colour colour, std::string_view text) {
        WriteVideoText(TextWindow.ToScreen({1, row}), {colour, Blue}, text);
    };
    write(1, White, " Printers Activated          Port");
    write(2, White, std::string(TextWindow.area.width, Glyph(U'═')));
    for (int slot = 1; slot <= PrinterSlotCount; ++slot) {
        write(2 + slot, Yellow,
              Concat(IntToText(slot, 2), ' ', PadRight(ReadTableRecord(slot).name, 25), ' ',
                     PortCodeName(SlotSettings(slot).port)));
    }
    write(2 + DiskSlot, Yellow, " 5 Disk file                 DISK ");
}

// The field to mend, if the page cannot be used.
std::optional<FieldNumber> TakePageSettings(const Screen& screen) {
    using namespace PageSettingsField;
    const auto number = [&screen](FieldNumber field) {
        return ParseNumber(GetFieldText(screen, field));
    };
    if (number(Width) < MinPageWidth || number(Width) > MaxPageWidth)
        return Width;
    // The margins must leave at least one line to print on: 66 lines with margins of 3 and 62
    // pass, but 3 and 63 add up to 66 and fail. This also keeps Lines above zero, and the last
    // test keeps it within a Byte.
    if (number(Top) < 0 || number(Bottom) < 0 || number(Top) + number(Bottom) >= number(Lines) ||
        number(Lines) > std::numeric_limits<Byte>::max())
        return Lines;
    // Nothing is changed until every value has passed, so a refused page leaves CurrentPrinter
    // whole. The margins fit in a Byte because they are below Lines.
    CurrentPrinter.pageLength = static_cast<Byte>(number(Lines));
    CurrentPrinter.pageWidth = static_cast<Byte>(number(Width));
    CurrentPrinter.topMargin = static_cast<Byte>(number(Top));
    CurrentPrinter.bottomMargin = static_cast<Byte>(number(Bottom));
    return std::nullopt;
}

void RunPageSettingsScreen(int slot) {
    using namespace PageSettingsField;
    OpenSystemScreen screen(SystemScreen::PageSettings);
    WriteVideoText(TextWindow.ToScreen({1, 1}), {Yellow, Magenta},
                   CentreText(CurrentPrinter.name, screen.window.Width()));
    SetFieldText(screen, Lines, IntToText(CurrentPrinter.pageLength, 3));
    SetFieldText(screen, Width, IntToText(CurrentPrinter.pageWidth, 3));
    SetFieldText(screen, Top, IntToText(CurrentPrinter.topMargin, 2));
    SetFieldText(screen, Bottom, IntToText(CurrentPrinter.bottomMargin, 2));
    ShowFields(screen);
    SwitchKeyBar(Menu::Definition);

    // F2 is the only key that saves; any other way out of the form leaves CurrentPrinter as
    // loaded. A refused page reopens the form for the field to mend, and `field` is never empty
    // here, as an empty one returns from the loop.
    for (std::optional<FieldNumber> field = Lines; EditForm(screen, *field - 1) == Key::F2;) {
        field = TakePageSettings(screen);
        if (!field)
            return SavePrinterDefinition(slot);
        ShowMessage(Message::PageSizeWrong);
    }
}

}  // namespace

PrinterSlot SlotSettings(int slot) {
    return slot >= 1 && slot <= PrinterSlotCount ? Directory.printerSlots[slot - 1] : PrinterSlot{};
}

void LoadPrinterDefinition(int slot) {
    // A slot above FixedLengthSlot keeps this empty definition.
    CurrentPrinter = {};
    if (slot < DiskSlot) {
        CurrentPrinter = ReadTableRecord(slot);
        TakeChosenBarCharacters();
    } else if (slot == DiskSlot) {
        CurrentPrinter = ReadDiskPrinter();
        TakeBarCharactersFromFile();
    } else if (slot <= FixedLengthSlot) {
        const FixedDevice& device = FixedDevices[slot - DiskSlot - 1];
        CurrentPrinter.name = device.name;
        CurrentPrinter.device = true;
        CurrentPrinter.lineWidth = CurrentPrinter.pageWidth = device.width;
        CurrentPrinter.barcodeType = device.barcodeType;
        if (device.takesBarCharacters)
            TakeBarCharactersFromFile();
    }
}

void SavePrinterDefinition(int slot) {
    if (slot > DiskSlot)
        return;
    // What loading put in place of the stored bar characters is not stored.
    const PrinterDefinition stored = slot == DiskSlot ? ReadDiskPrinter() : ReadTableRecord(slot);
    PrinterDefinition printer = CurrentPrinter;
    printer.barCharacters = stored.barCharacters;
    printer.barcodeType = stored.barcodeType;

    // The disk printer's file holds this one record, so it is written whole; a table printer's
    // record is replaced in place.
    if (slot == DiskSlot)
        Require(WriteWholeFile(DiskPrinterName, BytesOf(printer)), DiskPrinterName);
    else
        Require(OpenPrinterTable(OpenMode::Update).WriteRecord(SlotSettings(slot).printer, printer),
                PrinterTableName);
}

int ChoosePrinter() {
    const ScopedWindow window({.title = "Printer Choices",
                               .x1 = 5,
                               .x2 = 40,
                               .y1 = 10,
                               .y2 = 20,
                               .frame = {LightGrey, Blue},
                               .text = {LightCyan, Blue},
                               .shadow = true,
                               .name = "PRINTERS"});
    ListPrinterChoices();
    while (true) {
        const std::optional<std::string> answer =
            PromptText({.prompt = "Select printer for output (1-5) ",
                        .width = 1,
                        .defaultText = LongToText(Directory.defaultOutput),
                        .fieldClass = FieldClass::Digits});
        const int slot = ParseNumber(answer.value_or(""));
        // An operator's answer out of range, such as 7, brings the prompt back.
        if (slot >= 1 && slot <= DiskSlot)
            return slot;
        // A script would give the same answer again.
        if (!answer || BatchRunning)
            return 0;
    }
}

void EditPageSettings(int slot) {
    LoadPrinterDefinition(slot);
    const ScopedKeyBar keys;
    RunPageSettingsScreen(slot);
}

}  // namespace lettrova
