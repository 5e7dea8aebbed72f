// The stored records of screens, messages, key bars and masks.
#pragma once

#include <array>
#include <cstddef>

#include "console/stored.h"
#include "console/video.h"
#include "dialogue/field_types.h"

namespace lettrova {

struct StoredColours {
    Colour foreground = Black;
    Colour background = Black;

    constexpr StoredColours() = default;
    constexpr StoredColours(Colour foreground, Colour background)
        : foreground(foreground), background(background) {}
    constexpr StoredColours(Attribute colours)
        : StoredColours(colours.Foreground(), colours.Background()) {}
    constexpr operator Attribute() const { return {foreground, background}; }
};

// Any style from None up has no frame.
enum class FrameStyle : Byte { Single, DoubleSides, DoubleTop, Double, Blank, None };

// A window, and the header of every stored screen. The members marked "layout" belong to list
// layouts. Labels, forms and selection sets give many of these bytes meanings of their own: each
// has its own 125-byte struct and converts with std::bit_cast.
struct WindowRecord {
    ShortString<60> title;
    Byte x1 = 0;  // the corners of the interior
    Byte y1 = 0;
    Byte x2 = 0;
    Byte y2 = 0;
    FrameStyle style = FrameStyle::Single;
    StoredColours frameColours;
    StoredColours textColours;
    Int16 firstFieldRecord;  // negative while the screen has no chain in the field file
    Unused<4> unused72{};
    Flag shadow;
    Unused<3> unused77{};
    Flag forDbase;  // layout
    Unused<10> unused81{};
    Flag deleted;           // cleared by every save
    Flag hasFormulas;       // layout
    char lastVariable = 0;  // layout: the last formula variable given out, '@' for none
    ShortString<19> name;   // the help context while the window is open
    Unused<1> unused114{};
    Int16 recordLength;  // layout
    Int16 ownRecord;     // -1 until it is first saved
    Flag dateStamped;    // layout
    Unused<5> unused120{};

    int Width() const { return x2 - x1 + 1; }
    int Height() const { return y2 - y1 + 1; }
    Area Interior() const { return {x1, y1, Width(), Height()}; }
};
static_assert(sizeof(WindowRecord) == 125);
static_assert(offsetof(WindowRecord, firstFieldRecord) == 70);
static_assert(offsetof(WindowRecord, forDbase) == 80);
static_assert(offsetof(WindowRecord, name) == 94);
static_assert(offsetof(WindowRecord, recordLength) == 115);

enum class FieldKind : Byte { Prompt, SystemItem, Input };

// Numbers in the mask table.
inline constexpr Byte NoMask = 0;
inline constexpr Byte ZipPlus4Mask = 1;
inline constexpr Byte DateMask = 2;
inline constexpr Byte PhoneMask = 3;

// A lookup field stores only its entry number, however wide it is shown.
inline constexpr int LookupNumberWidth = 4;

// One prompt, item or input field of a stored screen.
struct FieldDescriptor {
    ShortString<80> text;  // the prompt, or the field's value, formula or definition
    Byte width = 0;
    Byte mask = NoMask;
    FieldType type = FieldType::None;
    Byte column = 0;  // counted from the window's corner
    Byte row = 0;
    StoredColours colours;
    Int16 offset;  // of the value in the list record, counted from 1
    Flag skipped;  // record entry passes over it
    FieldClass fieldClass = FieldClass::YesNo;
    FieldKind kind = FieldKind::Prompt;
    Flag repeat;       // starts with the previous record's value; its last position ends the edit
    Flag required;     // a form cannot be accepted while it is empty
    Flag marksHidden;  // shown in other colours while the record is hidden
    Byte tableOrFormat = 0;  // the lookup table's number, or the formula's format
    Flag circular;           // the formula refers to its own field
    Int16 nextRecord;        // the chain in the field file; no meaning in memory
    Unused<2> unused100{};
    FieldType storedType = FieldType::None;  // memory only; see RetypeInMemory
    Unused<3> unused103{};

    bool IsInput() const { return kind == FieldKind::Input; }

    // The bytes that the field takes in a list record.
    int StoredWidth() const { return type == FieldType::Lookup ? LookupNumberWidth : width; }

    // Changes the type for this run only: saving the screen stores the type it was loaded with.
    void RetypeInMemory(FieldType newType) {
        if (storedType == FieldType::None)
            storedType = type;
        type = newType;
    }

    // Changes the type for good.
    void SetType(FieldType newType) {
        storedType = FieldType::None;
        type = newType;
    }
};
static_assert(sizeof(FieldDescriptor) == 106);
static_assert(offsetof(FieldDescriptor, offset) == 88);
static_assert(offsetof(FieldDescriptor, nextRecord) == 98);

// QX-ERROR.MSG: message n is record n - 1.
struct MessageRecord {
    ShortString<17> name;                  // the help context while it is shown
    std::array<ShortString<50>, 3> lines;  // the first "^" of a line stands for the parameter
    Unused<2> unused171{};
    AnswerType answerType = AnswerType::NoWait;
};
static_assert(sizeof(MessageRecord) == 174);

// QZ.MNU: menu n is record n.
struct MenuRecord {
    std::array<ShortString<12>, 16> labels;  // F1 to F10, Home, Down, Up, End, PgUp, PgDn
    ShortString<12> helpName;
};
static_assert(sizeof(MenuRecord) == 221);

// QX-MASK.TBL. A blank is an input position; any other character is shown between them.
using MaskTableRecord = std::array<ShortString<21>, 15>;
static_assert(sizeof(MaskTableRecord) == 330);

}  // namespace lettrova
