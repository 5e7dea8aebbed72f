/*
 * Checks formulas at three levels: evaluating and checking a single text, writing a value in a
 * field's format, and filling the calculated fields of a whole record. The tests share the global
 * ListLayout and RecordBuffer, which a SampleLayout resets when it is made, so it has to come
 * before any evaluation. Numeric and calculated fields get the letters A, B, C and so on in the
 * order they are added. Faults are compared as one string, position first.
 */
#include "fields/formulas.h"

#include <gtest/gtest.h>

#include "console/text.h"
#include "datastore/field_values.h"
#include "fields/calculated_fields.h"
#include "fields/sample_layout.h"

namespace lettrova::test {
namespace {

// Positions count from 1; an empty string means that there was no error.
std::string Fault(const FormulaResult& result) {
    return result.error ? Concat(result.error->position, ' ', result.error->text) : "";
}

// The own letter names the field the formula belongs to. It decides which variables are read from
// the record and which are computed, and whether the formula is circular.
FormulaResult Evaluate(std::string_view formula, char ownLetter = 'd') {
    return EvaluateFormula(formula, ownLetter, ListLayout, RecordBuffer);
}

std::string_view Stored(FieldNumber field) {
    return StoredFieldText(ListLayout.GetField(field));
}

// A is 6, B is 2, C is 1234.5, a is 27, and the last letter is d.
void MakeThirtyVariables() {
    SampleLayout layout;
    layout.Add(FieldType::Numeric, 4, "6");
    // A text field takes no letter, so the next numeric field is B.
    layout.Add(FieldType::Text, 4, "99");
    layout.Add(FieldType::Numeric, 4, "  2");
    layout.Add(FieldType::Numeric, 10, "$1,234.50");
    for (int variable = 4; variable <= 30; ++variable)
        layout.Add(FieldType::Numeric, 2, Concat(variable));
}

TEST(Formulas, GiveTheirValues) {
    MakeThirtyVariables();
    // Powers are taken from left to right: 2^3^2 is 8^2, or 64, not 2^9. SQRT drops the sign of
    // its argument, and FACT cuts 4.9 down to 4 and gives 1 for -3. A function may stand before
    // its variable without brackets, as in ABSA.
    const std::pair<const char*, double> cases[] = {
        {"2*A", 12},     {"A * 2", 12},     {".5*A", 3},     {"+A", 6},       {"A*-B", -12},
        {"A+B*3", 12},   {"(A+B)*3", 24},   {"A-B-1", 3},    {"A/B/3", 1},    {"2^3^2", 64},
        {"B^-1", 0.5},   {"C", 1234.5},     {"a", 27},       {"1.5E3", 1500}, {"1E-2", 0.01},
        {"sqrt(16)", 4}, {"SQRT(-16)", 4},  {"SQR(A)", 36},  {"ABSA", 6},     {"LOG(1000)", 3},
        {"LN(1)+2.", 2}, {"FACT(4.9)", 24}, {"FACT(-3)", 1},
    };
    for (const auto& [formula, value] : cases) {
        const FormulaResult result = Evaluate(formula);
        EXPECT_EQ(Fault(result), "") << formula;
        EXPECT_DOUBLE_EQ(static_cast<double>(result.value), value) << formula;
    }
}

TEST(Formulas, AreFaultedAlikeByTheEvaluatorAndTheChecker) {
    MakeThirtyVariables();
    // A blank may follow a variable but not a number, so "A * 2" has a value while "2 * A" is
    // faulted at the blank. A fault found at the end is placed one past the last character, as 5
    // for "(A+B". The letter e comes after d, the last variable of this layout.
    const std::pair<const char*, const char*> cases[] = {
        {"", "1 Illegal Formula"},
        {"A*+B", "3 Illegal Formula"},
        {"--A", "2 Illegal Formula"},
        {"1.2.3", "4 Illegal Formula"},
        {"A+B)", "4 Illegal Formula"},
        {"2 * A", "2 Invalid Numeric Value"},
        {"1E*2", "3 Invalid Numeric Value"},
        {"A+1E", "5 Invalid Numeric Value"},
        {"(A+B", "5 Unbalanced parentheses"},
        {"A2", "2 Invalid Function"},
        {"SIM(A)", "2 Invalid Function"},
        {"e+A", "1 Invalid Variable"},
        {"SQRT(e", "6 Invalid Variable"},
        {".5*e", "5 Invalid Variable"},
    };
    for (const auto& [formula, fault] : cases) {
        EXPECT_EQ(Fault(Evaluate(formula)), fault) << formula;
        EXPECT_EQ(Fault(CheckFormula(formula, 'd', 'd')), fault) << formula;
    }
}

TEST(Formulas, KeepTheDifferencesBetweenTheEvaluatorAndTheChecker) {
    MakeThirtyVariables();
    // The checker does not compute, so faults that depend on values, such as a zero divisor, show
    // up in the evaluator alone. The minus in -A^2 binds closer than the power: the base is -6,
    // which is refused. 1E4000 fits an 80-bit long double, but the product 1E8000 does not.
    const struct {
        const char *formula, *evaluated, *checked;
    } cases[] = {
        {"A/0", "3 Division By Zero", ""},
        {"A/(B+e)", "3 Division By Zero", "6 Invalid Variable"},
        {"SQRT(0)", "8 Illegal Formula", ""},
        {"SIN(A)", "2 Invalid Function", ""},
        {"COS(EXP(ARCTAN(A)))", "2 Invalid Function", ""},
        {"A>B", "2 Invalid Function", "2 Illegal Formula"},
        {"1+LN(0)", "3 Value Must Be Above Zero", ""},
        {"-A^2", "1 Value Must Be Above Zero", ""},
        {"FACT(1755)", "1 Result Too Large", ""},
        {"1E4000*1E4000", "7 Result Too Large", ""},
    };
    for (const auto& [formula, evaluated, checked] : cases) {
        EXPECT_EQ(Fault(Evaluate(formula)), evaluated) << formula;
        EXPECT_EQ(Fault(CheckFormula(formula, 'd', 'd')), checked) << formula;
    }
}

TEST(Formulas, ComputeLaterFieldsOnTheSpotAndNoticeCircles) {
    SampleLayout layout;
    // The stored values differ from what the formulas would give, so each result tells which of
    // the two was read.
    layout.AddFormula("1", "10");
    layout.AddFormula("", "20");
    layout.AddFormula("A+1", "30");
    layout.AddFormula("B*2", "40");

    // Seen from B, the earlier A is read from the record as 10, while the later C is computed as
    // A+1, or 11.
    EXPECT_EQ(Evaluate("A+C", 'B').value, 10 + 11);
    EXPECT_FALSE(Evaluate("A+C", 'B').circular);
    EXPECT_EQ(Evaluate("B+1", 'B').value, 21);
    EXPECT_TRUE(Evaluate("B+1", 'B').circular);
    // D is computed as B*2 and so leads back to B: a circle is noticed through another field too.
    EXPECT_TRUE(Evaluate("D", 'B').circular);
    EXPECT_TRUE(CheckFormula("A*2+B", 'B', 'B').circular);
}

// Each field is twice the next and the last is 1. Computing both operands afresh at every link
// would double the work each time, to some 2^51 evaluations for the first field, so a result has
// to be used again once it is known.
TEST(Formulas, TakeNoExponentialTimeOverALongChain) {
    SampleLayout layout;
    for (int next = 1; next < MaxVariables; ++next)
        layout.AddFormula(Concat(VariableLetter(next), '+', VariableLetter(next)));
    layout.AddFormula("1");
    EXPECT_EQ(Evaluate("B+B", 'A').value, 1LL << 51);
}

TEST(Formulas, AreWrittenInTheirFormat) {
    using enum FormulaFormat;
    // No text means that the value does not fit. Money keeps the first column for the sign, so
    // $12,345.00 is refused although it is just 10 long. The comma is given up when room is short,
    // as in 1234.5 at width 6. Whole rounds 1234.5 up, while None cuts digits off, and a point
    // with no digit after it becomes a blank.
    const struct {
        FormulaFormat format;
        int width;
        long double value;
        std::optional<std::string> text;
    } cases[] = {
        {Whole, 6, 1234.5L, "  1235"},
        {Whole, 3, 1234, {}},
        {ZeroFilled, 6, 42, "000042"},
        {ZeroFilled, 6, -42, "-00042"},
        {ZeroFilled, 3, -420, {}},
        {Money, 10, 1234.5L, " $1,234.50"},
        {Money, 10, -5, "-    $5.00"},
        {Money, 10, 12345, {}},
        {NoDecimals, 9, 1234567, "1,234,567"},
        {OneDecimal, 6, 12.34L, "  12.3"},
        {OneDecimal, 6, 1234.5L, "1234.5"},
        {TwoDecimals, 9, -1234.5L, "-1,234.50"},
        {ThreeDecimals, 6, 0.5L, " 0.500"},
        {ThreeDecimals, 3, 0.5L, {}},
        {None, 6, 2.0L / 3, "0.6666"},
        {None, 4, 123.9L, "123 "},
        {None, 16, 1234.56L, "1234.56000000000"},
        {None, 3, 1234, {}},
    };
    for (const auto& [format, width, value, text] : cases)
        EXPECT_EQ(FormatFormulaValue(value, format, width), text) << value << " in " << width;
}

TEST(CalculatedFields, AreFilledInOrderAndCircularOnesOnlyOnRequest) {
    SampleLayout layout;
    layout.Add(FieldType::Numeric, 4, "6");
    const FieldNumber twice = layout.AddFormula("A*2");
    const FieldNumber zero = layout.AddFormula("B-12", "old");
    const FieldNumber faulty = layout.AddFormula("A/C");
    const FieldNumber tooLong = layout.AddFormula("A*1E6");
    // This field has the letter F and adds A to itself, so each evaluation raises it by 6. It must
    // keep its 100 when circular fields are skipped.
    const FieldNumber total = layout.AddFormula("F+A", "   100");
    ListLayout.GetField(total).circular = true;
    const ScopedValue settled(CircularQuestionSettled, true);

    EXPECT_TRUE(EvaluateRecordFormulas(CircularFormulas::Skip));
    EXPECT_EQ(Stored(twice), "    12");
    // A result of zero is stored as null bytes, here over the old text. The count is given because
    // a literal would end at its first null.
    EXPECT_EQ(Stored(zero), std::string(6, '\0'));
    EXPECT_EQ(Stored(faulty), "******");
    // 6 times 1E6 has seven digits and the field six places; a result that does not fit is starred
    // like a faulty one.
    EXPECT_EQ(Stored(tooLong), "******");
    EXPECT_EQ(Stored(total), "   100");

    EvaluateRecordFormulas(CircularFormulas::Include);
    EXPECT_EQ(Stored(total), "   106");
}

TEST(CalculatedFields, ANegativeZeroFilledResultReadsBackNegative) {
    SampleLayout layout;
    layout.Add(FieldType::Numeric, 4, "-21");
    const FieldNumber padded = layout.AddFormula("A*2");
    ListLayout.GetField(padded).tableOrFormat = static_cast<Byte>(FormulaFormat::ZeroFilled);
    const FieldNumber twice = layout.AddFormula("B*2");

    EXPECT_TRUE(EvaluateRecordFormulas(CircularFormulas::Skip));
    EXPECT_EQ(Stored(padded), "-00042");
    // B is read back from the text -00042; the sign before the zeros must count for this to be
    // -84.
    EXPECT_EQ(Stored(twice), "   -84");
}

}  // namespace
}  // namespace lettrova::test
