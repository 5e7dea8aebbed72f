/*
 * Drives the reading and writing of fields against small lists made by MakeList, through the
 * shared ListLayout, RecordBuffer and SpecialFields. A test fills the buffer, reads fields back as
 * text and, in places, checks the bytes on disk as well. The order of calls matters:
 * LocateSpecialFields assigns the address and ZIP roles in the loaded layout, and LoadListLayout
 * brings back the stored types. The list's own fields are read under even numbers from 2 on, and
 * the status fields from 10.
 */
#include "datastore/field_values.h"

#include <gmock/gmock.h>

#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/lookup_table.h"
#include "store_fixture.h"

namespace lettrova::test {
namespace {

using namespace std::string_literals;
using namespace listmaker;
using testing::ElementsAre;
using enum FieldType;

using FieldValuesTest = StoreTest;
using ListLayoutTest = StoreTest;

// A date typed as month, day and year is stored with the year first, 030596 as 960305, but an
// incomplete one stays as typed. A lookup field keeps just its four-place entry number, however
// wide it is.
TEST_F(FieldValuesTest, TextsAreStoredAndShownByTheirType) {
    const struct {
        FieldType type;
        Byte width;
        std::string typed, stored, shown;
    } cases[] = {
        {Text, 5, "ab", "ab   ", "ab"},
        {Text, 3, "abcdef", "abc", "abc"},
        {Numeric, 8, "42", "      42", "      42"},
        {WalkingSequence, 7, "", "       ", ""},
        {Date, 6, "030596", "960305", "030596"},
        {Date, 6, "0305", "0305  ", "0305"},
        {Lookup, 20, "7", "   7", "   7"},
        {Lookup, 20, "  12Its text", "  12", "  12"},
    };
    for (const auto& [type, width, typed, stored, shown] : cases) {
        FieldDescriptor field;
        field.type = type;
        field.width = width;
        field.offset = 2;
        Record record;
        // With the field at byte 2 of a record full of #, a write that strays to either side shows
        // up in the # before or after.
        record.bytes.fill('#');
        PutRecordFieldText(field, typed, record);
        EXPECT_EQ(record.Text(1, static_cast<int>(stored.size()) + 2), '#' + stored + '#');
        EXPECT_EQ(GetRecordFieldText(field, {.rawLookup = true}, record), shown);
    }
}

TEST_F(FieldValuesTest, NamesFlipAndZipCodesGetTheirMask) {
    MakeList(People());
    FillRecord({"Smith^John", "", "054011234"});
    const FieldDescriptor& name = ListLayout.GetField(2);
    EXPECT_EQ(GetRecordFieldText(name, {.keepWidth = true}), "Smith^John  ");
    // The part after the ^ moves to the front, and the result is not filled up to 12 places
    // although keepWidth is set.
    EXPECT_EQ(GetRecordFieldText(name, {.keepWidth = true, .flipName = true}), "John Smith");
    EXPECT_EQ(FlipNameText("Cher^ "), "Cher");

    LocateSpecialFields(ListLayout);
    EXPECT_EQ(GetRecordZipText(10), "05401-1234");
    EXPECT_EQ(GetRecordZipText(3), "054");
}

TEST_F(FieldValuesTest, LookupFieldsShowTheirEntryOrBlanks) {
    MakeList({.fields = {{.caption = "Kind",
                          .type = Lookup,
                          .width = 9,
                          .tableOrFormat = 7,
                          .entries = {"Gift", "Renewal", "Bad"}}}});
    // The nine places of the field are four for the number and five for the text. An entry on disk
    // is a length byte and five characters, so Renewal is cut to Renew, and entry 3 starts at 3 *
    // 6 = 18, where the patch puts a length of 6, more than fits.
    EXPECT_EQ(home.Read("QXLSLKU.007").substr(0, 18), "\0\0\0\0\0\0\4Gift\0\5Renew"s);
    Patch("QXLSLKU.007", 18, "\6");
    OpenList();
    const FieldDescriptor& field = ListLayout.GetField(2);
    for (const auto& [number, shown] : {std::pair{"1", "Gift "},
                                        {"2", "Renew"},
                                        {"3", "     "},
                                        {"4", "     "},
                                        {"", "     "},
                                        {"-1", "     "}}) {
        FillRecord({number});
        EXPECT_EQ(GetRecordFieldText(field, {.keepWidth = true}), shown) << number;
    }

    LookupTableFile table;
    ASSERT_EQ(table.OpenLookupTable(field), DosError::None);
    ASSERT_EQ(table.WriteEntry(5, "New"), DosError::None);
    EXPECT_EQ(table.LastEntry(), 5);
    FillRecord({"5"});
    EXPECT_EQ(ReadLookupText(field), "   5New");
}

TEST_F(ListLayoutTest, StatusFieldsShowThePrefixAndGoAgain) {
    MakeList(People(ListKind::DateStamped));
    OpenList();
    ReadListRecord(4);
    RecordBuffer.Prefix().added = PackedDate::From({1996, 3, 5});
    RecordBuffer.Prefix().changed = {};
    AddStatusFields();
    // The second call must add nothing; otherwise eight texts would come out below instead of
    // four.
    AddStatusFields();
    std::vector<std::string> texts;
    for (FieldNumber number = 10; number <= ListLayout.FieldCount(); number += 2)
        texts.push_back(GetRecordFieldText(ListLayout.GetField(number), {.keepWidth = true}));
    EXPECT_THAT(texts, ElementsAre("       4", "A", "030596", "      "));

    // Text put into a status field must not reach the record, whose first field still reads Dunn.
    PutRecordFieldText(ListLayout.fields.back(), "123199");
    EXPECT_EQ(GetRecordFieldText(ListLayout.GetField(2)), "Dunn");
    RemoveStatusFields();
    EXPECT_EQ(ListLayout.FieldCount(), 8);
}

TEST_F(ListLayoutTest, IndexCaptionsAreMarkedAndShortened) {
    MakeList({.fields = {{"Family name"}, {"Street address", DeliveryAddress}, {"Telephone"}},
              .indexes = {{{"Family name", 10, KeyPartKind::SoundsLike}},
                          {{"Street address", 0, KeyPartKind::Street}},
                          {{"Family name", 5}, {"Street address", 5}, {"Telephone", 5}}}});
    // Sounds-like and street indexes get a leading mark. Three captions share 20 places as 8 + 5 +
    // 5 with two slashes.
    EXPECT_THAT(BuildIndexCaptions(ListLayout, 20),
                ElementsAre("Record Number", "\x0E Family name", "\xF2 Street address",
                            "Family n/Stree/Telep"));
    EXPECT_EQ(GetLayoutFieldCaption(6, 12), "Telephone___");
}

TEST_F(ListLayoutTest, RolesRetypeFieldsInMemoryOnly) {
    MakeList({.fields = {{"Line 1", DeliveryAddress},
                         {"Line 2", DeliveryAddress},
                         {"ZIP", ZipPlus4},
                         {"State", State},
                         {"Other state", State}}});
    // The first scan has already turned the first delivery line into the alternate address, and
    // the second must reach the same result from those changed types.
    for (int scan = 0; scan < 2; ++scan) {
        LocateSpecialFields(ListLayout);
        EXPECT_EQ(SpecialFields.alternateAddress->offset, 4);
        EXPECT_EQ(SpecialFields.deliveryAddress->offset, 24);
        EXPECT_TRUE(SpecialFields.sameAddressWidth);
        EXPECT_EQ(SpecialFields.state->offset, 53);
        EXPECT_FALSE(SpecialFields.carrierRoute);
    }
    EXPECT_EQ(ListLayout.GetField(2).type, AlternateAddress);
    EXPECT_EQ(ListLayout.GetField(6).type, Zip);

    SaveScreen(ListLayout, CurrentList.layout, LayoutFiles);
    ASSERT_TRUE(LoadListLayout());
    EXPECT_EQ(ListLayout.GetField(2).type, DeliveryAddress);
    EXPECT_EQ(ListLayout.GetField(6).type, ZipPlus4);

    // A label without these fields takes them from the list.
    Screen label{.window = {}, .fields = {{}}};
    LocateSpecialFields(label);
    EXPECT_EQ(SpecialFields.deliveryAddress->offset, 24);
    EXPECT_EQ(SpecialFields.zip->offset, 44);
    EXPECT_FALSE(SpecialFields.alternateAddress);
}

}  // namespace
}  // namespace lettrova::test
