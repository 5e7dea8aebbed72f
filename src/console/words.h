// Words of a text. Word numbers and positions count from 1; 0 means none.
#pragma once

#include <string>
#include <string_view>

namespace lettrova {

// --- Blank words: only the blank separates them.

int CountWords(std::string_view text);
std::string TakeWord(std::string_view text, int number);
int FindWordStart(std::string_view text, int number);

// Inner spacing is kept.
std::string TakeWords(std::string_view text, int first, int count);

// The blanks that follow each word go with it.
std::string DeleteWords(std::string_view text, int first, int count);

// The word that holds a position; the blanks in front of a word belong to it.
int FindWordNumber(std::string_view text, int position);

// The words joined by exactly `gap` blanks.
std::string RespaceWords(std::string_view text, int gap);

// --- Name words: also separated by , & < ( / [ - " % . and the name-flip character.

// Stands between the last and the first name: SMITH^JOHN. Set from the list directory.
inline char NameFlipCharacter = '\0';

bool SeparatesNameWords(char c);
int CountNameWords(std::string_view text);
std::string TakeNameWord(std::string_view text, int number);
int FindNameWordStart(std::string_view text, int number);

inline constexpr int SoundexLength = 4;

// The four-character sound code. Vowels do not separate equal sounds, and the first letter does
// not suppress its own sound: PFISTER is P123. Stored index keys depend on both.
std::string SoundexCode(std::string_view text);

}  // namespace lettrova
