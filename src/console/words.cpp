/*
 * Splits text into words with one scanner, instantiated for two separator rules, and computes
 * sound codes. The word functions each start a new scanner at the left, advance it to the wanted
 * word and turn its zero-based marks into text or positions that count from 1. The scanner holds
 * only a view, so the text must outlive it; results are returned as copies.
 */
#include "console/words.h"

#include <algorithm>

#include "console/text.h"

namespace lettrova {

namespace {

bool SeparatesBlankWords(char c) {
    return c == ' ';
}

// Walks the words of a text from the left.
template <bool (*Separates)(char)>
class WordScanner {
public:
    explicit WordScanner(std::string_view text) : text_(text) {}

    // Moves on by some words. False, standing at the end of the text, when they run out.
    bool Advance(int words = 1) {
        // Each turn starts where the last word ended. When words run out, both marks stand at the
        // end of the text, which DeleteWords relies on. With a count of 0 a new scanner returns
        // false, so word number 0 gives an empty text or position 0.
        for (; words > 0; --words) {
            begin_ = end_;
            while (begin_ < text_.size() && Separates(text_[begin_]))
                ++begin_;
            end_ = begin_;
            while (end_ < text_.size() && !Separates(text_[end_]))
                ++end_;
            if (begin_ == end_)
                break;
        }
        return begin_ != end_;
    }

    int CountRest() {
        int count = 0;
        while (Advance())
            ++count;
        return count;
    }

    std::size_t Begin() const { return begin_; }
    std::size_t End() const { return end_; }
    std::string_view Word() const { return text_.substr(begin_, end_ - begin_); }

    std::string WordAt(int number) { return Advance(number) ? std::string(Word()) : std::string(); }
    int StartOf(int number) { return Advance(number) ? static_cast<int>(begin_) + 1 : 0; }

private:
    std::string_view text_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

using BlankWords = WordScanner<SeparatesBlankWords>;
using NameWords = WordScanner<SeparatesNameWords>;

constexpr char NoSound = '0';

char SoundClass(char c) {
    //                                     ABCDEFGHIJKLMNOPQRSTUVWXYZ
    constexpr std::string_view Classes = "01230120022455012623010202";
    return IsLetter(c) ? Classes[UpperCaseAscii(c) - 'A'] : NoSound;
}

}  // namespace

int CountWords(std::string_view text) {
    return BlankWords(text).CountRest();
}

std::string TakeWord(std::string_view text, int number) {
    return BlankWords(text).WordAt(number);
}

int FindWordStart(std::string_view text, int number) {
    return BlankWords(text).StartOf(number);
}

std::string TakeWords(std::string_view text, int first, int count) {
    BlankWords words(text);
    // A first word below 1 is taken as 1.
    if (count <= 0 || !words.Advance(std::max(first, 1)))
        return {};
    const std::size_t begin = words.Begin();
    std::size_t end = words.End();
    // The end moves only when another word is found, so a count that is too large stops at the
    // last word, without its trailing blanks.
    while (--count > 0 && words.Advance())
        end = words.End();
    return std::string(text.substr(begin, end - begin));
}

std::string DeleteWords(std::string_view text, int first, int count) {
    BlankWords words(text);
    if (count <= 0 || !words.Advance(std::max(first, 1)))
        return std::string(text);
    const std::string_view kept = text.substr(0, words.Begin());
    // Moves to the first word after the deleted ones: deleting 2 words from word 2 of "A B C D"
    // joins "A " and "D". If none follows, nothing is appended.
    words.Advance(count);
    return Concat(kept, text.substr(words.Begin()));
}

int FindWordNumber(std::string_view text, int position) {
    BlankWords words(text);
    for (int number = 1; position > 0 && words.Advance(); ++number) {
        // End() is also the position, counted from 1, of the word's last character. In "AB  CD"
        // the ends are 2 and 6, so position 3 gives word 2. A position past the last word gives 0.
        if (static_cast<std::size_t>(position) <= words.End())
            return number;
    }
    return 0;
}

std::string RespaceWords(std::string_view text, int gap) {
    std::string result;
    for (BlankWords words(text); words.Advance();) {
        const int blanks = result.empty() ? 0 : std::max(gap, 0);
        // Only whole words are added; the first that would pass MaxTextLength ends the result.
        if (Length(result) + blanks + Length(words.Word()) > MaxTextLength)
            break;
        result.append(static_cast<std::size_t>(blanks), ' ').append(words.Word());
    }
    return result;
}

// The answer depends on the current NameFlipCharacter: SMITH^JOHN is one name word until '^' is
// set, then two.
bool SeparatesNameWords(char c) {
    return c == NameFlipCharacter || Contains(" ,&<(/[-\"%.", c);
}

int CountNameWords(std::string_view text) {
    return NameWords(text).CountRest();
}

std::string TakeNameWord(std::string_view text, int number) {
    return NameWords(text).WordAt(number);
}

int FindNameWordStart(std::string_view text, int number) {
    return NameWords(text).StartOf(number);
}

std::string SoundexCode(std::string_view text) {
    // Starting with all zeros pads short codes: LEE gives L000, and an empty text 0000.
    std::string code(SoundexLength, NoSound);
    if (text.empty())
        return code;

    std::size_t written = 0;
    code[written++] = UpperCaseChar(text.front());
    for (char c : text.substr(1)) {
        const char sound = SoundClass(c);
        // The comparison is with the last character written, not the last one read, so a skipped
        // vowel does not part equal sounds: SASS gives S200. A leading letter never equals a
        // digit, so the F of PFISTER is coded.
        if (sound == NoSound || sound == code[written - 1])
            continue;
        code[written++] = sound;
        if (written == code.size())
            break;
    }
    return code;
}

}  // namespace lettrova
