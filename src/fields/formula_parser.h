// The one reader of formulas, which either computes a value or only checks the syntax.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lettrova {

struct FormulaError {
    int position;  // from 1, in the text as NormaliseFormula gives it
    std::string_view text;
};

inline constexpr std::string_view ResultTooLargeText = "Result Too Large";

struct FormulaResult {
    long double value = 0;
    std::optional<FormulaError> error = {};
    bool circular = false;  // it builds on its own last value
};

enum class FormulaUse {
    Evaluate,
    // Computes nothing, so it finds no fault of arithmetic. It also passes SIN, COS, ARCTAN and
    // EXP.
    Check,
};

// Gives a variable's value, or an error; nothing for a letter that names no variable.
using FormulaVariables = std::function<std::optional<FormulaResult>(char letter)>;

// Puts "0" before a leading "." and drops a leading "+".
std::string NormaliseFormula(std::string_view formula);

FormulaResult ReadFormula(std::string_view formula, FormulaUse use,
                          const FormulaVariables& variables);

}  // namespace lettrova
