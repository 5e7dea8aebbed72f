/*
 * Runs record selection against a list of six records, of which 5 is hidden and 6 deleted.
 * Criteria are gathered in a SelectionSet, ArmSelection makes one or more joined sets the active
 * selection, and RecordPassesSelection then judges the record last read. The active selection is
 * global and keeps count for sampling and limit, so the tests depend on when it is armed,
 * restarted and cleared. The later tests cover how sets are stored in and read back from their two
 * files.
 */
#include "select/selection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "entry/record_screen.h"
#include "listmaker/list_maker.h"
#include "select/active_selection.h"
#include "select/set_files.h"
#include "select/set_summary.h"
#include "support/test_home.h"

namespace lettrova {
namespace {

using enum Operator;
using Numbers = std::vector<RecordNumber>;

class Selection : public testing::Test {
protected:
    // Fields are numbered in steps of two from 2. The status fields go on from 16, right after the
    // last field of the list.
    enum Field { Name = 2, Street = 4, Street2 = 6, Zip = 8, Dues = 10, Joined = 12, Route = 14 };
    enum StatusField { Number = 16, Action = 18, Added = 20 };

    Selection() {
        listmaker::MakeList(
            {.kind = listmaker::ListKind::DateStamped,
             .fields = {{"Name", FieldType::Text, 10},
                        {"Street", FieldType::Text, 12},
                        {"Street 2", FieldType::Text, 12},
                        {"ZIP", FieldType::ZipPlus4},
                        {"Dues", FieldType::Numeric, 6},
                        {"Joined", FieldType::Date},
                        {"Route", FieldType::CarrierRoute}},
             .records = {{"Smith", "PO Box 1", "", "054011234", "9", "021596", "C001"},
                         {"Smyth", "Elm St", "PO Box 2", "15001", "100", "123195"},
                         {"Sm", "", "", "00123", "12.50", "010196", "R002"},
                         {"Ames", "Oak St", "", "0540", "120"},
                         {"Hidden", "", "", "05401"},
                         {"Deleted"}},
             .hidden = {5},
             .deleted = {6}});
        listmaker::OpenList();
        layout = SelectionLayout();
    }
    // The selection and the list files are global, so they are let go here, before the members and
    // with them the test's home are destroyed.
    ~Selection() override {
        ClearSelection();
        CloseListFiles();
    }

    Criterion On(FieldNumber field, Operator op, std::string_view value = {},
                 std::string_view thru = {}) const {
        return NewCriterion(layout.GetField(field), op, value, thru);
    }
    // The connector joins a criterion to the one after it, so the Or is put on the first of a
    // pair.
    static Criterion Or(Criterion criterion) {
        criterion.connector = Connector::Or;
        return criterion;
    }
    // Such a criterion looks at Street and Street 2 together. Joined with Or, a box in either is
    // enough, which takes records 1 and 2. With And, record 2 fails on Elm St, while record 1
    // passes because its empty second street does not count against it.
    static Criterion Multi(Criterion criterion) {
        criterion.multi = true;
        return criterion;
    }
    static SelectionSet SetOf(const Criteria& criteria) {
        SelectionSet set;
        for (const Criterion& criterion : criteria)
            set.AddCriterion(criterion);
        return set;
    }

    // Tries each number up to the last, hidden and deleted records included, so leaving those out
    // is the work of the selection. It does not reset the counts, and a second call goes on where
    // the first stopped.
    static Numbers Passing() {
        Numbers passing;
        for (RecordNumber number = 1; number <= ListFile.LastRecord(); ++number) {
            ReadListRecord(number);
            if (RecordPassesSelection())
                passing.push_back(number);
        }
        return passing;
    }
    static Numbers Selected(const std::vector<JoinedSet>& sets) {
        EXPECT_TRUE(ArmSelection(sets));
        return Passing();
    }
    static Numbers Selected(const SelectionSet& set) { return Selected({{Connector::And, set}}); }

    test::TestHome home;
    Screen layout;
};

TEST_F(Selection, EachOperatorTakesItsRecords) {
    // A tab, a blank or a line end separates the entries, and each is compared with the beginning
    // of the field. 15001 falls in 100-199 by its first three digits, and 0540 takes both
    // 054011234 and the short 0540.
    home.Write("ZIPS.TXT", "100-199\t 0540\r\n");
    home.Write("NAMES.TXT", "smi a-b");
    // Dates are stored month first but compared year first: of 021596, 123195 and 010196 only the
    // first is later than 960101. Dues and record numbers compare as numbers, so 2 thru 10 is a
    // proper range. The pattern for dues is matched against the right-aligned field, where 100 and
    // 120 fit and 12.50 does not. ValidZip, InvalidZip and Hidden look at the record and not at
    // the field they are given.
    const std::vector<std::pair<Criteria, Numbers>> cases = {
        {{On(Name, Equal, "smith")}, {1}},
        {{On(Name, Equal, "SM*")}, {1, 2, 3}},
        {{On(Name, Equal, "SM?TH")}, {1, 2}},
        {{On(Name, NotEqual, "SM*")}, {4}},
        {{On(Name, Less, "SMITH")}, {3, 4}},
        {{On(Name, FromThru, "SM", "SMITH")}, {1, 3}},
        {{On(Name, SoundsLike, "SMITT")}, {1, 2}},
        {{On(Name, LongerThan, "4")}, {1, 2}},
        {{On(Name, ShorterThan, "4")}, {3}},
        {{On(Street, Operator::Contains, "ST")}, {2, 4}},
        {{On(Street, Without, "ST")}, {1, 3}},
        {{On(Street, IsEmpty)}, {3}},
        {{On(Street2, HasData)}, {2}},
        {{On(Dues, AtLeast, "12.5")}, {2, 3, 4}},
        {{On(Dues, AtMost, "$100")}, {1, 2, 3}},
        {{On(Dues, Equal, "   1??")}, {2, 4}},
        {{On(Joined, Greater, "960101")}, {1}},
        {{On(Joined, Equal, "96*")}, {1, 3}},
        {{On(Route, Equal, "R  *")}, {3}},
        {{On(Number, FromThru, "2", "10")}, {2, 3, 4}},
        {{On(Added, Less, "000101")}, {}},
        {{On(Zip, InTable, "zips.txt")}, {1, 2, 4}},
        {{On(Name, NotInTable, "names.txt")}, {2, 3}},
        {{On(Name, ValidZip)}, {1, 2}},
        {{On(Name, InvalidZip)}, {3, 4}},
        {{On(Name, Hidden)}, {5}},
        {{Or(On(Name, Hidden)), On(Name, Equal, "AMES")}, {4, 5}},
        // From left to right: a and (b or c); a or (b and c).
        {{On(Name, Equal, "SM*"), Or(On(Dues, Equal, "9")), On(Dues, Greater, "99")}, {1, 2}},
        {{Or(On(Name, Equal, "SM")), On(Street, HasData), On(Dues, Less, "99")}, {1, 3}},
        {{Multi(Or(On(Street, Operator::Contains, "BOX")))}, {1, 2}},
        {{Multi(On(Street, Operator::Contains, "BOX"))}, {1}},
    };
    for (const auto& [criteria, expected] : cases)
        EXPECT_EQ(Selected(SetOf(criteria)), expected) << CriterionLine(criteria, 0, layout);
}

TEST_F(Selection, SamplingAndTheLimitCountTheRecordsThatReachThem) {
    using enum Sampling::Kind;
    EXPECT_EQ(Selected({.sampling = Sampling{EveryNth, 2}}), Numbers({2, 4}));
    EXPECT_EQ(Selected({.sampling = Sampling{AllButNth, 3}}), Numbers({1, 2, 4}));
    EXPECT_EQ(Selected({.sampling = Sampling{Random, 1}}), Numbers({1, 2, 3, 4}));
    // Sampling comes after the criteria: records 1, 2 and 4 have a street, and the second of these
    // is dropped.
    EXPECT_EQ(Selected({.criteria = {On(Street, HasData)}, .sampling = Sampling{AllButNth, 2}}),
              Numbers({1, 4}));

    EXPECT_EQ(Selected({.criteria = {On(Dues, Greater, "9")}, .limit = 2}), Numbers({2, 3}));
    // The limit of 2 was used up by the pass before, so nothing more gets through until the
    // selection is restarted.
    EXPECT_EQ(Passing(), Numbers());
    RestartSelection();
    EXPECT_EQ(Passing(), Numbers({2, 3}));

    ClearSelection();
    // Without a selection this flag decides about hidden records. The deleted record 6 stays out
    // even so.
    const ScopedValue hidden(IncludeHiddenRecords, true);
    EXPECT_EQ(Passing(), Numbers({1, 2, 3, 4, 5}));
}

TEST_F(Selection, JoinedSetsAreReadFromLeftToRightEachWithItsOwnTable) {
    home.Write("A.TXT", "AM");
    home.Write("B.TXT", "SMI SMY");
    // If the sets shared one table, Ames or Smyth would be lost. Smith is in the second table but
    // drops out with dues of 9.
    EXPECT_EQ(Selected({{Connector::Or, SetOf({On(Name, InTable, "A.TXT")})},
                        {Connector::Or, SetOf({On(Name, InTable, "B.TXT")})},
                        {Connector::And, SetOf({On(Dues, AtLeast, "100")})}}),
              Numbers({2, 4}));
    EXPECT_EQ(SelectionName(), "Multiple");
}

TEST_F(Selection, ASavedSetComesBackWhole) {
    SelectionSet set =
        SetOf({Or(On(Name, FromThru, "a", "b*")), Multi(On(Street, IsEmpty)), On(Name, Hidden)});
    set.name = "Mixed";
    set.sampling = {Sampling::Kind::Random, 7};
    set.limit = 500;
    ASSERT_TRUE(SaveSelectionSet(set, 3));

    const std::optional<SelectionSet> loaded = LoadSelectionSet(0);
    ASSERT_TRUE(loaded && loaded->includeHidden);
    // The values come back in capitals, and the criterion for hidden records has become a flag of
    // the set, shown as the last line.
    EXPECT_THAT(SummaryLines(*loaded, layout),
                testing::ElementsAre("        Output limited to 500 records",
                                     "        Random Sampling Factor( 1 in     7)",
                                     "Name: _________ From (A) Thru (B*) or",
                                     "Street: _______  Field is empty Multi and",
                                     "Include Hidden Records"));

    const std::string header = home.Read("QXLS.SEL");
    // The limit of 500 is 0x1F4, stored with its lowest byte first.
    EXPECT_EQ(header.substr(31, 4), std::string("\xF4\x01\0\0", 4));
    EXPECT_EQ(header[60], 'Y');
    // The bytes F9 FF are -7 in 16 bits: a random factor is stored as a negative number.
    EXPECT_EQ(header.substr(117), std::string("\3\0\0\xF9\xFF\0\1\1", 8));
    EXPECT_EQ(home.Read("QXLSFLD.SEL").size(), 4 * 106);
}

TEST_F(Selection, TheDirectoryHoldsTheLayoutsLiveSetsByName) {
    for (const auto& [name, owner] : {std::pair{"B", 0}, {"Other", 1}, {"Gone", 0}, {"A", 0}}) {
        SelectionSet set{.name = name, .criteria = {On(Name, HasData)}};
        ASSERT_TRUE(SaveSelectionSet(set, owner));
    }
    // Sets are numbered from 0 as they are saved, so this removes Gone. The others keep their
    // numbers, and A is still 3 although it is listed first. Other belongs to another layout and
    // is left out.
    DeleteSelectionSet(2);
    EXPECT_THAT(LoadSetDirectory(0),
                testing::ElementsAre(testing::FieldsAre("A", 3), testing::FieldsAre("B", 0)));
}

TEST_F(Selection, ADamagedSetOrAMissingTableIsRefused) {
    SelectionSet set = SetOf({On(Name, InTable, "NONE.TXT")});
    EXPECT_FALSE(ArmSelection(std::array{JoinedSet{Connector::And, set}}));
    EXPECT_FALSE(SelectionActive);

    // Saving does not look for the table, so a set that cannot be armed can still be stored.
    ASSERT_TRUE(SaveSelectionSet(set, 0));
    std::string criteria = home.Read("QXLSFLD.SEL");
    for (const char op : {0, 20, 7}) {  // 7 lacks its second half
        // This byte holds the operator of the first criterion. Loading must refuse a value that is
        // no operator instead of passing it on.
        criteria[82] = op;
        home.Write("QXLSFLD.SEL", criteria);
        EXPECT_FALSE(LoadSelectionSet(0));
    }
}

}  // namespace
}  // namespace lettrova
