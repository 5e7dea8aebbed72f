/*
 * Lays a lookup field at the cursor, made up of an entry number and the text found under it. For a
 * table that exists, the width comes from the stored definition. For a new one the operator
 * stretches the field first, and its final width decides how long the table's entries are. The new
 * table is written only when the field has room for text and a name was given.
 */
#include "layoutdef/lookup_placement.h"

#include <limits>
#include <optional>
#include <string>

#include "console/file_names.h"
#include "console/text.h"
#include "datastore/lookup_table.h"
#include "dialogue/message.h"
#include "entry/form.h"
#include "layoutdef/directory.h"
#include "layoutdef/field_shaping.h"
#include "texts/common.h"
#include "texts/layoutdef.h"

namespace lettrova::layoutdef {

namespace {

// A field descriptor keeps its table's number in tableOrFormat, so a higher number could not be
// stored.
constexpr int LastTableNumber =
    std::numeric_limits<decltype(FieldDescriptor::tableOrFormat)>::max();

// An entry of a table is a length byte and the text.
constexpr int EntryOverhead = 1;

void PlaceOnTable(Canvas& canvas, int table) {
    const std::optional<WindowRecord> definition = ReadScreenHeader(LookupDefinitionFiles, table);
    // A definition of record length 21 gives 20 columns of text. A missing one gives 0, which is
    // reported as damaged below.
    const int textWidth = definition ? definition->recordLength - EntryOverhead : 0;
    // The number is cast before it is checked, but the field is laid only when the test on
    // LastTableNumber has passed.
    const FieldShape field{canvas.cursor, FieldType::Lookup, LookupNumberWidth + textWidth,
                           static_cast<Byte>(table)};
    if (textWidth < 1 || table > LastTableNumber)
        ShowMessage(Message::DefinitionDamaged, "lookup table");
    else if (!canvas.grid.FitsRow(field.start, field.width))
        ShowMessage(Message::NoRoomForLookup);
    else
        LayFieldCells(canvas, field.Item());
}

// A table file that has lost its definition may still serve a list, so its number is passed over.
int NewTableNumber() {
    // Starts at the number of stored definitions. When each number from there on is taken, the
    // result is LastTableNumber + 1, which the caller must test for.
    int table = CountScreens(LookupDefinitionFiles);
    while (table <= LastTableNumber && PlainFileExists(LookupTableFileName(table)))
        ++table;
    return table;
}

// A blank name is asked for again; leaving the prompt gives nothing.
std::optional<std::string> AskTableName() {
    while (true) {
        std::optional<std::string> name = PromptText({.prompt = "Enter a Name for New Table: ",
                                                      .width = NameWidth,
                                                      .helpName = "LOOKUP NAME"});
        if (!name || !WithoutOuterBlanks(*name).empty())
            return name;
    }
}

void CreateTable(int table, std::string_view name, int textWidth) {
    WindowRecord definition;
    definition.title = name;
    // The same sum that PlaceOnTable undoes: 20 columns of text are stored as 21.
    definition.recordLength = static_cast<std::int16_t>(textWidth + EntryOverhead);

    const std::string_view definitions = LookupDefinitionFiles.headers;
    File file;
    Require(file.Open(definitions, OpenMode::UpdateOrCreate), definitions);
    Require(file.WriteRecord(table, definition), definitions);

    const std::string entries = LookupTableFileName(table);
    // One entry of zeros, whose length byte says that it has no text.
    Require(WriteWholeFile(entries, std::string(definition.recordLength, '\0')), entries);
}

void PlaceOnNewTable(Canvas& canvas) {
    const int table = NewTableNumber();
    if (table > LastTableNumber) {
        ShowMessage(Message::TooManyLookupTables);
        return;
    }
    // Begins with the entry number alone; AdjustFieldLength then lets the operator add room for
    // the text.
    FieldShape field{canvas.cursor, FieldType::Lookup, LookupNumberWidth, static_cast<Byte>(table)};
    if (!LayFieldCells(canvas, field.Item()))
        return;
    AdjustFieldLength(canvas, field);

    const int textWidth = field.width - LookupNumberWidth;
    // No name is asked for when the field was not widened. That case and a prompt left without a
    // name both end in erasing the field.
    if (const std::optional<std::string> name = textWidth > 0 ? AskTableName() : std::nullopt) {
        CreateTable(table, *name, textWidth);
        canvas.cursor.column += LookupNumberWidth;
    } else {
        canvas.grid.Erase(field.Item());
    }
}

}  // namespace

void PlaceLookupField(Canvas& canvas) {
    // Needs room for the number and at least one column of text.
    if (!canvas.grid.FitsRow(canvas.cursor, LookupNumberWidth + 1)) {
        ShowMessage(Message::NoRoomForLookup);
        return;
    }
    const DirectoryChoice choice = ChooseLookupTable();
    if (choice.action == DirectoryAction::Use)
        PlaceOnTable(canvas, choice.number);
    else if (choice.action == DirectoryAction::New)
        PlaceOnNewTable(canvas);
}

}  // namespace lettrova::layoutdef
