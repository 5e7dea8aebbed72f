// One line of a script: its normal form and its KEY=value words.
#pragma once

#include <string>
#include <string_view>

#include "batch/script.h"

namespace lettrova {

// Upper-cases the line and, outside quotation marks, closes up "=" and "/" and blanks the commas.
std::string NormaliseScriptLine(std::string_view line);

// The value of the word in which `key` first occurs, or `fallback` when there is none. A value in
// quotation marks keeps its blanks; in the maintenance dialect <13> is the character of that code.
std::string ScriptValue(std::string_view line, std::string_view key, std::string_view fallback,
                        ScriptDialect dialect);

// A word of the line without its "=" and value.
std::string ScriptKeyword(std::string_view line, int wordNumber);

// The number of the word of `words` in which `text` first occurs, even as a part; 0 for none.
int WordHolding(std::string_view text, std::string_view words);

}  // namespace lettrova
