/*
 * Runs three tools over sample records and address lines and compares the text that comes out.
 * FieldOf and RecordWith are a pair: the first describes a field at offset 4, the second stores
 * its text behind three filler characters, where that field begins. FieldSearch and RecordTemplate
 * change the record in place, so their tests read it back one character further than the field, to
 * see that the "|" is still there. TranslationTable needs no record and returns the new text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "datastore/field_values.h"
#include "maint/tools/field_search.h"
#include "maint/tools/record_template.h"
#include "maint/tools/translation.h"

namespace lettrova::maint {
namespace {

using enum FieldType;

// Offsets count from one: offset 4 is the byte at index 3, just behind the "..." of RecordWith.
// For a Lookup the width passed in is the stored one, so "  12" gives a field of width 14 that
// stores 4.
FieldDescriptor FieldOf(FieldType type, std::size_t width) {
    FieldDescriptor field;
    field.kind = FieldKind::Input;
    field.type = type;
    field.fieldClass = ClassOfType(type);
    const std::size_t entryText = type == Lookup ? 10 : 0;  // shown, but not stored
    field.width = static_cast<Byte>(width + entryText);
    field.offset = 4;
    return field;
}

// With a "|" behind the field, which must stay.
Record RecordWith(const std::string& stored) {
    Record record;
    std::ranges::copy("..." + stored + '|', record.bytes.begin());
    return record;
}

// The expected text keeps apart two kinds of filler: "_" fills what a replacement leaves free in a
// Text field and the whole of an emptied field, while a Numeric or Lookup result is moved right
// behind blanks, as in "   7". An empty pattern hits a blank field and leaves "OLD " alone.
TEST(FieldSearch, ReplacesEveryHitOnce) {
    const struct {
        FieldType type;
        std::string before;
        SearchPattern pattern;
        std::string replacement;
        std::string after;
    } cases[] = {
        {Text, "ST ST       ", {"ST"}, "1ST", "1ST 1ST_____"},
        {Text, "ST STATE st5", {"ST", true, true}, "X", "X STATE X5__"},
        {Text, "st", {"ST"}, "X", "st"},
        {Text, "ABC", {"B"}, "XY", "AXY"},
        {Text, "AAAB", {"A"}, "", "B___"},
        {Text, "    ", {""}, "NEW", "NEW_"},
        {Text, "    ", {""}, "", "____"},
        {Text, "OLD ", {""}, "NEW", "OLD "},
        {Numeric, "  12", {"12"}, "7", "   7"},
        {Numeric, "  11", {"1"}, "21", "2121"},
        {Lookup, "  12", {"12"}, "7", "   7"},
        {Numeric, "  12", {"12"}, "", "____"},
        {Phone, " 555", {"555"}, "", "____"},
        {Lookup, "  12", {"12"}, "", "____"},
        {Date, "960305", {"0305"}, "1225", "961225"},
    };
    for (const auto& [type, before, pattern, replacement, after] : cases) {
        const FieldDescriptor field = FieldOf(type, before.size());
        Record record = RecordWith(before);
        // FindNext must go on behind the text just put in. "ST" becomes "1ST", which holds "ST"
        // again, so a search from the old place would not end.
        for (FieldSearch search(pattern, field, record); search.FindNext();)
            search.Replace(replacement, '_');
        EXPECT_EQ(record.Text(field.offset, field.StoredWidth() + 1), after + '|') << before;
    }
}

// Positions behind the typed text become blank, so "*X" turns "ABCD" into "AX  ". In a Numeric
// field the asterisks count from the first digit, not from the field's left edge: "*5" over "  12"
// keeps the 1 and gives "  15".
TEST(RecordTemplate, KeepsTheRecordsCharacterUnderEachAsterisk) {
    const std::tuple<FieldType, std::string, std::string, std::string> cases[] = {
        {Text, "ABCD", "**X*", "ABXD"},       {Text, "ABCD", "*X", "AX  "},
        {Text, "ABCD", "", "    "},           {Numeric, "  12", "*5", "  15"},
        {Date, "960305", "****99", "990305"},
    };
    for (const auto& [type, before, typed, after] : cases) {
        const FieldDescriptor field = FieldOf(type, before.size());
        Record record = RecordWith(before);
        RecordTemplate values;
        values.Set(2, field, typed);
        values.ApplyTo(record);
        EXPECT_EQ(record.Text(field.offset, field.width + 1), after + '|') << typed;
    }
}

// A ";" with a blank behind it starts a remark, but ";X" is an entry. Of two entries for ST the
// later wins, "THE" without a translation is removed, and "~" stands for exactly one blank.
// Translations are not translated again, or the BOX in "PO BOX" would grow. A replaced word at the
// end leaves one blank behind it.
TEST(TranslationTable, ReplacesWholeWordsAndPhrases) {
    TranslationTable table;
    for (const char* line : {"; ST never", ";X semi", "", "st Saint", "ST STREET", "P~O~BOX PO BOX",
                             "BOX PO  BOX", "THE", "1ST First"})
        table.AddLine(line);
    const std::pair<const char*, const char*> cases[] = {
        {"12 main st", "12 main STREET "},      {"p o Box 5", "PO BOX 5"},
        {"P  O BOX", "P  O PO  BOX "},          {"Box 5", "PO  BOX 5"},
        {"at the 1st STATE", "at First STATE"}, {"; ;x", "; semi "},
        {"  left  alone", "  left  alone"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(table.TranslateText(text), expected);
}

}  // namespace
}  // namespace lettrova::maint
