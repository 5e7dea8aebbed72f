// The standard spellings of address words. Each takes an upper-case word and gives its standard
// form, or nothing when it is not a word of that kind.
#pragma once

#include <string_view>

namespace lettrova {

std::string_view StandardSuffix(std::string_view word);     // AVENUE gives AVE
std::string_view StandardDirection(std::string_view word);  // NORTHWEST gives NW
std::string_view StandardUnit(std::string_view word);       // SUITE gives STE

bool IsStateCode(std::string_view word);

}  // namespace lettrova
