/*
 * Turns a script's answer, or the operator's answers to two questions, into the first and last
 * record to sort. AskSortRange is the way in: with a batch running it asks nothing and goes by the
 * script alone. Otherwise the start is asked for first, because it sets the lower bound for the
 * end. F10 at either question gives the whole list, even after a start has been entered.
 */
#include "sort/sort_range.h"

#include <optional>
#include <string>

#include "batch/batch_settings.h"
#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "dialogue/message.h"
#include "entry/form.h"
#include "platform/codepage.h"
#include "texts/common.h"

namespace lettrova {

namespace {

constexpr int AnswerWidth = 7;
// Zero can stand for an empty answer because the ranges asked about begin at 1 or later, so a
// typed 0 is refused.
constexpr RecordNumber LeftEmpty = 0;

struct PositionQuestion {
    std::string_view helpContext;
    std::string_view name;
    std::string_view emptyMeans;
    SortRange allowed;
    std::string limitText;  // for the refusal
};

// Nothing for F10.
std::optional<RecordNumber> AskPosition(const PositionQuestion& question) {
    const auto [least, most] = question.allowed;
    const std::string prompt = Concat("Enter ", question.name, " Position (", least, '-', most,
                                      " Or Press ", Glyphs(U"◄─┘ "), question.emptyMeans, ')');
    while (true) {
        const std::optional<std::string> answer = PromptText({.prompt = prompt,
                                                              .width = AnswerWidth,
                                                              .fieldClass = FieldClass::Digits,
                                                              .helpName = question.helpContext});
        if (!answer)
            return std::nullopt;
        if (WithoutOuterBlanks(*answer).empty())
            return LeftEmpty;
        if (const RecordNumber position = ParseNumber(*answer);
            position >= least && position <= most)
            return position;
        ShowMessage(Message::RecordOutOfRange, question.limitText);
    }
}

}  // namespace

SortRange ScriptedSortRange(std::string_view answer, RecordNumber count) {
    const std::size_t dash = answer.find('-');
    // Without a dash, `dash` is npos and the whole answer is taken as the start.
    const RecordNumber start = ParseNumber(answer.substr(0, dash));
    if (start < 1 || start > count)
        return {1, count};
    const RecordNumber end = dash == answer.npos ? count : ParseNumber(answer.substr(dash + 1));
    // In a list of 100, "10-50" gives 10 to 50, while "10-5" and "10-500" both give 10 to 100.
    return {start, end < start || end > count ? count : end};
}

SortRange AskSortRange(RecordNumber count) {
    if (BatchRunning)
        return ScriptedSortRange(Batch.range, count);

    const SortRange whole{1, count};
    const std::optional<RecordNumber> start =
        AskPosition({"START NUMBER", "Start", "for Entire List", whole, LongToText(count)});
    if (!start || *start == LeftEmpty)
        return whole;
    // The end may equal the start, which gives a range of one record, but can't lie before it.
    const SortRange rest{*start, count};
    const std::optional<RecordNumber> end =
        AskPosition({"ENDING NUMBER", "End", "to Read To End", rest, FormatLongCommas(count, 8)});
    if (!end)
        return whole;
    return *end == LeftEmpty ? rest : SortRange{*start, *end};
}

}  // namespace lettrova
