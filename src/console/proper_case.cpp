/*
 * Sets names and addresses in mixed case, and shortens them by dropping vowels. ProperCase puts
 * the whole text in lower case and has Capitalise rewrite it word by word in place, with CapsTable
 * deciding which words go wholly into capitals. The table is shared by all calls and stays loaded
 * until FreeCapsTable. Abbreviate does not use it: it thins one word at a time until the text
 * fits.
 */
#include "console/proper_case.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "console/site_config.h"
#include "console/text.h"
#include "console/text_file.h"
#include "console/video.h"
#include "console/words.h"

namespace lettrova {

namespace {

constexpr std::size_t CapsTableSize = 1025;
constexpr std::string_view Vowels = "AEIOUaeiou";

// The words that are written in capitals, in lower case.
std::optional<std::unordered_set<std::string>> CapsTable;

// 5a and 12b are unit numbers; 1st, 2d and 10am are not.
bool IsNumberWithLetter(std::string_view word) {
    // The word must not be empty. 1st and 10am already fail at the letter before the last; the
    // test of the last letter is for words such as 2d. Digits alone pass, which does no harm, as
    // capitals do not change them.
    return std::all_of(word.begin(), word.end() - 1, IsDigit) && !Contains("tdh", word.back());
}

void Capitalise(std::span<char> word) {
    const std::string lower(word.begin(), word.end());
    const bool numbered = std::ranges::any_of(lower, IsDigit);

    if (CapsTable->contains(lower) || (numbered && IsNumberWithLetter(lower)))
        std::ranges::copy(UpperCaseAscii(lower), word.begin());
    else
        word[0] = UpperCaseChar(word[0]);

    // Gives McDonald and O'Brien. The size test comes first because word[2] must exist.
    if (!numbered && word.size() > 2 && (lower.starts_with("mc") || lower[1] == '\''))
        word[2] = UpperCaseChar(word[2]);
}

// The longest word that has a vowel after its first letter; 0 when there is none.
int WordToShorten(std::string_view text) {
    int chosen = 0;
    std::size_t longest = 0;
    for (int number = 1, count = CountWords(text); number <= count; ++number) {
        const std::string word = TakeWord(text, number);
        // Only a longer word replaces the choice, so the first of equally long words is taken.
        if (word.size() > longest && word.find_first_of(Vowels, 1) != std::string::npos) {
            chosen = number;
            longest = word.size();
        }
    }
    return chosen;
}

std::string WithoutVowels(std::string word, int most) {
    // After an erase the next character stands at the same index, so the search goes on from
    // there. At most 1, STREET becomes STRET.
    for (std::size_t vowel = word.find_first_of(Vowels, 1); most > 0 && vowel != std::string::npos;
         vowel = word.find_first_of(Vowels, vowel), --most)
        word.erase(vowel, 1);
    return word;
}

}  // namespace

void LoadCapsTable() {
    TextReader reader(DataFilePath("qzcaps.tbl"));
    if (Failed(reader.Error()))
        ErrorBeep();

    std::string text;
    for (std::string line; text.size() < CapsTableSize && reader.ReadLine(line);)
        text += Concat(' ', line, ' ');
    // A word that crosses the end of the table is not in it.
    text.resize(text.rfind(' ', CapsTableSize - 1) + 1);

    // The table exists even when the file could not be read. It is then empty, and ProperCase does
    // not try to load it again for every text.
    CapsTable.emplace();
    for (int number = CountWords(text); number > 0; --number)
        CapsTable->insert(TakeWord(text, number));
}

void FreeCapsTable() {
    CapsTable.reset();
}

void ProperCase(std::string& text, bool allCaps) {
    if (allCaps) {
        text = UpperCaseAscii(text);
        return;
    }
    if (!CapsTable)
        LoadCapsTable();

    text = LowerCaseAscii(text);
    for (auto word = text.begin(); word != text.end();) {
        word = std::find_if_not(word, text.end(), SeparatesNameWords);
        const auto end = std::find_if(word, text.end(), SeparatesNameWords);
        if (word != end)
            Capitalise({word, end});
        word = end;
    }
}

void Abbreviate(std::string& text, int width) {
    while (Length(text) > width) {
        const int number = WordToShorten(text);
        if (number == 0)
            return;
        // No more vowels go than there are characters too many: "MAIN STREET" at width 9 is 2
        // over, so STREET loses both and becomes STRT.
        const std::string word = WithoutVowels(TakeWord(text, number), Length(text) - width);
        text = InsertText(word + ' ', DeleteWords(text, number, 1), FindWordStart(text, number));
        TrimTrailingBlanks(text);
    }
}

}  // namespace lettrova
