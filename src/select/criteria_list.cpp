/*
 * Lets the operator go through a set's criteria, delete them or change how they are joined. Each
 * pass of the loop in EditCriteriaList redraws the rows, waits for one key and changes the
 * caller's set directly, so leaving with F2 or F10 takes nothing back. The ScrollingList knows
 * only a count and positions, not the criteria, so its count has to follow every deletion.
 */
#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/scrolling_list.h"
#include "dialogue/window.h"
#include "select/editor_prompts.h"
#include "select/set_summary.h"
#include "texts/select.h"

namespace lettrova {

namespace {

constexpr int LineWidth = 63;
// The lines fill columns 2 to 64 (63 characters from column 2), so the notes on limit and sampling
// start just after them.
constexpr int NotesColumn = 65;
constexpr WindowDefinition ListWindow{.title = "Selection Criteria Editing",
                                      .x1 = 2,
                                      .x2 = 79,
                                      .y1 = 2,
                                      .y2 = 23,
                                      .frame = {Yellow, Blue},
                                      .text = {Yellow, Blue}};
constexpr int Rows = ListWindow.y2 - ListWindow.y1 + 1;

// The end of a line tells how it is joined to the next.
std::string Shortened(const std::string& line) {
    // 56 characters, three dots and the last three of the line make 62, which fits into LineWidth.
    constexpr int Start = 56;
    constexpr int End = 3;
    return Length(line) > LineWidth ? line.substr(0, Start) + "..." + PadLeft(line, End) : line;
}

std::string SamplingNote(Sampling sampling) {
    const char* verb = sampling.kind == Sampling::Kind::Random      ? "Random "
                       : sampling.kind == Sampling::Kind::AllButNth ? "Except "
                                                                    : "Select ";
    return Concat(verb, RightAligned(sampling.n, 5), sampling.n == 2 ? "nd" : "th");
}

void DrawCriteria(const SelectionSet& set, const Screen& layout, const ScrollingList& list) {
    const Attribute colours = CurrentWindow().textColours;
    for (int line = 0; line < Rows; ++line) {
        const int index = list.Top() + line;
        const bool used = index < list.Count();
        // Rows past the last criterion are written as blanks, which wipes the line that a deletion
        // has left behind.
        WriteVideoText(
            {ListWindow.x1, ListWindow.y1 + line},
            used && index == list.Current() ? Attribute{Black, LightGrey} : colours,
            PadRight(used ? Shortened(CriterionLine(set.criteria, index, layout)) : "", LineWidth));
    }
    if (set.limit)
        WriteVideoText({NotesColumn, ListWindow.y1}, colours, Concat("Limit: ", *set.limit));
    if (set.sampling)
        WriteVideoText({NotesColumn, ListWindow.y1 + 1}, colours, SamplingNote(*set.sampling));
}

// The last criterion has nothing after it to be joined to, so it only gets a beep, as does an
// empty list. An answer without a connector keeps the old one.
void ChangeConnector(Criteria& criteria, int index) {
    if (index + 1 >= std::ssize(criteria))
        return ErrorBeep();
    criteria[index].connector = ChooseConnector().connector.value_or(criteria[index].connector);
}

}  // namespace

void EditCriteriaList(SelectionSet& set, const Screen& layout) {
    const ScopedKeyBar keyBar;
    const ScopedWindow window(ListWindow);
    ScrollingList list(static_cast<int>(set.criteria.size()), Rows);
    SwitchKeyBar(Menu::CriteriaList);
    while (true) {
        DrawCriteria(set, layout, list);
        switch (const Key key = WaitForKey()) {
            case Key::F1: ShowHelp(); break;
            case Key::F2:
            case Key::F10: return;
            case Key::F3: ChangeConnector(set.criteria, list.Current()); break;
            case Key::Del:
                if (!set.criteria.empty())
                    set.DeleteCriterion(list.Current());
                if (set.criteria.empty())
                    return;
                // Reached only after a deletion that left some criteria. Without it DrawCriteria
                // would ask for a line beyond the end.
                list.SetCount(list.Count() - 1);
                break;
            default: list.Move(key);
        }
    }
}

}  // namespace lettrova
