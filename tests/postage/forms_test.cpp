/*
 * Fills printed forms with values and looks at the pages that result. The first test uses small
 * forms of its own to fix the rules of merging; the ShippedForms tests read the real templates and
 * pass them through the same merge functions. There, FormValues turns a statement into a list of
 * texts, Read checks that the template has one marker for each of them, and the merge puts them in
 * by order. A value too many or a marker too few would therefore shift everything behind it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "console/text.h"
#include "console/text_file.h"
#include "platform/codepage.h"
#include "postage/form_merge.h"
#include "postage/form_values.h"
#include "samples.h"
#include "support/test_home.h"

namespace lettrova::postage {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Page breaks leave no trace in this text, so a test that cares about them has to count the pages.
// Blanks at line ends are dropped, which lets a pattern end in a line break.
std::string TextOf(const Printout& pages) {
    std::string text;
    for (const Page& page : pages) {
        for (const PrintedLine& line : page)
            text += Concat(WithoutTrailingBlanks(line.text), '\n');
    }
    return text;
}

// A value overwrites the blanks behind its marker, so later columns keep their places, and an "@"
// inside a value is not taken for a marker. Text from the ";" on is dropped. Once the four values
// are used up, the marker behind the box characters prints as a blank. The last line is printed as
// it stands, "@" included.
TEST(FormMerge, MarkersAreTheTemplatesOnly) {
    const Lines form{"@         @     @.  @", "*~ ", "*~", Glyphs(U"┌─┤@"), "@ last"};
    const Printout pages =
        MergePeriodicalsForm(form, {"a@b.com", "12.50 ; note", "", "end"}, BoxCharacters::Replace);
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(TextOf(pages), "a@b.com   12.50  .  end\n*~\n+-|\n@ last\n");

    // The marker stands in the 78th column, so three characters of "5% off" fit before column 80.
    // The empty second line is needed because a form's last line is not searched for markers.
    const Printout cut = MergeBulkForm({BlankString(77) + "%", ""}, {"5% off"}, {}, {});
    EXPECT_EQ(cut[0][0].text, BlankString(77) + "5% ");
}

class ShippedForms : public testing::Test {
protected:
    // As long as a remark can be.
    static std::string Remark(FieldNumber field) {
        // With 79 characters and the closing bar the remark is 80 columns wide. A merge that cut
        // off even one character would lose the bar.
        return PadRight(Concat("Remark ", field, ", which the form must print whole "), 79, '.') +
               '|';
    }

    // Returns the template for the merge after counting its markers. A failed count is reported
    // but does not stop the test, so the checks on the printed pages still run.
    static Lines Read(std::string_view name, char marker, const Lines& values) {
        Lines lines;
        Require(ReadTextLines(name, lines), name);
        std::size_t markers = 0;
        for (const std::string& line : lines)
            markers += std::ranges::count(line, marker);
        EXPECT_EQ(markers, values.size()) << name;
        // The merge leaves the last line untouched, so a marker there would be printed and its
        // value lost.
        EXPECT_FALSE(Contains(lines.back(), marker));
        return lines;
    }

    // The character check holds for pages made with BoxCharacters::Replace; box characters that
    // are kept lie outside the range from blank to "~".
    static void ExpectFitsPlainPaper(const Printout& pages) {
        for (const Page& page : pages) {
            EXPECT_LE(page.size(), 60u);
            for (const PrintedLine& line : page) {
                EXPECT_LE(Length(WithoutTrailingBlanks(line.text)), 80) << line.text;
                EXPECT_EQ(line.linesGained, 0);
                EXPECT_TRUE(std::ranges::all_of(line.text, [](char c) {
                    return c >= ' ' && c <= '~';
                })) << line.text;
            }
        }
    }

    const test::TestHome home;
};

TEST_F(ShippedForms, PeriodicalsHaveAMarkerForEachValue) {
    PeriodicalsStatement statement = SamplePeriodical();
    statement.entries[PeriodicalsField::ContactPhone] = "555-0177";
    for (auto [type, total] : {std::pair{PeriodicalsType::Regular, "351.20"},
                               std::pair{PeriodicalsType::Special, "298.03"}}) {
        // The type has to be set before the values and the template name are fetched, since both
        // are taken from the statement. The totals are rounded to cents: 351.201 prints as 351.20
        // and 298.026 as 298.03.
        statement.type = type;
        const Lines values = FormValues(statement);
        const Printout pages = MergePeriodicalsForm(Read(statement.TemplateName(), '@', values),
                                                    values, BoxCharacters::Replace);
        ExpectFitsPlainPaper(pages);
        EXPECT_THAT(TextOf(pages), ContainsRegex(Concat("TOTAL POSTAGE +\\$ +", total)));
        EXPECT_THAT(TextOf(pages), ContainsRegex("Contact +Telephone 555-0177"));
    }
}

// Each form is printed twice. With a single part filled and no remarks the computation goes on the
// form itself; with remarks it moves to a second page.
TEST_F(ShippedForms, BulkFormsHaveAMarkerForEachValueWhereverTheComputationStands) {
    for (PostageClass postageClass : {PostageClass::First, PostageClass::Third}) {
        for (int item = 1; BulkTypes(postageClass).Has(item); ++item) {
            for (const bool onForm : {true, false}) {
                BulkStatement statement =
                    SampleBulk(postageClass, BulkTypeOfItem(postageClass, item));
                SCOPED_TRACE(Concat(statement.form.Title(), onForm));
                statement[Part::D].counts[1] = 1000;
                for (FieldNumber field :
                     {BulkField::FirstRemark, BulkField::SecondRemark, BulkField::ThirdRemark})
                    statement.entries[field] = onForm ? "" : Remark(field);
                statement.entries[BulkField::ExtraPieces] = "17";
                statement.permit[PermitField::AgentCity] = "Barre";
                statement.permit[PermitField::Phone] = "555-0142";

                const Lines values = FormValues(statement);
                const Printout pages =
                    MergeBulkForm(Read(statement.form.TemplateName(), '%', values), values,
                                  BoxCharacters::Replace, statement);
                ExpectFitsPlainPaper(pages);
                EXPECT_EQ(pages.size(), onForm ? 1u : 2u);
                const std::string text = TextOf(pages);
                EXPECT_EQ(Contains(text, "Based on Part D"), onForm);
                // Neither a marker nor a value may leave a percent sign in the text.
                EXPECT_THAT(text, Not(HasSubstr("%")));
                EXPECT_THAT(text, ContainsRegex("Mailing agent -+\n\n +Barre"));
                EXPECT_THAT(text, ContainsRegex("Additional postage +17 "));
                EXPECT_THAT(text, HasSubstr("_     Telephone 555-0142"));
                // The computation takes the place of the six lines of remarks and part postage,
                // and the rest of the form keeps its lines.
                const Page& page = pages.front();
                const auto heading = std::ranges::find_if(page, [](const PrintedLine& line) {
                    return line.text.starts_with("-- Postage --");
                });
                // This also covers a heading that is not found: the iterator is then the end of
                // the page, the sum exceeds its size, and the test stops before heading + 9 is
                // read.
                ASSERT_LT(heading - page.begin() + 9, std::ssize(page));
                EXPECT_EQ(heading - page.begin(), 23);
                // The rule closes the postage section. Six lines lie between it and the heading
                // when the remarks are printed, eight when the computation is.
                EXPECT_EQ((heading + (onForm ? 9 : 7))->text, std::string(79, '-'));
                if (!onForm) {
                    EXPECT_THAT(text, HasSubstr(Remark(BulkField::FirstRemark) + "\n Part A"));
                    EXPECT_THAT(text, HasSubstr(Remark(BulkField::SecondRemark) + "\n Part B"));
                    EXPECT_THAT(text, HasSubstr(Remark(BulkField::ThirdRemark) + "\n Part C"));
                }
            }
        }
    }
}

// The limits are tried from both sides, with the largest figure that fits and the next one.
// FigureBeyondForm returns the figure that is too wide, or nothing, which is shown here as "fits".
TEST_F(ShippedForms, AFigureIsPrintedWholeOrNotAtAll) {
    BulkStatement statement = SampleBulk(PostageClass::Third, BulkType::Permit, "16");
    // Works on a copy, so one trial leaves nothing behind for the next.
    const auto beyond = [&](Part part, int cell, Count count, std::string_view extraPieces = "") {
        BulkStatement changed = statement;
        changed[part].counts[cell] = count;
        changed.entries[BulkField::ExtraPieces] = extraPieces;
        changed.entries[BulkField::ExtraRate] = "100";
        return FigureBeyondForm(changed).value_or("fits");
    };
    // Saturation letters pay 0.124, and a cell of a part's fifth row parts two columns.
    EXPECT_EQ(beyond(Part::A, 1, 80'645'161), "fits");
    // 80,645,161 x 0.124 is 9,999,999.964; one piece more passes ten million. The extra pieces
    // cost 100 dollars each, so 10,000,000 of them make a thousand million. A negative amount has
    // one digit less, as its sign takes a place.
    EXPECT_EQ(beyond(Part::A, 1, 80'645'162), "10000000.088");
    EXPECT_EQ(beyond(Part::A, 1, 0, "9999999"), "fits");
    EXPECT_EQ(beyond(Part::A, 1, 0, "10000000"), "1000000000.000");
    EXPECT_EQ(beyond(Part::A, 1, 0, "-999999"), "fits");
    EXPECT_EQ(beyond(Part::A, 1, 0, "-1000000"), "-100000000.000");
    EXPECT_EQ(beyond(Part::B, 5, 99'999'999'999'999), "fits");
    // At 16 ounces a piece weighs one pound, so this many pieces weigh the same number of pounds.
    EXPECT_EQ(beyond(Part::B, 5, 100'000'000'000'000), "100000000000000.0");

    statement[Part::A].counts[1] = 80'645'161;
    // A remark keeps the computation off the form, so the total appears twice: with three decimals
    // on the worksheet and in cents on the form.
    statement.entries[BulkField::FirstRemark] = "The worksheet follows.";
    const Lines values = FormValues(statement);
    const Printout pages = MergeBulkForm(Read(statement.form.TemplateName(), '%', values), values,
                                         BoxCharacters::Keep, statement);
    EXPECT_THAT(TextOf(pages), HasSubstr("$  9999999.964\n"));
    EXPECT_THAT(TextOf(pages), HasSubstr("$9,999,999.96\n"));
}

}  // namespace
}  // namespace lettrova::postage
