/*
 * Asks the operator for the pieces of a selection set: a connector, the value or values of a
 * criterion, and sampling or an output limit. AskCriterion lets AskFirstValue choose the question
 * by operator, asks for a second value for FromThru, and builds the criterion only when it has
 * them. An empty optional from a helper means that the answer was given up, and AskCriterion
 * passes that on to its caller.
 */
#include "select/editor_prompts.h"

#include <algorithm>
#include <array>
#include <limits>

#include "console/numbers.h"
#include "console/text.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "texts/select.h"

namespace lettrova {

namespace {

struct ValuePrompts {
    std::string_view single, from, thru;
};

// Dates are asked for with the year first, the order in which they are stored and compared.
ValuePrompts PromptsFor(FieldType type) {
    if (type == FieldType::Date || type == FieldType::DateAdded || type == FieldType::DateChanged)
        return {"Enter Date (YR/MO/DA)", "Enter Start YR/MO/DA", "Enter Ending YR/MO/DA"};
    return {"Enter Comparison Value", "Enter Lower Value", "Enter Upper Value"};
}

// The field as it is typed into here.
FieldDescriptor ValueField(FieldDescriptor field, Operator op) {
    field.width = static_cast<Byte>(field.StoredWidth());
    field.colours = {Black, Magenta};
    if (field.type == FieldType::Calculated)
        field.fieldClass = FieldClass::Number;
    else if (field.type == FieldType::Lookup)
        field.fieldClass = FieldClass::Digits;

    // A piece of a value must not be aligned or formatted as a whole one is.
    if (op == Operator::Contains || op == Operator::Without) {
        // Only the typing is done as plain text. AskCriterion builds the criterion from the
        // original field, so the real type still decides how records are compared.
        field.type = FieldType::Text;
        field.fieldClass = FieldClass::Any;
    }
    return field;
}

std::optional<std::string> AskValue(FieldDescriptor field, std::string_view prompt) {
    // The longest prompt has 22 characters, so starting no further right than column 58 it ends at
    // column 79 at the latest.
    constexpr int LastPromptColumn = 58;
    const Point below = TextWindow.ToScreen({field.column + 1, field.row + 1});
    const Area place{std::min(below.column, LastPromptColumn), below.row, Length(prompt), 1};
    const ScopedVideoArea underPrompt(place);
    WriteVideoText({place.column, place.row}, {Yellow, Red}, prompt);

    // Applies to this edit only; the former setting returns when the function ends.
    const ScopedValue exitAtEnds(Editor.fieldExitAtEnds, false);
    if (EditField(field) == Key::F10)
        return std::nullopt;
    return field.text.str();
}

std::optional<std::string> AskLength(std::string_view comparison) {
    return PromptText({.prompt = Concat(comparison, " how many characters? "),
                       .width = 2,
                       .fieldClass = FieldClass::Digits,
                       .helpName = "OPERATORS"});
}

std::optional<std::string> AskTableName() {
    const std::optional<std::string> name = PromptText(
        {.prompt = "Enter Table file name: ", .width = 40, .helpName = "SELECTION TABLE"});
    // An empty name counts as giving up, since a table test needs a table.
    return name && !name->empty() ? name : std::nullopt;
}

std::optional<std::string> AskFirstValue(const FieldDescriptor& field, Operator op) {
    switch (op) {
        case Operator::FromThru:
            return AskValue(ValueField(field, op), PromptsFor(field.type).from);
        case Operator::SoundsLike: return AskValue(ValueField(field, op), {});
        case Operator::LongerThan: return AskLength("Longer than");
        case Operator::ShorterThan: return AskLength("Shorter than");
        case Operator::InTable:
        case Operator::NotInTable: return AskTableName();
        default: break;
    }
    if (TakesFieldValue(op))
        return AskValue(ValueField(field, op), PromptsFor(field.type).single);
    // Operators such as HasData or Hidden ask nothing. The caller still reads EditEndKey, which
    // would otherwise hold the key of some earlier edit. The empty string means "no value needed",
    // whereas nullopt would cancel the criterion.
    EditEndKey = Key::Enter;
    return std::string();
}

// From 1 to `most`; nothing for F10.
std::optional<int> AskCount(std::string_view question, int most) {
    while (const auto answer = PromptText({.prompt = question,
                                           .width = 5,
                                           .fieldClass = FieldClass::Digits,
                                           .helpName = "SAMPLING"})) {
        // Zero and anything above `most` beep and bring the question back. Five digits reach
        // 99999, so a limit is never too large, while a sampling of 40000 is refused because it
        // exceeds 32767.
        if (const int count = ParseNumber(*answer); count > 0 && count <= most)
            return count;
        ErrorBeep();
    }
    return std::nullopt;
}

}  // namespace

ConnectorAnswer ChooseConnector() {
    // The values are line numbers on the connector screen. Its first line falls to the default,
    // which gives neither a connector nor F10.
    enum { Or = 2, And };
    const ScopedKeyBar keyBar;
    switch (ChooseFromScreen(SystemScreen::Connectors)) {
        case Or: return {Connector::Or};
        case And: return {Connector::And};
        case NoChoice: return {std::nullopt, true};
        default: return {};
    }
}

std::optional<Criterion> AskCriterion(const FieldDescriptor& field, Operator op) {
    const std::optional<std::string> value = AskFirstValue(field, op);
    if (!value)
        return std::nullopt;
    if (op != Operator::FromThru)
        return NewCriterion(field, op, *value);
    // F10 at the upper value drops the lower one as well.
    const auto thru = AskValue(ValueField(field, op), PromptsFor(field.type).thru);
    return thru ? std::optional(NewCriterion(field, op, *value, *thru)) : std::nullopt;
}

void EditSampling(SelectionSet& set) {
    struct Question {
        Sampling::Kind kind;
        std::string_view text;
    };
    // The order must be that of the first three menu items, because choice - 1 is the index; the
    // fourth item is OutputLimit.
    constexpr std::array<Question, 3> Questions = {{
        {Sampling::Kind::EveryNth, "Include Every Nth Record :"},
        {Sampling::Kind::AllButNth, "Include All But Every Nth Record :"},
        {Sampling::Kind::Random, "Randomly Include 1 out of Every N Records :"},
    }};
    constexpr int OutputLimit = 4;

    const ScopedKeyBar keyBar;
    SetHelpContext("SAMPLING");
    const int choice = ChooseLetteredItem(
        "Sample Type",
        {"Nth Sampling", "All but Nth Sampling", "Random Sampling", "Maximum Output Limit"}, 22);
    if (choice == OutputLimit) {
        if (const auto limit =
                AskCount("Include Records up to a maximum of :", std::numeric_limits<int>::max()))
            set.limit = *limit;
    } else if (choice != NoChoice) {
        const Question& question = Questions.at(choice - 1);
        // The old sampling goes before the question is asked, so F10 there leaves the set without
        // any. F10 at the output limit keeps the old limit.
        set.sampling.reset();
        if (const auto n = AskCount(question.text, std::numeric_limits<std::int16_t>::max()))
            set.sampling = {question.kind, *n};
    }
}

}  // namespace lettrova
