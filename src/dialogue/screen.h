// Stored screens: a window with its ring of prompts and fields. The programs' own screens, list
// layouts, labels, forms and selection sets are all kept this way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/records.h"

namespace lettrova {

// A place in a screen's ring. The first field is 1, as in index definitions and scripts.
using FieldNumber = int;

struct Screen {
    WindowRecord window;
    std::vector<FieldDescriptor> fields;  // never empty once loaded
    bool damaged = false;                 // loading failed; `fields` ends with the reason

    int FieldCount() const { return static_cast<int>(fields.size()); }

    // The ring has no end: a number past the last field goes round, one below 1 gives the first.
    FieldDescriptor& GetField(FieldNumber number);
    const FieldDescriptor& GetField(FieldNumber number) const;
    FieldNumber Next(FieldNumber number) const { return number < FieldCount() ? number + 1 : 1; }
    FieldNumber Previous(FieldNumber number) const {
        return number > 1 ? number - 1 : FieldCount();
    }

    // `field` must be one of this screen's own.
    FieldNumber GetFieldNumber(const FieldDescriptor& field) const;

    // The first input field of a type.
    std::optional<FieldNumber> FindField(FieldType type) const;
};

struct ScreenFiles {
    std::string_view headers;
    std::string_view fields;
};

inline constexpr ScreenFiles SystemScreenFiles{"QXSYS.SCR", "QXSYSFLD.SCR"};
inline constexpr ScreenFiles LayoutFiles{"QXLS.LAY", "QXLSFLD.LAY"};
inline constexpr ScreenFiles SelectionFiles{"QXLS.SEL", "QXLSFLD.SEL"};
inline constexpr ScreenFiles LabelFiles{"QXLS.LAB", "QXLSFLD.LAB"};
inline constexpr ScreenFiles FormFiles{"QXLS.FRM", "QXLSFLD.FRM"};
inline constexpr ScreenFiles LookupDefinitionFiles{"QXLS.LKU", "QXLSFLD.LKU"};

// Always reads the files; whoever wants a screen to keep its contents keeps the Screen. Trouble is
// told to the operator and gives a damaged screen that shows the reason when painted.
Screen LoadScreen(const ScreenFiles& files, int number);

// The header alone; nothing, and no message, when it cannot be read.
std::optional<WindowRecord> ReadScreenHeader(const ScreenFiles& files, int number);

// 0 when the file is missing.
int CountScreens(const ScreenFiles& files);

// Saves under `number`, or appends when that is negative, and returns the number used. A screen
// whose firstFieldRecord is negative gets a new chain. A full disk that meets the save before
// anything is stored gives nothing, after the disk-space message, with the files and the screen as
// they were; any other failure is a run-time error, and costs no stored screen.
inline constexpr int NewScreen = -1;
std::optional<int> SaveScreen(Screen& screen, int number, const ScreenFiles& files);

// Where a field of the current window begins on the screen.
Point FieldPosition(const FieldDescriptor& field);

// The cells that a field of the current window takes. A field of plain text that is wider than the
// room left in its window shows what it can of its text there, and scrolls.
int ShownWidth(const FieldDescriptor& field);

// Covers the first `width` cells of such a field.
void FillField(const FieldDescriptor& field, int width, Attribute colours, char fill = ' ');

// Draws the prompts and blank input areas into the open window.
void PaintScreen(Screen& screen);

// What pickers and editors highlight with on the screen painted last.
inline Attribute HighlightColours{Yellow, Black};

enum class Direction { Forward, Backward };
enum class SkippedFields { PassOver, Include };

// NextInputField stepped forward onto, or over, the first field.
inline bool FieldRingWrapped = false;

// The next input field round the ring; `from` itself when there is no other.
FieldNumber NextInputField(const Screen& screen, FieldNumber from,
                           Direction direction = Direction::Forward,
                           SkippedFields skipped = SkippedFields::PassOver);

std::string GetFieldText(const Screen& screen, FieldNumber number);
void SetFieldText(Screen& screen, FieldNumber number, std::string_view text,
                  std::optional<FieldClass> fieldClass = std::nullopt, bool required = false);

// The prompt in front of a field, or "Fld #n" when it has none.
std::string GetFieldCaption(const Screen& screen, FieldNumber number);

// Deletes trailing characters that are neither letters nor digits.
void TrimTrailingSymbols(std::string& text);

}  // namespace lettrova
