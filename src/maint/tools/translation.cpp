/*
 * Replaces words and phrases in a text by a table that is built line by line. AddLine stores the
 * phrases in capitals, and TranslateText compares in capitals too, so a phrase is found in either
 * case. The text is worked through from left to right, a word at a time.
 */
#include "maint/tools/translation.h"

#include "console/text.h"
#include "console/words.h"

namespace lettrova::maint {

namespace {

constexpr int LongestLine = 80;
constexpr int LongestPhrase = 30;

}  // namespace

void TranslationTable::AddLine(std::string_view line) {
    line = line.substr(0, LongestLine);
    const std::string first = TakeWord(line, 1);
    if (first.empty() || first == ";")
        return;
    const std::string sought = TranslateChars(UpperCaseAscii(first), "~", " ");
    replacements_[SliceText(sought, 1, LongestPhrase)] =
        SliceText(TakeWords(line, 2, CountWords(line)), 1, LongestPhrase);
}

std::string TranslationTable::TranslateText(std::string text) const {
    // The words are counted anew each round, since a replacement can change their number.
    for (int word = 1; word <= CountWords(text);) {
        const Entries::value_type* entry = Match(text, word);
        if (entry == nullptr) {
            ++word;
            continue;
        }
        const auto& [sought, replacement] = *entry;
        const std::string before = word > 1 ? TakeWords(text, 1, word - 1) + ' ' : "";
        const std::string after = TakeWords(text, word + CountWords(sought), CountWords(text));
        text = SliceText(Concat(before, replacement, ' ', after), 1, LongestLine);
        // With "P O BOX" replaced by "PO BOX", "P O BOX 12" becomes "PO BOX 12" and word goes from
        // 1 to 3, which is "12".
        word += CountWords(replacement);
    }
    return text;
}

// Of the phrases that stand at a word, the first in sorted order, which is the shortest.
const TranslationTable::Entries::value_type* TranslationTable::Match(std::string_view text,
                                                                     int word) const {
    const std::string first = UpperCaseAscii(TakeWord(text, word));
    // Phrases with the same first word lie together in the map, so the walk starts at that word
    // and ends at the first phrase that begins with another.
    for (auto entry = replacements_.lower_bound(first);
         entry != replacements_.end() && TakeWord(entry->first, 1) == first; ++entry) {
        if (UpperCaseAscii(TakeWords(text, word, CountWords(entry->first))) == entry->first)
            return &*entry;
    }
    return nullptr;
}

}  // namespace lettrova::maint
