/*
 * Reads a formula by recursive descent and either checks its form or computes its value, in the
 * same pass over the text. Expression, Term, Power and Factor call one another from the loosest
 * operator to the tightest, and share the reading position and the result. The first error is kept
 * in that result and ends the loops at every level; a zero divisor alone may replace it. Variables
 * come from the caller's function, which also tells whether a letter is circular or in error.
 */
#include "fields/formula_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "console/text.h"

namespace lettrova {

namespace {

using Real = long double;

constexpr std::string_view IllegalFormula = "Illegal Formula";
constexpr std::string_view InvalidNumber = "Invalid Numeric Value";
constexpr std::string_view UnbalancedParentheses = "Unbalanced parentheses";
constexpr std::string_view InvalidVariable = "Invalid Variable";
constexpr std::string_view InvalidFunction = "Invalid Function";
constexpr std::string_view DivisionByZero = "Division By Zero";
constexpr std::string_view NotPositive = "Value Must Be Above Zero";

// What Current gives past the last character, so that scanning stops there without tests of its
// own.
constexpr char EndOfFormula = '\r';

// The arguments a function takes when computing. SQRT refuses 0 but takes -9 and gives 3, as it
// works on the absolute value.
enum class Domain { Any, NotZero, Positive };

struct Function {
    std::string_view name;
    Real (*compute)(Real) = nullptr;  // none: only the check knows the name
    Domain domain = Domain::Any;
};

// A fraction is cut off: 4.5 gives 2 * 3 * 4 = 24, and anything below 2 gives 1. Stopping at
// infinity keeps a huge argument from looping on; InRange then reports it.
Real Factorial(Real x) {
    Real product = 1;
    for (int n = 2; n <= x && std::isfinite(product); ++n)
        product *= n;
    return product;
}

// The first name that matches is taken, so SQRT must stand before SQR.
constexpr std::array Functions = {
    Function{"ABS", [](Real x) { return std::fabs(x); }},
    Function{"SQRT", [](Real x) { return std::sqrt(std::fabs(x)); }, Domain::NotZero},
    Function{"SQR", [](Real x) { return x * x; }},
    Function{"SIN"},
    Function{"COS"},
    Function{"ARCTAN"},
    Function{"LN", [](Real x) { return std::log(x); }, Domain::Positive},
    Function{"LOG", [](Real x) { return std::log10(x); }, Domain::Positive},
    Function{"EXP"},
    Function{"FACT", Factorial},
};

// The index of the first character that keeps the text from being digits[.digits][E[sign]digits].
std::optional<int> FindNumberFault(std::string_view text) {
    int at = 0;
    const auto skipOne = [&](std::string_view set) {
        const bool there = at < Length(text) && Contains(set, text[at]);
        at += there;
        return there;
    };
    const auto skipDigits = [&] {
        const int start = at;
        while (at < Length(text) && IsDigit(text[at]))
            ++at;
        return at > start;
    };

    // No digits are demanded here, since Number starts on one.
    skipDigits();
    if (skipOne("."))
        skipDigits();
    if (skipOne("E")) {
        skipOne("+-");
        // An exponent without digits fails at the place where one was due: "2E+" gives 3, just
        // past the end.
        if (!skipDigits())
            return at;
    }
    return at < Length(text) ? std::optional(at) : std::nullopt;
}

// Recursive descent. After an error every level gives 0 and reads as little as it can.
class Parser {
public:
    // Error positions count in the normalised text: ".5" is read as "0.5", and everything after
    // the added zero is one place further on.
    Parser(std::string_view formula, FormulaUse use, const FormulaVariables& variables)
        : text_(NormaliseFormula(formula)),
          computing_(use == FormulaUse::Evaluate),
          variables_(variables) {}

    FormulaResult Run() {
        // position_ starts at 0, before the text, so this finds the first character that is not
        // blank.
        Advance();
        const Real value = Expression();
        // Whatever no level could use is an error: "A)" fails at position 2. After an earlier
        // error this call changes nothing.
        if (position_ <= Length(text_))
            Fail(position_, IllegalFormula);
        result_.value = Failed() ? 0 : value;
        return result_;
    }

private:
    // Positions count from 1, as the error positions do.
    char Current() const {
        return position_ <= Length(text_) ? text_[position_ - 1] : EndOfFormula;
    }
    bool At(std::string_view set) const { return Contains(set, Current()); }
    bool Failed() const { return result_.error.has_value(); }

    void Advance() {
        // Ends at the end of the text too, because EndOfFormula is not a blank.
        do {
            ++position_;
        } while (Current() == ' ');
    }

    char Take() {
        const char taken = Current();
        Advance();
        return taken;
    }

    void SkipDigits() {
        while (IsDigit(Current()))
            Advance();
    }

    // The first error stands.
    Real Fail(int position, std::string_view text) {
        if (!Failed())
            result_.error = {position, text};
        return 0;
    }

    Real InRange(Real value, int position) {
        // A check does not judge sizes, since its operators do not yield true results: Divide, for
        // one, just hands back the dividend.
        return computing_ && !std::isfinite(value) ? Fail(position, ResultTooLargeText) : value;
    }

    Real Expression() {
        Real sum = Term();
        while (!Failed() && At("+-")) {
            // Noted before Take, so that a result out of range is reported at the operator.
            const int mark = position_;
            const bool add = Take() == '+';
            const Real term = Term();
            // Works from left to right: 9-4-2 is 5-2, which is 3.
            sum = InRange(add ? sum + term : sum - term, mark);
        }
        return sum;
    }

    Real Term() {
        Real product = Power();
        while (!Failed() && At("*/")) {
            const int mark = position_;
            const bool multiply = Take() == '*';
            // A second operator is refused at its own place. A minus is let through, so 2*-3 is
            // -6.
            if (At("*+/^"))
                return Fail(position_, IllegalFormula);
            product = InRange(multiply ? product * Power() : Divide(product), mark);
        }
        return product;
    }

    Real Divide(Real dividend) {
        const int mark = position_;
        const Real divisor = Power();
        // No divisor is judged in a check, as a variable's value then says nothing about later
        // records.
        if (!computing_)
            return dividend;
        if (divisor != 0)
            return dividend / divisor;
        result_.error = {mark, DivisionByZero};  // even over the error that made the divisor 0
        return 0;
    }

    Real Power() {
        const int mark = position_;
        // The sign belongs to the base: -2^2 raises -2, which computing refuses as not above zero.
        Real base = SignedFactor();
        while (!Failed() && At("^")) {
            Advance();
            const Real exponent = SignedFactor();
            // Folds from the left, so 2^3^2 is 8^2 = 64. A base of 0 or less is refused before
            // std::pow is called.
            if (computing_)
                base = base > 0 ? InRange(std::pow(base, exponent), mark) : Fail(mark, NotPositive);
        }
        return base;
    }

    Real SignedFactor() {
        if (!At("-"))
            return Factor();
        Advance();
        // Takes a single minus; in "--2" the second one reaches Factor and is illegal.
        return -Factor();
    }

    Real Factor() {
        Real value = 0;
        if (IsDigit(Current()))
            value = Number();
        else if (At("("))
            value = Parenthesised();
        else if (IsLetter(Current()))
            value = VariableOrFunction();
        else
            Fail(position_, IllegalFormula);
        // Drops the value of a variable that came with an error.
        return Failed() ? 0 : value;
    }

    // The blanks that Advance passes over count as part of the number, and spoil it.
    Real Number() {
        const int start = position_;
        SkipDigits();
        if (At(".")) {
            Advance();
            SkipDigits();
        }
        // The second Advance passes the exponent's sign or its first digit, unseen;
        // FindNumberFault judges it afterwards.
        if (At("E")) {
            Advance();
            Advance();
            SkipDigits();
        }

        // If the E came last, position_ has run past the end, and substr cuts the length down to
        // the text.
        const auto number = std::string_view(text_).substr(start - 1, position_ - start);
        if (const std::optional<int> fault = FindNumberFault(number))
            return Fail(start + *fault, InvalidNumber);
        Real value = 0;
        // Also refuses a well-formed number whose exponent is beyond the range of Real.
        if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc())
            return Fail(start, InvalidNumber);
        return value;
    }

    Real Parenthesised() {
        Advance();
        const Real value = Expression();
        // For "(A+B" the position is 5, one past the text, where the parenthesis was due.
        if (!At(")"))
            return Fail(position_, UnbalancedParentheses);
        Advance();
        return value;
    }

    Real VariableOrFunction() {
        const int mark = position_;
        const char letter = Take();
        // A letter is a variable if an operator, a parenthesis or the end follows, blanks aside.
        // Otherwise it is taken for the start of a function's name.
        const bool standsAlone = At("\r()*+-/^") || (!computing_ && At(">"));
        return standsAlone ? Variable(letter, mark) : FunctionCall(mark);
    }

    Real Variable(char letter, int mark) {
        const std::optional<FormulaResult> variable = variables_(letter);
        if (!variable)
            return Fail(mark, InvalidVariable);
        // Once set, the flag stays for the whole formula, so one circular variable is enough.
        result_.circular |= variable->circular;
        // Factor is reached only while no error stands, so this assignment overwrites none.
        result_.error = variable->error;
        return variable->value;
    }

    Real FunctionCall(int mark) {
        // Starts again at the first letter, which Take has already passed.
        const std::string rest = UpperCaseAscii(std::string_view(text_).substr(mark - 1));
        const auto function = std::ranges::find_if(Functions, [&](const Function& candidate) {
            return rest.starts_with(candidate.name) && (candidate.compute || !computing_);
        });
        if (function == Functions.end())
            return Fail(position_, InvalidFunction);

        // Put on the name's last letter, so that Advance lands on the argument: ABS at position 1
        // gives 3, then 4.
        position_ = mark + Length(function->name) - 1;
        Advance();
        // The argument is one factor: SQR 3+1 is 9+1 = 10, and a negative argument needs
        // parentheses.
        const Real argument = Factor();
        if (!computing_)
            return argument;
        // A failed argument arrives as 0 and may be caught here, but Fail keeps the error it
        // already has.
        if (function->domain == Domain::NotZero && argument == 0)
            return Fail(position_, IllegalFormula);
        if (function->domain == Domain::Positive && argument <= 0)
            return Fail(mark, NotPositive);
        return InRange(function->compute(argument), mark);
    }

    const std::string text_;
    const bool computing_;
    const FormulaVariables& variables_;
    int position_ = 0;
    FormulaResult result_;
};

}  // namespace

// Factor accepts neither a leading point nor a leading plus, so ".5+A" becomes "0.5+A" and "+A"
// becomes "A".
std::string NormaliseFormula(std::string_view formula) {
    if (formula.starts_with('.'))
        return Concat('0', formula);
    return std::string(formula.substr(formula.starts_with('+') ? 1 : 0));
}

FormulaResult ReadFormula(std::string_view formula, FormulaUse use,
                          const FormulaVariables& variables) {
    return Parser(formula, use, variables).Run();
}

}  // namespace lettrova
