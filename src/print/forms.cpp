/*
 * Turns the active form of the current list into printed pages and keeps its counter.
 * PrintUserForm loads and checks the form and hands it to a FormRun, which opens the print job,
 * makes a value for each field, lays the values out on Rows and routes the finished rows. The
 * counter lives in the form's header on file: TakeCounter writes it back whenever it hands out a
 * number, and FormSequence and SetFormSequence work on that same stored header.
 */
#include "print/forms.h"

#include <bit>
#include <utility>

#include "console/dates.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "entry/record_screen.h"
#include "print/barcode.h"
#include "print/composition.h"
#include "print/destination.h"
#include "print/ink_jet.h"
#include "print/output_items.h"
#include "print/print_job.h"
#include "print/printers.h"
#include "print/repeats.h"
#include "texts/common.h"
#include "texts/print.h"

namespace lettrova {

namespace {

// Goes with the wrap in TakeCounter: 999999999 is the highest number that fits.
constexpr int CounterWidth = 9;

// A number is as wide as its item's text, and never loses a digit unseen.
std::string NumberValue(const FieldDescriptor& item) {
    std::string value = SliceText(GetRecordFieldText(item), 1, item.width - CutOf(item));
    const int room = Length(item.text);
    // Leading blanks do not count as overflow. With room for 5, "  1234" still fits, but "123456"
    // becomes "#####" rather than a shortened and wrong amount.
    if (Length(WithoutLeadingBlanks(value)) > room)
        return PadRight({}, room, '#');
    return Length(value) > room ? PadLeft(value, room) : value;
}

class FormRun {
public:
    // The initializers build on one another, so the members must stay declared in this order:
    // header_ is read from form_, and name_, tagged_ and counter_ from header_. The name is put in
    // capitals first, so its marks are found in either case.
    explicit FormRun(Screen form)
        : form_(std::move(form)),
          header_(std::bit_cast<FormHeader>(form_.window)),
          name_(UpperCaseAscii(header_.name)),
          tagged_(header_.slot == DiskSlot && (Contains(name_, "[VP]") || Contains(name_, ".VP"))),
          counter_(ParseWholeNumber(header_.counter)) {}

    void Print(std::int32_t copies) {
        // Must live until EndItemJob has run, so that the whole job sees the same setting.
        const ScopedValue tagged(DestinationFile.taggedText, tagged_);
        LocateSpecialFields(form_);
        StartJob();
        // A cancelled run still counts every copy; the router drops what is left of it.
        for (; copies > 0; --copies)
            PrintPage(Compose());
        EndItemJob();
    }

private:
    void StartJob() const {
        // The name is the default of the next prompt on whatever slot; the disk file takes it
        // without a question.
        if (name_.find(':') == 1) {
            // A colon in second place means the form is named after a file on a drive: "C:OUT.VP
            // [FF]" gives "C:OUT.VP". Without a blank or bracket the whole name is taken.
            DestinationFile.name = name_.substr(0, name_.find_first_of(" ["));
            // The flag is only ever raised here; one that is already set stays set, whatever the
            // slot.
            DestinationFile.nameIsGiven |= header_.slot == DiskSlot && !IsDestinationOpen();
        }
        // The page length is made up of both margins and the lines between them, for example 3 +
        // 60 + 3 = 66. EndPage fills up to this length where nothing ejects the page.
        OpenPrintJobWithSettings(
            header_.slot,
            {.length = header_.topMargin + header_.lines + header_.bottomMargin,
             .width = header_.width,
             .topMargin = header_.topMargin,
             .bottomMargin = header_.bottomMargin},
            PageNumbers::Off);
        // Also drops lines that an earlier job left in an unfinished label.
        SetInkJetLines(header_.lines);
        if (header_.slot < DiskSlot)
            SendSpacingAndPitch(header_.spacing, header_.pitch);
    }

    // Hands out the current number and stores the next one before the page is routed. A form with
    // two counter items therefore uses up two numbers on a page. After 999999999 the count goes on
    // from 0.
    std::string TakeCounter() {
        const std::int32_t number = counter_;
        counter_ = (counter_ + 1) % 1'000'000'000;
        header_.counter = PadRight(LongToText(counter_), CounterWidth);
        RewriteHeader(FormFiles, CurrentList.activeForm, std::bit_cast<WindowRecord>(header_));

        // The blank at 6 goes in first, as one at 3 would move the later digits: 12345 becomes
        // "000012345", then "000012 345", then "000 012 345".
        if (Directory.groupFormCounter)
            return ZeroFilled(number, CounterWidth).insert(6, " ").insert(3, " ");
        return FormatCounter(number, CounterWidth);
    }

    std::string SystemItemValue(const FieldDescriptor& item) {
        const ItemCode code = CodeOf(item);
        // An item code is itself the character that stands for it in a row. KeepLine and
        // DropEmptyLine travel in the composed row in this way until PrintPage passes it to
        // FinishFormRow.
        std::string itself{static_cast<char>(code)};
        switch (code) {
            case ItemCode::VerticalTab: return tagged_ ? "\v" : "";
            case ItemCode::SoftBreak: return tagged_ ? itself : "";
            case ItemCode::KeepLine:
            case ItemCode::DropEmptyLine: return itself;
            case ItemCode::Tab: return tagged_ ? "\t" : " ";
            // This case changes the stored counter, so an item's value must be fetched once for a
            // page and no more.
            case ItemCode::Counter: return TakeCounter();
            case ItemCode::Date: return TodayText();
            case ItemCode::OwnText: return item.text.str();
            case ItemCode::Description: return CurrentList.description.str();
            case ItemCode::LongDate: return FormatLongDate(Now());
            case ItemCode::Time: return CurrentTimeText();
            default: return CommonItemValue(code);
        }
    }

    Rows Compose() {
        std::vector<std::string> values;
        // Each field adds exactly one value, even an empty one, because ComposeForm matches fields
        // and values by position.
        for (const FieldDescriptor& item : form_.fields) {
            if (item.kind == FieldKind::Prompt)
                values.push_back(item.text.str());
            else if (!item.IsInput())
                values.push_back(SystemItemValue(item));
            else if (IsAmountType(item.type))
                values.push_back(NumberValue(item));
            else
                values.push_back(DataItemValue(item, CutOf(item)));
        }
        Rows page(header_.lines, header_.leftMargin + header_.width);
        ComposeForm(page, form_.fields, values, {header_.leftMargin, header_.width, tagged_});
        return page;
    }

    // An ink-jet system counts no lines while it collects them, hence the fixed number of turns.
    static void FeedToLine(int line) {
        for (int lines = line - PrintJob.line; lines > 0; --lines)
            RouteOutputLine({});
    }

    void PrintPage(const Rows& page) const {
        for (int i = 0; i < header_.topMargin; ++i)
            RouteOutputLine({});
        // Counts two characters for each line on top of the form's width: 60 lines of 80 take 60 *
        // 82 = 4920.
        if (DiskOutputActive)
            ReserveDestinationSpace(header_.lines * (header_.width + 2));

        for (int j = 1; j <= header_.lines; ++j) {
            std::string text = page.Lines()[j - 1];
            // Bars go to the port past the router, which a page end has opened again after a
            // cancel.
            if (!CancelRequested && RenderBarcodeLine(text)) {
                // Drawn bars also take up the row below, which is then skipped: bars in row 5 make
                // row 7 the next one. In row 1 this happens only at 8 lines per inch.
                j += PrintJob.linesPerInch == 8 || j > 1 ? 1 : 0;
                continue;
            }
            const FormRow row = FinishFormRow(std::move(text), DiskOutputActive, tagged_);
            if (row.keepsLine)
                FeedToLine(header_.topMargin + j);
            if (!row.dropped)
                RouteOutputLine(row.text, row.withLineEnd);
        }
        EndPage();
    }

    // The first way that applies ends the page: a form feed, then the printer's own eject, then
    // empty lines to the end of the page. Tagged text gets none of the last, since its pages are
    // not made of counted lines.
    void EndPage() const {
        if (Contains(name_, "[FF]") || CurrentPrinter.formFeed)
            RouteFormFeed();
        else if (header_.slot < DiskSlot)
            EjectPage();
        else if (!tagged_)
            FeedToLine(PrintJob.page.length + 1);
        // FeedToLine reckons from this on the next page.
        PrintJob.line = 1;
    }

    Screen form_;
    FormHeader header_;
    std::string name_;
    bool tagged_;
    std::int32_t counter_;
};

// Reads the file anew on each call, so it sees the numbers that a FormRun has stored in the
// meantime. There is no header when no form is active or the read yields none.
std::optional<FormHeader> ActiveFormHeader() {
    const std::optional<WindowRecord> window =
        CurrentList.activeForm < 0 ? std::nullopt
                                   : ReadScreenHeader(FormFiles, CurrentList.activeForm);
    return window ? std::optional(std::bit_cast<FormHeader>(*window)) : std::nullopt;
}

}  // namespace

std::string FormSequence() {
    return ActiveFormHeader().value_or(FormHeader{}).counter.str();
}

// Changes the counter alone and writes the rest of the header back as it was read. The text is
// stored without being parsed; that happens when the next FormRun is made. Without a header
// nothing is done.
void SetFormSequence(std::string_view number) {
    if (std::optional<FormHeader> header = ActiveFormHeader()) {
        header->counter = number;
        RewriteHeader(FormFiles, CurrentList.activeForm, std::bit_cast<WindowRecord>(*header));
    }
}

// The checks run from cheap to costly: the index is known to be no less than 0 before it is used
// to load, and the repeat count is asked for only once the form fits.
void PrintUserForm() {
    if (GalleyOn)
        ShowMessage(Message::GalleyIsPrinting, "Print Form");
    else if (CurrentList.activeForm < 0)
        ShowMessage(Message::NoDefinition, "form");
    else if (Screen form = LoadScreen(FormFiles, CurrentList.activeForm); FormFits(form))
        FormRun(std::move(form)).Print(RepeatCount());
    else
        ShowMessage(Message::DefinitionDoesNotFit, "form");
}

}  // namespace lettrova
