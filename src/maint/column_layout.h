// A record as one line of columns: in the browse view, and in the galley and duplicate reports.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datastore/record.h"
#include "dialogue/screen.h"

namespace lettrova::maint {

struct Column {
    FieldDescriptor field;
    std::string caption;      // filled with "_" to the width
    int width = 0;            // without the literals of the field's mask
    bool startsLine = false;  // on paper: it did not fit on the line before
};
using ColumnLayout = std::vector<Column>;

// The first column shows this one of ListLayout's input fields that are not skipped.
inline int FirstShownField = 1;
inline int ScreenColumnWidth = 10;

// With a page width, every field is placed, on as many lines as it takes; without one, as many as
// fit on a row of the screen. A FirstShownField beyond the last field becomes 1.
inline constexpr int FirstScreenColumn = 11;
ColumnLayout BuildColumnLayout(int startColumn = FirstScreenColumn,
                               std::optional<int> pageWidth = std::nullopt);

// --- On the screen

inline constexpr Area RecordLines{2, 4, 78, 19};
inline constexpr Attribute RecordLineColours{Yellow, Blue};

// The window that holds the headings and the lines.
WindowRecord RecordLinesWindow(std::string_view title, std::string_view helpContext);

void DrawColumnHeadings(const ColumnLayout& columns);

enum class LineMark { None, Current, Highlighted };

// Reads a record into RecordBuffer and draws it on a line counted from 0; record 0 leaves the line
// empty. CurrentRecNo stays.
void DrawRecordLine(const ColumnLayout& columns, int line, RecordNumber number,
                    LineMark mark = LineMark::None);

// The commands that change the columns; the caller builds and draws them again.
void ScrollColumns(Direction direction);
void AskScreenColumnWidth();
void ChooseShownFields();

}  // namespace lettrova::maint
