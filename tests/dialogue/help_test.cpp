/*
 * Checks that a help file is parsed, searched and decoded, and that PaginateTopic cuts a decoded
 * text into pages of rows, colours and references. In these texts the bytes 1 and 3 switch colours
 * and 4 and 5 frame a reference, while a return ends a row, a form feed ends a page and a zero
 * ends the text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>

#include "console/text.h"
#include "dialogue/fixtures.h"
#include "dialogue/help.h"
#include "dialogue/help_file.h"
#include "dialogue/help_pages.h"

namespace lettrova::test {
namespace {

std::vector<int> RowsOnPages(std::string_view text) {
    std::vector<int> rows;
    for (const HelpPage& page : PaginateTopic(text, 57))
        rows.push_back(static_cast<int>(page.rows.size()));
    return rows;
}

TEST(HelpFile, FindsAndDecodesTopics) {
    const auto file = HelpFile::Parse(MakeHelpFile({{"One", "the Zoo\r"}, {"Absent", ""}}));
    ASSERT_TRUE(file);
    // The text packs into 15 nibbles, and the one that fills the last byte can decode as a space,
    // so just the beginning is compared.
    EXPECT_THAT(file->LoadTopic(1).value(), testing::StartsWith(Concat("the Zoo\r", '\0')));
    // 0 and 3 lie outside the two topics; 2 has a name, found below, but no text.
    for (int topic : {0, 2, 3})
        EXPECT_EQ(file->LoadTopic(topic), std::nullopt) << topic;
    EXPECT_EQ(file->FindTopicByName("ABSENT"), 2);
    EXPECT_EQ(file->FindTopicByName("other"), FallbackHelpTopic);
    EXPECT_EQ(file->IndexedTopics(), std::vector({2, 1}));
}

TEST(HelpFile, ATopicLargerThanTheHeaderAllowsCannotBeLoaded) {
    std::string contents = MakeHelpFile({{"One", "the end"}});
    // The topic needs 8 characters with its zero, and the header now admits 6.
    contents[offsetof(HelpFileHeader, largestTopic)] = 6;
    EXPECT_EQ(HelpFile::Parse(contents)->LoadTopic(1), std::nullopt);
}

TEST(HelpFile, NoDamagedByteLeadsOutsideTheFile) {
    const std::string sound = MakeHelpFile({{"One", "\1a\1" + Reference(2, "b")}, {"Two", "c\r"}});
    EXPECT_FALSE(HelpFile::Parse("VXH3" + sound.substr(4)));
    for (std::size_t place = 0; place < sound.size(); ++place) {
        for (char damage : {'\0', '\x7F', '\xFF'}) {
            std::string damaged = sound;
            damaged[place] = damage;
            for (const auto& file :
                 {HelpFile::Parse(damaged), HelpFile::Parse(sound.substr(0, place))}) {
                // A topic that does not load is paginated as an empty text, which must still give
                // one page.
                for (int topic : file ? file->IndexedTopics() : std::vector<int>()) {
                    EXPECT_LE(file->TopicName(topic).size(), 255U);
                    EXPECT_FALSE(PaginateTopic(file->LoadTopic(topic).value_or(""), 57).empty());
                }
            }
        }
    }
}

TEST(HelpPages, BreakAfterSeventeenRowsAndAtFormFeeds) {
    // Topic numbers 13 and 12 contain the bytes of a return and a form feed, which must not break
    // the row or the page. Form feeds in succession add no empty page, and 25 pages are cut to 19.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {RepeatText("a\r", 18), {17, 1}},
        {RepeatText("a\r", 17) + "\fb\r", {17, 1}},
        {"\fa\r\f\fb", {1, 1}},
        {Concat("a\r", '\0', "b\r"), {1}},
        {Reference(13, "a") + Reference(12, "b") + "\r\r", {2}},
        {RepeatText("a\f", 25), std::vector(19, 1)},
        {"", {0}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(RowsOnPages(text), rows);
}

TEST(HelpPages, ColoursNestAndOutlastThePage) {
    // The second 3 returns to the colours of the open 1, which still hold for c on the next page.
    // A width of 3 keeps f and g out of that row.
    const auto pages = PaginateTopic("\1a\3b\3\fc\1defg", 3);
    EXPECT_EQ(pages[0].rows[0],
              std::vector<Cell>({{'a', {White, LightGrey}}, {'b', {White, Red}}}));
    EXPECT_EQ(pages[1].rows[0],
              std::vector<Cell>(
                  {{'c', {White, LightGrey}}, {'d', HelpTextColours}, {'e', HelpTextColours}}));
}

TEST(HelpPages, UpAndDownKeepTheColumn) {
    const std::string link = Reference(300, "link");
    const HelpPage page =
        PaginateTopic(Concat(link, link, link, "\r\r  ", link, link, '\r'), 57).front();
    EXPECT_EQ(page.references[4].topic, 300);
    EXPECT_EQ(page.references[4].length, 4);

    // Links 0 to 2 start at columns 0, 4 and 8, links 3 and 4 at 2 and 6 two rows below. Of two
    // equally near, the one further along the step wins: from 3, down wraps to 1 and up goes to 0.
    const std::tuple<int, int, int> steps[] = {{0, 1, 3},  {1, 1, 4},  {2, 1, 4}, {3, 1, 1},
                                               {3, -1, 0}, {4, -1, 1}, {0, -1, 3}};
    for (const auto& [from, step, to] : steps)
        EXPECT_EQ(page.NeighbourByRow(from, step), to) << from << ' ' << step;
    // With a single row there is nowhere to go, and the selection stays.
    EXPECT_EQ(PaginateTopic(link + link, 57).front().NeighbourByRow(1, 1), 1);
}

}  // namespace
}  // namespace lettrova::test
