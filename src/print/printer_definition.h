// The record of qz-print.tbl and QXDISK.PRN.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/stored.h"
#include "datastore/directory_records.h"

namespace lettrova {

inline constexpr std::string_view DiskPrinterName = "QXDISK.PRN";

// How a printer draws POSTNET bars.
enum class BarcodeType : Byte {
    Unset = 0,
    Font = 1,
    Dots8 = 2,  // graphics with columns of 8, 9 and 24 dots
    Dots9 = 3,
    Dots24 = 4,
    RasterUpright = 5,
    RasterLying = 6,
    NativeDots = 7,
    BarCharactersPrinted = 8,
    BarCharacters = 9,  // as a line of text, which the caller prints
    LinePrinterCommand = 10,
    Sixels = 11,
    None = 12,
    Diconix = 13,
};

constexpr bool DrawsBars(BarcodeType type) {
    return type >= BarcodeType::Font && type <= BarcodeType::Sixels;
}

inline constexpr int PrinterCodeCount = 26;

struct PrinterDefinition {
    ShortString<25> name;
    std::array<ShortString<10>, PrinterCodeCount> onCodes;  // of the letters A to Z
    std::array<ShortString<10>, PrinterCodeCount> offCodes;
    Flag graphicsCharacters;
    Byte lineWidth = 0;
    Flag device;
    Flag formFeed;  // after each label or form
    Byte topMargin = 0;
    Byte bottomMargin = 0;
    Byte pageLength = 0;
    Byte pageWidth = 0;
    Flag fourLineLabels;  // each line of such a label stands between the codes N and O
    BarcodeType barcodeType = BarcodeType::Unset;
    Byte barWidth = 0;
    Byte spaceWidth = 0;
    // Each draws two bars: half and half, half and full, full and half, full and full.
    ShortString<4> barCharacters;
    std::array<ShortString<4>, 2> otherBarCharacters;
    Unused<43> unused625{};
};
static_assert(sizeof(PrinterDefinition) == PrinterRecordSize);
static_assert(offsetof(PrinterDefinition, barcodeType) == 607);

}  // namespace lettrova
