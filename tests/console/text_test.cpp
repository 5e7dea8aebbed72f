/*
 * Calls the text, code page and word helpers with literal values, mostly at their edges: positions
 * before or past the text, empty text, negative widths and results longer than 255 characters.
 * Positions count from 1, so 0 is free to mean that a search found nothing. Helpers that work by
 * character see one byte for each, which is why accented literals go through Glyphs first.
 */
#include "console/text.h"

#include <gtest/gtest.h>

#include "console/words.h"
#include "platform/codepage.h"
#include "platform/scope.h"

namespace lettrova {
namespace {

TEST(Text, FillsAndCutsToAWidth) {
    EXPECT_EQ(PadLeft("12345", 3, '0'), "345");
    EXPECT_EQ(PadLeft("7", 3, '0'), "007");
    EXPECT_EQ(PadRight("abc", 2), "ab");
    EXPECT_EQ(PadRight("ab", -1), "");
    // Three places are left over; the odd one goes to the right, so one star stands before and two
    // after.
    EXPECT_EQ(CentreText("ab", 5, '*'), "*ab**");
    EXPECT_EQ(CentreText("abcdef", 3), "abc");
}

TEST(Text, NoResultOutgrowsAStoredString) {
    const std::string hundred(100, 'x');
    EXPECT_EQ(RepeatText(hundred, 3).size(), 200U);
    EXPECT_EQ(MakeCharRange('\0', '\xFF').size(), 255U);
    EXPECT_EQ(MakeCharRange('c', 'a'), "cba");
    EXPECT_EQ(InsertText(hundred, hundred + hundred, 5).size(), 255U);
    // Two words and their gap make 100 + 2 + 100 = 202. The third would bring it to 304, so it is
    // dropped whole, where InsertText cuts at exactly 255.
    EXPECT_EQ(RespaceWords(hundred + ' ' + hundred + ' ' + hundred, 2).size(), 202U);
}

TEST(Text, PositionsOutsideTheTextAreSafe) {
    EXPECT_EQ(SliceText("abc", 0, 2), "ab");
    EXPECT_EQ(SliceText("abc", 3, 10), "c");
    EXPECT_EQ(SliceText("abc", 9, 1), "");
    EXPECT_EQ(DeleteChars("abcdef", 5, 9), "abcd");
    EXPECT_EQ(DeleteChars("abc", 9, 1), "abc");
    EXPECT_EQ(InsertText("X", "ab", 5, '.'), "ab..X");
    EXPECT_EQ(OverwriteText("XY", "abcdef", 2), "aXYdef");
    EXPECT_EQ(OverwriteText("XY", "ab", 5, '.'), "ab..XY");
}

TEST(Text, Searches) {
    EXPECT_EQ(FindTextFrom("a", "banana", 3), 4);
    EXPECT_EQ(FindTextFrom("", "banana"), 0);
    EXPECT_EQ(FindTextBack("a", "banana", 5), 4);
    // The match must end at or before the given position: the "an" at 4 ends at 5, so the one at 2
    // is found.
    EXPECT_EQ(FindTextBack("an", "banana", 4), 2);
    EXPECT_EQ(ScanCharSet("  12", " ", ScanFor::NonMember, 0), 3);
    EXPECT_EQ(ScanCharSet("12", "", ScanFor::NonMember), 0);
}

TEST(Text, TranslationNeverChainsAndTheFirstPlaceWins) {
    // The a becomes b and is not then turned into c; the second a in the list, paired with z, is
    // never used.
    EXPECT_EQ(TranslateChars("ab", "aba", "bcz"), "bc");
}

TEST(Text, AccentedLettersHaveCapitals) {
    // The ÿ becomes a plain Y, and { follows z directly in ASCII, so it shows where the small
    // letters end.
    std::string text = Glyphs(U"äéñáÿ{");
    for (char& c : text)
        c = UpperCaseChar(c);
    EXPECT_EQ(text, Glyphs(U"ÄÉÑAY{"));
    EXPECT_EQ(CompareTextNoCase(Glyphs(U"señor"), Glyphs(U"SEÑOR")), 0);
    EXPECT_LT(CompareTextNoCase("abc", "ABD"), 0);
    EXPECT_GT(CompareTextNoCase("ABC", "ab"), 0);
}

TEST(Text, TheCodePageRoundTripsThroughUtf8) {
    const std::string all = MakeCharRange('\1', '\xFF');
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
    EXPECT_EQ(FromUtf8("\uFEFF[MAIN]"), "[MAIN]");
    for (const char* bad : {"€", "\xC3", "\xA9", "\xC3x"})
        EXPECT_EQ(FromUtf8(bad), std::nullopt) << bad;
}

TEST(Text, AFileSavedAsUtf16IsReadAsItsText) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL bytes, at which a plain literal would end. A surrogate pair gives
    // two U+FFFD, one for each half, and an odd last byte gives one.
    const std::pair<std::string, std::string> cases[] = {
        {"\377\376a\0=\0\r\0\n\0"s, "a=\r\n"},
        {"\376\377\0a\0="s, "a="},
        {"\254 a\0b\0"s, "€ab"},  // no mark, and a first character beyond U+00FF
        {"\0a\0b\0c"s, "abc"},
        {"\357\273\277a=1"s, "a=1"},
        {"\377\376a\0b"s, "a\uFFFD"},
        {"\377\376=\330\0\336"s, "\uFFFD\uFFFD"},
        // Mostly Cyrillic, with one NUL in fourteen bytes
        {"\x1F\x04\x40\x04\x38\x04\x32\x04\x35\x04\x42\x04\n\0"s, "Привет\n"},
        {"\x04\x1F\x04\x40\x04\x38\x04\x32\x04\x35\x04\x42\0\n"s, "Привет\n"},
        // Chinese, known by its line ends alone
        {"\x2D\x4E\x87\x65\n\0\x2D\x4E\x0A\x4E\n\0"s, "中文\n中上\n"},
        {"\x4E\x2D\x65\x87\0\n\x4E\x2D\x4E\x0A\0\n"s, "中文\n中上\n"},
        {"a=1\n\0b=2\n"s, "a=1\n\0b=2\n"s},  // damaged, not UTF-16
        {"ab\n\0cd\n\0ef\nx\ny\nz\n"s, "ab\n\0cd\n\0ef\nx\ny\nz\n"s},
        {"ab=1\n\0cd=2\n"s, "ab=1\n\0cd=2\n"s},
        {"При\0вет\n"s, "При\0вет\n"s},
        {"a=1\n\0\0\0\0\0\0\0\0"s, "a=1\n\0\0\0\0\0\0\0\0"s},
    };
    for (const auto& [file, text] : cases)
        EXPECT_EQ(TextFileAsUtf8(file), text) << file;
}

TEST(Words, BlanksBelongToTheWordThatFollows) {
    EXPECT_EQ(FindWordNumber("ab  cd", 2), 1);
    EXPECT_EQ(FindWordNumber("ab  cd", 3), 2);
    EXPECT_EQ(FindWordNumber("ab  ", 4), 0);
    EXPECT_EQ(TakeWord("a b", 0), "");
    EXPECT_EQ(TakeWords(" a  b c ", 0, 2), "a  b");
    EXPECT_EQ(TakeWords(" a  b c ", 2, 9), "b c");
    EXPECT_EQ(DeleteWords("one two  three", 2, 1), "one three");
    EXPECT_EQ(DeleteWords("one two", 2, 5), "one ");
    EXPECT_EQ(RespaceWords("  a   c  ", 0), "ac");
}

TEST(Words, NameWordsEndAtPunctuationButNotAtApostrophes) {
    const ScopedValue flip(NameFlipCharacter, '^');
    EXPECT_EQ(CountNameWords("SMITH & JONES, INC."), 3);
    EXPECT_EQ(TakeNameWord("O'NEIL^ANN (MRS)", 3), "MRS)");
    EXPECT_EQ(FindNameWordStart("O'NEIL^ANN", 2), 8);
}

TEST(Words, SoundCodesAreThoseOfStoredKeys) {
    // These differ from common Soundex: the F of PFISTER is coded though P has the same code, and
    // the vowel in TYMCZAK does not part Z from K, so K adds nothing. The first character is kept
    // even when it is no letter.
    const std::pair<const char*, const char*> cases[] = {
        {"Robert", "R163"}, {"PFISTER", "P123"}, {"TYMCZAK", "T520"}, {"ASHCRAFT", "A261"},
        {"lee", "L000"},    {"1234", "1000"},    {" AB", " 100"},     {"", "0000"}};
    for (const auto& [name, code] : cases)
        EXPECT_EQ(SoundexCode(name), code) << name;
}

}  // namespace
}  // namespace lettrova
