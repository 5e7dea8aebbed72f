/*
 * Turns a form's template into pages of printed lines, putting the next value of a list wherever
 * the template has a marker. One Merger goes through the template from top to bottom and uses up
 * the values on the way, so their order must be that of the markers. On the bulk form a block of
 * lines can give way to the computation of a single part; failing that, each part with a total
 * above zero gets a worksheet page after the form.
 */
#include "postage/form_merge.h"

#include <algorithm>

#include "console/text.h"
#include "platform/codepage.h"
#include "postage/bulk_lines.h"

namespace lettrova::postage {

namespace {

struct TemplateStyle {
    char marker;
    std::size_t width;  // of a line that has markers
    // The two strings pair by position, so they must keep the same length and order: the fourth
    // box character of the first style, ├, is printed as the fourth plain one, |.
    std::u32string_view boxCharacters;
    std::string_view plainCharacters;
};
constexpr TemplateStyle PeriodicalsStyle{'@', 120, U"─┬┴├┤│┼└┘┌┐", "---|||+++++"};
constexpr TemplateStyle BulkStyle{'%', 80, U"─┬┼┴├┤│┘", "--+-|||-"};

constexpr std::string_view PageBreak = "*~";

// The lines of a bulk template, counted from 0, that give way to the computation, and the number of
// values that go with them.
constexpr std::size_t FirstPartLine = 24;
constexpr std::size_t PartLines = 6;
// Three remarks and the postage of four parts, as AddPostage lists them.
constexpr int PartValues = 7;

// So many lines are gained before a line of a page, which counts from 1.
struct Gain {
    std::size_t line;
    int count;
};
constexpr Gain OnLaterPeriodicalsPage{58, 2};
constexpr Gain OnBulkForm{55, 8};
constexpr Gain OnBulkFormWithComputation{55, 10};

class Merger {
public:
    Merger(const TemplateStyle& style, const Lines& values, BoxCharacters boxes)
        : style_(style), values_(values), boxes_(boxes) {}

    // Markers are sought in the template's line, so that none is ever found in a value.
    std::string Fill(const std::string& templateLine) {
        std::string line = templateLine;
        for (std::size_t at = 0; at < templateLine.size(); ++at) {
            if (templateLine[at] == style_.marker)
                Place(NextValue(), line, at);
        }
        if (boxes_ == BoxCharacters::Keep)
            return line;
        // This works on the filled line, so box characters that came in with a value are replaced
        // too.
        return TranslateChars(line, Glyphs(style_.boxCharacters), style_.plainCharacters);
    }

    std::string_view NextValue() {
        if (values_.empty())
            return {};
        const std::string_view value = values_.front();
        values_ = values_.subspan(1);
        return WithoutTrailingBlanks(value.substr(0, value.find(';')));
    }

private:
    void Place(std::string_view value, std::string& line, std::size_t at) const {
        // Padding to the full width lets a value run on past the end of the template's text; what
        // would pass column 80 or 120 is cut off.
        line.resize(style_.width, ' ');
        // An empty value still writes one blank, which wipes out the marker.
        if (at < line.size())
            (value.empty() ? " " : value).copy(&line[at], line.size() - at);
    }

    const TemplateStyle& style_;
    std::span<const std::string> values_;
    BoxCharacters boxes_;
};

void Append(Page& page, const Lines& lines) {
    for (const std::string& line : lines)
        page.push_back({line});
}

// The template's last line never gains.
void GainLines(Page& page, Gain gain) {
    if (page.size() >= gain.line)
        page[gain.line - 1].linesGained = gain.count;
}

std::optional<Part> PartOnForm(const BulkStatement& statement) {
    // The remarks belong to the lines that the computation replaces, so one that is filled in
    // keeps the computation off the form.
    for (FieldNumber remark :
         {BulkField::FirstRemark, BulkField::SecondRemark, BulkField::ThirdRemark}) {
        if (!WithoutOuterBlanks(statement.entries[remark]).empty())
            return std::nullopt;
    }
    return SinglePartCheck(statement);
}

}  // namespace

Printout MergePeriodicalsForm(const Lines& formTemplate, const Lines& values, BoxCharacters boxes) {
    Merger merger(PeriodicalsStyle, values, boxes);
    Printout pages(1);
    // Written as n + 1 because size() - 1 would wrap round to a huge number for an empty template.
    for (std::size_t n = 0; n + 1 < formTemplate.size(); ++n) {
        if (formTemplate[n] == PageBreak)
            pages.emplace_back();
        else
            pages.back().push_back({merger.Fill(formTemplate[n])});
    }
    for (Page& laterPage : std::span(pages).subspan(1))
        GainLines(laterPage, OnLaterPeriodicalsPage);
    if (!formTemplate.empty())
        pages.back().push_back({formTemplate.back()});
    return pages;
}

Printout MergeBulkForm(const Lines& formTemplate, const Lines& values, BoxCharacters boxes,
                       const BulkStatement& statement) {
    const std::optional<Part> onForm = PartOnForm(statement);
    Merger merger(BulkStyle, values, boxes);
    Page form;
    for (std::size_t n = 0; n + 1 < formTemplate.size(); ++n) {
        if (onForm && n == FirstPartLine) {
            Append(form, BuildComputationLines(statement, *onForm));
            // The values of the replaced lines must be used up as well, or every later marker
            // would get a value that is seven places too early.
            for (int dropped = 0; dropped < PartValues; ++dropped)
                merger.NextValue();
            n += PartLines - 1;
        } else {
            form.push_back({merger.Fill(formTemplate[n])});
        }
    }
    GainLines(form, onForm ? OnBulkFormWithComputation : OnBulkForm);
    if (!formTemplate.empty())
        form.push_back({formTemplate.back()});

    Printout pages{form};
    for (Part part : AllParts) {
        if (!onForm && statement[part].Total() > 0)
            Append(pages.emplace_back(), BulkWorksheet(statement, part));
    }
    return pages;
}

}  // namespace lettrova::postage
