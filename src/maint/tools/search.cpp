// Searching the fields of the records for a text, and replacing it.
#include <algorithm>
#include <optional>
#include <string>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/list_pass.h"
#include "datastore/open_list.h"
#include "dialogue/masks.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "entry/record_screen.h"
#include "maint/stepping.h"
#include "maint/tools/field_search.h"
#include "maint/tools/tool_run.h"
#include "maint/tools/tools.h"
#include "select/selection.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

constexpr int TextWidth = 40;
constexpr int OptionsKept = 4;
constexpr std::string_view JobTitle = "Search & Replace";

// Without a replacement this is a plain search. An empty text is still a replacement, since the
// optional then holds a value.
struct SearchRequest {
    SearchPattern pattern;
    std::optional<std::string> replacement;
    bool confirm = true;
    bool backward = false;
    bool wholeList = false;
};

std::optional<SearchRequest> AskSearchRequest(Searching mode) {
    SearchRequest request;
    const std::optional<std::string> sought =
        PromptText({.prompt = "Search for What Value >", .width = TextWidth, .helpName = "SEARCH"});
    if (!sought)
        return std::nullopt;

    const bool replacing = mode == Searching::AndReplacing;
    if (replacing) {
        request.replacement = PromptText(
            {.prompt = "Replace With >", .width = TextWidth, .helpName = "REPLACE VALUE"});
        if (!request.replacement)
            return std::nullopt;
    }

    const std::optional<std::string> options =
        PromptText({.prompt = replacing ? "Options [G,U,B,W,N] >" : "Options [G,U,B,W] >",
                    .width = OptionsKept + 1,
                    .helpName = "SEARCH OPTION"});
    if (!options)
        return std::nullopt;
    // Letters count in either case and in any order: "bg" sets backward and wholeList.
    const auto has = [letters = UpperCaseAscii(SliceText(*options, 1, OptionsKept))](char letter) {
        return Contains(letters, letter);
    };
    request.pattern = {.text = *sought, .wholeWord = has('W'), .ignoreCase = has('U')};
    // N is heeded only when replacing. A plain search has to ask at each hit, since the answer is
    // what stops it.
    request.confirm = !replacing || !has('N');
    request.backward = has('B');
    request.wholeList = has('G');
    return request;
}

// Walks the records and, in each selected one, the fields and their hits. It ends early in two
// ways: by CancelRequested, or by stoppedAt_ in a plain search. The request is held by reference
// and must outlive the object.
class ListSearch {
public:
    explicit ListSearch(const SearchRequest& request) : request_(request) {}

    // The record at which the operator stopped a plain search.
    std::optional<RecordNumber> Run() {
        // Returns to the starting record when Run ends, which is why a hit is handed back as a
        // number and the caller moves there afterwards.
        const ToolRun run;
        const ScopedValue skipCityCheck(CurrentList.skipCityCheck, true);
        // Replacing without a question may well rewrite most of the list.
        const bool rewrites = request_.replacement && !request_.confirm;
        ListPass pass({.title = JobTitle,
                       .window = PassWindow::None,
                       .writes = rewrites ? PassWrites::Most : PassWrites::Few},
                      Range());
        for (const RecordNumber number : pass) {
            // "999,999" fits in 8 places, but "1,000,000" takes 9.
            WriteVideoText(
                {1, PromptRow}, {LightCyan, Blue},
                "Searching Rec #" + FormatLongCommas(number, number < 1'000'000 ? 8 : 10));
            if (RecordPassesSelection())
                SearchRecordFields();
            if (stoppedAt_)
                pass.Stop();
        }
        // Asked while the ToolRun still lives, as its destructor clears CancelRequested.
        if (!Ended())
            ShowMessage(Message::SearchFinished);
        return stoppedAt_;
    }

private:
    bool Ended() const { return CancelRequested || stoppedAt_; }

    FileRange Range() const {
        // In a list of 500 records with 120 current, the search starts at 120 in either direction.
        // With G it starts at 1, and with G and B at 500.
        if (!request_.wholeList)
            return {.first = CurrentRecNo, .backward = request_.backward};
        return {.first = request_.backward ? ListFile.LastRecord() : 1,
                .backward = request_.backward};
    }

    void SearchRecordFields() {
        for (const FieldDescriptor& field : ListLayout.fields) {
            if (!field.IsInput() || field.skipped || field.type == FieldType::Calculated)
                continue;
            FieldSearch search(request_.pattern, field, RecordBuffer);
            // Ended comes first, so that nothing more is looked for once the operator has stopped.
            // A field with several hits comes up once for each.
            while (!Ended() && search.FindNext())
                ActOnSearchHit(field, search);
        }
    }

    void ShowHit(const FieldDescriptor& field, int position) const {
        // Places count from 1 and leave out the mask's literals. In a field at column 10, place 3
        // is column 12, or 13 if one literal is counted for it.
        const auto columnOf = [&field](int place) {
            return field.column + place - 1 + CountMaskLiterals(field.mask, place);
        };
        // An empty pattern still gets one column to mark.
        const int length = std::max(Length(request_.pattern.text), 1);
        const int first = columnOf(position);
        const Point at = TextWindow.ToScreen({first, field.row});
        ShowRecord();
        // Coloured after ShowRecord, whose painting would cover it. The width runs from the first
        // column to the last, so it takes in literals that lie within the hit.
        SetVideoColours({at.column, at.row, columnOf(position + length - 1) - first + 1, 1},
                        Attribute{Black, request_.replacement ? Red : Brown}.Blinking());
    }

    void ActOnSearchHit(const FieldDescriptor& field, FieldSearch& search) {
        // Stays true when nothing is asked, so that the hit is replaced.
        std::optional<bool> yes = true;
        if (request_.confirm) {
            ShowHit(field, search.Position());
            yes = request_.replacement
                      ? PromptYesNo("Replace ?", "WS REPLACE")
                      : PromptYesNo("Value Found! Search For Others ?", "CONTINUE SEARCH");
        }
        // A missing answer cancels, a No does not. When replacing, No leaves this hit as it is and
        // the search goes on; in a plain search No stops at this record.
        CancelRequested = !yes;

        if (!request_.replacement) {
            if (yes != true)
                stoppedAt_ = CurrentRecNo;
        } else if (yes == true) {
            // Other programs that read a dBase file expect blanks.
            search.Replace(*request_.replacement, CurrentList.dbase ? ' ' : '\0');
            // Saved after each replaced hit, not once for the record. A refused save sets
            // CancelRequested, which ends the loop over the hits.
            SaveOrCancel();
            if (request_.confirm)
                ShowRecord();
        }
    }

    const SearchRequest& request_;
    std::optional<RecordNumber> stoppedAt_;
};

}  // namespace

void SearchAndReplace(Searching mode) {
    // A plain search changes no record and goes on without the claim.
    if (mode == Searching::AndReplacing && !ClaimListForChanges())
        return;
    const ScopedKeyBar keyBar;
    WriteVideoText({1, PromptRow}, {Magenta, Magenta}, BlankString(ScreenColumns));
    ClearIndicatorArea();
    if (const std::optional<SearchRequest> request = AskSearchRequest(mode)) {
        if (const std::optional<RecordNumber> found = ListSearch(*request).Run())
            GoToRecord(*found);
    }
}

}  // namespace lettrova::maint
