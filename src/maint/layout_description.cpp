/*
 * Prints a report on the layout of CurrentList. PrintLayoutDescription loads the layout and gives
 * PrintListing two callbacks, one for the headings and one for the body, which prints the fields,
 * the indexes and the lists sharing the layout, in that order. The layout is a local copy passed
 * by reference to the printing functions, while the index definitions come from CurrentList.
 */
#include "maint/layout_description.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "fields/field_pickers.h"
#include "fields/formulas.h"
#include "print/listing.h"
#include "print/print_job.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

constexpr int NameWidth = 30;

// A field's label is the prompt just before it in the layout. If something else stands there, or
// trimming leaves nothing, the placeholder is printed.
std::string Caption(const Screen& layout, FieldNumber number) {
    const FieldDescriptor& before = layout.GetField(layout.Previous(number));
    std::string caption = before.kind == FieldKind::Prompt ? before.text.str() : "";
    TrimTrailingSymbols(caption);
    return caption.empty() ? "< No Prompt Label Specified >" : caption;
}

// A Lookup's width covers its number and the rest, so both lengths are shown: if the number took
// 4, a width of 24 would print as 4:20.
std::string LengthText(const FieldDescriptor& field) {
    if (field.type == FieldType::Lookup)
        return Concat(LookupNumberWidth, ':', field.width - LookupNumberWidth);
    return LongToText(field.width);
}

std::string TypeText(const FieldDescriptor& field, const Screen& typeNames) {
    if (field.type == FieldType::Lookup)
        return Concat("Lookup #", field.tableOrFormat);
    // Types from MatchCode on get an empty text, so the order of the FieldType values matters
    // here.
    return field.type < FieldType::MatchCode ? FieldTypeName(field.type, typeNames) : "";
}

std::vector<std::string> LayoutHeadings(const Screen& layout, int width) {
    return {Concat("{bLayout Description for: {s", CurrentList.description, "{s{b"),
            Concat("{bLayout Name: ", layout.window.title), std::string(width, '=') + "{b"};
}

void PrintColumnHeadings(const Screen& layout) {
    PrintLine(Concat("Depth       Field Name              Start Length    Type",
                     layout.window.hasFormulas ? "       Variable" : ""));
    PrintLine(std::string(PrintJob.page.width, '-'));
}

void PrintField(const Screen& layout, FieldNumber number, const Screen& typeNames) {
    const FieldDescriptor& field = layout.GetField(number);
    const bool calculated = field.type == FieldType::Calculated;
    // The parts fill 52 characters before the type, 35 + 7 + 7 + 3. The heading in
    // PrintColumnHeadings is a fixed string, so a change to these widths needs a change there.
    std::string line = Concat(PadRight(IntToText(number, 3) + ' ' + Caption(layout, number), 35),
                              RightAligned(field.offset, 7), PadLeft(LengthText(field), 7), "   ",
                              TypeText(field, typeNames));
    // The letter belongs under the Variable heading, which is likewise printed just for layouts
    // with formulas.
    if (layout.window.hasFormulas && IsAmountType(field.type))
        line += Concat("    ", VariableLetterOf(layout, number));
    PrintLine(line);
    if (layout.window.hasFormulas && calculated)
        PrintLine(Concat("     Formula = ", FormulaOf(field)));
}

void PrintFields(const Screen& layout) {
    // Loaded once and passed down, so that the names are not read again for each field.
    const Screen typeNames = LoadScreen(SystemScreenFiles, SystemScreen::FieldTypes.number);
    // The count runs over fields that are not input too, so the printed numbers can have gaps.
    for (FieldNumber number = 1; number <= layout.FieldCount(); ++number) {
        if (layout.GetField(number).IsInput())
            PrintField(layout, number, typeNames);
    }
    // This is the record length stored with the layout, not a sum of the lengths printed above.
    PrintLine("                    Total Record Length     " +
              IntToText(layout.window.recordLength, 5));
}

void PrintIndex(const Screen& layout, const IndexParts& parts, std::string_view level) {
    constexpr int LevelWidth = 21;
    PrintLine();
    for (const IndexPartDef& part : parts) {
        if (!part.IsUsed())
            continue;
        PrintLine(PadRight(level, LevelWidth) + PadRight(Caption(layout, part.field), NameWidth) +
                  IntToText(part.length, 5));
        // Just the first used part carries the level's name; the later ones get blanks of the same
        // width.
        level = {};
    }
}

void PrintIndexes(const Screen& layout) {
    // The name goes by the place of the index, not by how many were printed: if the first and
    // third places are defined, they print as Primary and Tertiary. A MaxIndexes above three would
    // leave the extra names empty, and one below three would not compile.
    constexpr std::array<std::string_view, MaxIndexes> Levels = {"  Primary", "  Secondary",
                                                                 "  Tertiary"};
    if (CurrentList.indexCount <= 0)
        return PrintLine("< No Index Values Specified >");
    PrintLine("Fields used in the index:");
    PrintLine();
    PrintLine("{s    Index Level        Label                        Length  {s");
    for (int index = 0; index < MaxIndexes; ++index) {
        if (const IndexParts& parts = CurrentList.indexes[index]; IsDefined(parts))
            PrintIndex(layout, parts, Levels[index]);
    }
}

void PrintUsers(const Screen& layout) {
    PrintLine(Concat("Lists that currently use ", layout.window.title));
    PrintLine("List Name                    Filename");
    for (int number = 1; number <= Directory.listCount; ++number) {
        // Lists share a layout when their entries hold the same layout number. The list being
        // described is not left out.
        if (const ListEntry list = ReadListEntry(number); list.layout == CurrentList.layout)
            PrintLine(
                Concat(PadRight(list.description, NameWidth), list.drive, ':', ListFileName(list)));
    }
}

}  // namespace

void PrintLayoutDescription() {
    const Screen layout = LoadScreen(LayoutFiles, CurrentList.layout);
    // A damaged layout ends the job before anything is printed.
    if (layout.damaged)
        return;
    // Both callbacks hold the layout by reference, so they must not be kept beyond this call.
    PrintListing([&layout](int width) { return LayoutHeadings(layout, width); },
                 [&layout] {
                     PrintColumnHeadings(layout);
                     PrintFields(layout);
                     PrintIndexes(layout);
                     PrintUsers(layout);
                 });
}

}  // namespace lettrova::maint
