// The stored definitions of labels and forms: their headers, and the codes of their items.
#pragma once

#include <bit>
#include <cstddef>

#include "dialogue/screen.h"

namespace lettrova {

inline constexpr int MaxRowWidth = 230;
inline constexpr int MaxLabelLines = 10;
inline constexpr int MaxFormLines = 66;

enum class Spacing : Byte {
    PrintersOwn = 0,
    Label = 1,           // the printer's label spacing
    EightAlternate = 4,  // 8 lines an inch, and an empty line after every second row of labels
    SixAndHalfLine = 5,  // 6 lines an inch, and half a line after each row
    Six = 6,
    Eight = 8,
};

// A record of QXLS.LAB. Its switches are on when they hold 'Y'.
struct LabelHeader {
    ShortString<33> name;
    ShortString<7> counter;  // the next sequence number
    Unused<7> unused42{};
    char deliveryPoint = 0;  // is added to the bar-code line
    Unused<1> unused50{};
    char capitals = 0;
    Unused<2> unused52{};
    char formFeed = 0;
    Byte barcodeIndent = 0;
    Byte linesBeforeBarcode = 0;
    char barcodeLine = 0;  // follows each row
    Unused<3> unused58{};
    Byte x1 = 0;
    Byte y1 = 0;
    Byte x2 = 0;
    Byte y2 = 0;
    Unused<12> unused65{};
    Byte slot = 0;
    Unused<4> unused78{};
    Int16 laserTopMargin;
    Int16 laserTextLength;
    Unused<29> unused86{};
    Byte across = 0;
    Unused<4> unused116{};
    Byte gap = 0;
    Byte leftMargin = 0;
    Byte pitch = 0;
    Spacing spacing = Spacing::PrintersOwn;
    Byte linesBetween = 0;

    int Width() const { return x2 - x1 + 1; }
    int Lines() const { return y2 - y1 + 1; }
};
static_assert(sizeof(LabelHeader) == sizeof(WindowRecord));
static_assert(offsetof(LabelHeader, x1) == offsetof(WindowRecord, x1));
static_assert(offsetof(LabelHeader, slot) == 77 && offsetof(LabelHeader, across) == 115);

// A record of QXLS.FRM.
struct FormHeader {
    // It may be a file's name, and hold "[FF]" for a form feed or "[VP]" for tagged text.
    ShortString<39> name;
    ShortString<9> counter;
    Unused<27> unused50{};
    Byte slot = 0;
    Unused<37> unused78{};
    Byte width = 0;
    Unused<3> unused116{};
    Byte topMargin = 0;
    Byte lines = 0;
    Byte leftMargin = 0;
    Byte pitch = 0;
    Spacing spacing = Spacing::PrintersOwn;
    Byte bottomMargin = 0;
};
static_assert(sizeof(FormHeader) == sizeof(WindowRecord));
static_assert(offsetof(FormHeader, slot) == 77 && offsetof(FormHeader, topMargin) == 119);

// The first character of a system item's text.
enum class ItemCode : char {
    // Labels and forms.
    FileName = 'F',
    RecordNumber = '[',
    Blank = '\xB2',
    Barcode = '\xDD',
    DeliveryPointBarcode = '\xDE',

    // Labels. A last character 'C' in the text of the first two adds the check digit.
    Zip = '\x1E',
    ZipDigits = '\x1F',
    PlainZipDigits = '\xF4',
    Zone = 'Z',
    PostnetPosition = '\xB3',
    Sequence = '\xE4',
    ZeroFilledSequence = '\xEE',

    // Forms.
    VerticalTab = '\x11',
    SoftBreak = '\x14',
    KeepLine = '\x17',
    DropEmptyLine = '\x18',
    Tab = '\x1A',
    Counter = '#',
    Date = '?',
    OwnText = '@',
    Description = 'L',
    LongDate = 'M',
    Time = 'T',
};

// Characters in a literal that steer the composition.
namespace Steering {
inline constexpr char LineMode = '\x10';
inline constexpr char KeepLine = '\x17';
inline constexpr char Barrier = '\x1A';
inline constexpr char Squeeze = '\x1B';
}  // namespace Steering

inline ItemCode CodeOf(const FieldDescriptor& item) {
    const bool coded = item.kind == FieldKind::SystemItem && !item.text.empty();
    return static_cast<ItemCode>(coded ? item.text.view().front() : '\0');
}

// How many characters a form's data item leaves off the end of its field.
inline Byte& CutOf(FieldDescriptor& item) {
    return reinterpret_cast<Byte&>(item.circular);
}
inline int CutOf(const FieldDescriptor& item) {
    return std::bit_cast<Byte>(item.circular);
}

// Whether the rows can be held, and every item lies in them.
bool LabelFits(const Screen& label);
bool FormFits(const Screen& form);

}  // namespace lettrova
