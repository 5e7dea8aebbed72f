/*
 * Puts a selection set into words and shows them in a window or prints them. SummaryLines is the
 * common source for both: it places the limit and the sampling before the criteria and gets one
 * line per criterion from CriterionLine. The criteria know a field only by its offset in the
 * record, so a layout that has the status fields is needed to name it; SelectionLayout makes such
 * a copy.
 */
#include "select/set_summary.h"

#include <algorithm>
#include <array>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_layout.h"
#include "dialogue/key_bar.h"
#include "dialogue/window.h"
#include "print/listing.h"
#include "print/print_job.h"

namespace lettrova {

namespace {

constexpr int LabelWidth = 15;
constexpr std::string_view ColumnHeadings = "Field           Oper Comparison Value";

// From Operator::Equal on. A value follows those that end with a parenthesis.
constexpr std::array<std::string_view, 19> OperatorTexts = {"  =   (",
                                                            "  <   (",
                                                            "  >   (",
                                                            "  <>  (",
                                                            "  <=  (",
                                                            "  >=  (",
                                                            " From (",
                                                            "  contains (",
                                                            "  without (",
                                                            "  Contains data ",
                                                            "  Field is empty",
                                                            "  longer than (",
                                                            "  Shorter than (",
                                                            "  Sounds Like (",
                                                            "  In the Table set (",
                                                            "  Not In the Table set (",
                                                            "Include Hidden Records",
                                                            "Include All Valid USPS ZIP Codes",
                                                            "Include Non-USPS Records"};

// The name of a field is the text of the field before it in the layout, normally its prompt.
// Without such text it is numbered among the input fields, as in "[Field   3]", and an offset that
// fits no field gives a question mark of the same width.
std::string CriterionFieldLabel(const Criterion& criterion, const Screen& layout) {
    const std::optional<FieldNumber> field = FindLayoutFieldAtOffset(layout, criterion.offset);
    if (!field)
        return "[Field   ?]";
    if (const FieldDescriptor& prompt = layout.GetField(layout.Previous(*field));
        !prompt.text.empty())
        return prompt.text.str();
    const auto number = std::count_if(layout.fields.begin(), layout.fields.begin() + *field,
                                      [](const FieldDescriptor& other) { return other.IsInput(); });
    return Concat("[Field ", RightAligned(number, 3), ']');
}

std::string SamplingLine(Sampling sampling) {
    // The number is padded to five characters, which also makes the gap after the words: 5 gives
    // "Select every    5th item in set".
    const std::string n = RightAligned(sampling.n, 5);
    if (sampling.kind == Sampling::Kind::Random)
        return Concat("Random Sampling Factor( 1 in ", n, ')');
    return Concat(
        sampling.kind == Sampling::Kind::EveryNth ? "Select every" : "Select all except every", n,
        "th item in set");
}

}  // namespace

Screen SelectionLayout() {
    // Restores BaseWindow at the end of the scope, whatever the calls below do to it.
    const ScopedValue base(BaseWindow);
    AddStatusFields();
    // The copy must be taken between the two calls. ListLayout is shared, so the status fields are
    // there only for the moment of copying, and the loop below changes the copy alone.
    Screen layout = ListLayout;
    RemoveStatusFields();
    for (FieldDescriptor& field : layout.fields) {
        if (field.IsInput()) {
            field.text = "";
            field.repeat = field.marksHidden = field.skipped = false;
        }
    }
    return layout;
}

// A From/Thru criterion on the field City, from A to M, gives "City___________ From (A) Thru (M)":
// the label is filled to 15 characters, then come the operator text, the value and the second
// value. A criterion that concerns the whole record has no label. The index counts from 0.
std::string CriterionLine(const Criteria& criteria, int index, const Screen& layout) {
    const Criterion& criterion = criteria.at(index);
    std::string line;
    if (!ConcernsWholeRecord(criterion.op))
        line = PadRight(CriterionFieldLabel(criterion, layout), LabelWidth, '_');
    // The texts start at Operator::Equal, whose value is 1, hence the subtraction. A new operator
    // needs its text at the same position in the table; at() throws for a value outside it.
    line += OperatorTexts.at(static_cast<std::size_t>(criterion.op) - 1);
    // The open parenthesis at the end of the operator text is the signal that a value belongs
    // here, so changing that text also changes whether the value is shown.
    if (line.ends_with('('))
        line += criterion.value + ')';
    if (criterion.op == Operator::FromThru)
        line += Concat(" Thru (", criterion.thruValue, ')');
    if (criterion.multi)
        line += " Multi";
    // The connector joins a criterion to the one after it, so the last one shows none. Joined sets
    // in the directory work the other way round: there it stands before the set.
    if (index + 1 < std::ssize(criteria))
        line += criterion.connector == Connector::Or ? " or" : " and";
    return line;
}

std::vector<std::string> SummaryLines(const SelectionSet& set, const Screen& layout) {
    const std::string indent = BlankString(8);
    std::vector<std::string> lines;
    if (set.limit)
        lines.push_back(Concat(indent, "Output limited to ", *set.limit, " records"));
    if (set.sampling)
        lines.push_back(indent + SamplingLine(*set.sampling));
    for (int index = 0; index < std::ssize(set.criteria); ++index)
        lines.push_back(CriterionLine(set.criteria, index, layout));
    return lines;
}

void ShowCriteriaSummary(const SelectionSet& set, const Screen& layout) {
    // Tested before the window is opened, so an empty set does not make the screen flicker or wait
    // for a key.
    if (set.IsEmpty())
        return;
    const ScopedKeyBar keyBar;
    const ScopedWindow window({.title = "Selection Criteria Specification",
                               .x1 = 2,
                               .x2 = 79,
                               .y1 = 2,
                               .y2 = 22,
                               .frame = {Blue, LightGrey},
                               .text = {Blue, LightGrey}});
    int row = 0;
    for (const std::string& line : SummaryLines(set, layout)) {
        // The row is raised before the test, so the prompt appears only when there is another line
        // to show. A summary that just fills the window goes straight to the final prompt. After
        // clearing, the waiting line is written on row 1.
        if (++row > TextWindow.area.height) {
            ShowPrompt("Press Any Key To Display More");
            WaitForAnyKey();
            ClearTextWindow();
            row = 1;
        }
        // The text starts in column 2, which leaves one cell less than the width; longer lines are
        // cut there.
        WriteVideoText(TextWindow.ToScreen({2, row}), TextWindow.colours,
                       SliceText(line, 1, TextWindow.area.width - 1));
    }
    PromptForAnyKey();
}

void PrintCriteriaSummary(const SelectionSet& set, const Screen& layout) {
    if (set.IsEmpty())
        return;
    // The headings are made by a function because the rule below them must be as long as the width
    // it is given. Both functions refer to set and layout, which outlive the call.
    PrintListing(
        [&set](int width) {
            return std::vector<std::string>{"Selection Criteria Summary For " + set.name,
                                            std::string(ColumnHeadings),
                                            std::string(width, PrintJob.doubleRule)};
        },
        [&] {
            for (const std::string& line : SummaryLines(set, layout))
                PrintLine(line);
        });
}

}  // namespace lettrova
