// Numbering the walking sequences 1, 2, 3 ... within each ZIP code and carrier route.
#include <optional>
#include <string>
#include <vector>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/list_pass.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "maint/session.h"
#include "maint/tools/tool_run.h"
#include "maint/tools/tools.h"
#include "platform/program.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

constexpr int SequenceWidth = 7;
constexpr int LongestRoute = 10;
// Counted without blanks: a five-digit ZIP code alone has 5 characters and is incomplete.
constexpr int ShortestCompleteRoute = 6;

// What the progress window shows while the walking sequences are renumbered, in place of its own
// counts.
class ResequenceCounts {
public:
    // Records passed over do not count: 40 done with 3 bypassed are 37 worked on. It draws at 0
    // and at multiples of 256, so one more Draw must follow the pass to show the final figures.
    void Show(const PassCounts& counts) {
        constexpr int RecordsBetweenDrawings = 256;
        if (counts.done == 0)
            Begin();
        const RecordNumber worked = counts.done - counts.bypassed;
        if (counts.done != 0 && worked == worked_)
            return;  // a record that was passed over
        worked_ = worked;
        record_ = counts.done == 0 ? 0 : CurrentRecNo;  // no record is at hand before the first
        if (worked % RecordsBetweenDrawings == 0) {
            Draw();
            IsKeyWaiting();  // lets the screen be sent
        }
    }

    void Draw() const {
        Show(5, "Processing Name Number", record_);
        Show(7, "Number Names Updated", updated);
        Show(9, "Names With Incomplete Route/Sequence", incomplete);
        // The total leaves out the hidden records, as worked_ leaves out the bypassed ones.
        DrawProgressBar(worked_, ListFile.UsedRecordCount() - CurrentList.hiddenCount);
    }

    RecordNumber updated = 0;
    RecordNumber incomplete = 0;

private:
    static void Begin() {
        ClearTextWindow();
        ResetProgressClock();
        ShowProcessingPrompt();
        Show(3, "List Contains", ListFile.UsedRecordCount());
    }

    static void Show(int row, std::string_view label, RecordNumber count) {
        constexpr int CountWidth = 10;
        const int labelWidth = TextWindow.area.width - 18;
        WriteVideoText(TextWindow.ToScreen({1, row}), {Blue, LightGrey},
                       PadRight(label, labelWidth) + FormatLongCommas(count, CountWidth));
    }

    RecordNumber record_ = 0;
    RecordNumber worked_ = 0;
};

// The run cannot be cancelled, since a route that is half renumbered has lost its order.
class Renumbering {
public:
    // The sequence is the last part of the key. If it begins at position 10, the 9 characters
    // before it are the route's. index_ must stay declared before routeWidth_, which is computed
    // from it.
    Renumbering(int slot, const FieldDescriptor& field)
        : index_(ListIndexAt(slot)),
          field_(field),
          routeWidth_(index_.keys.parts.back().position - 1) {}

    // The index brings the names of a route together in their old order, so the new numbers keep
    // that order.
    void ByWalkingOrder() {
        IndexPass pass(index_.tree, Options(), ListFile.UsedRecordCount());
        for ([[maybe_unused]] const RecordNumber number : pass) {
            const IndexKey key = index_.keys.BuildIndexKey(RecordBuffer);
            Number(RouteOf(key), ParseAmount(SliceText(key, routeWidth_ + 1, SequenceWidth)));
        }
        Finish();
    }

    // The old sequences are not looked at, so a name that had none is numbered too. A route is
    // numbered through only where its records lie together, for the count starts again at each
    // change of route.
    void ByRecordNumber() {
        ListPass pass(Options());
        for ([[maybe_unused]] const RecordNumber number : pass) {
            if (StateOf(RecordBuffer) != RecordState::Active)
                pass.Bypass();
            else
                Number(RouteOf(index_.keys.BuildIndexKey(RecordBuffer)), std::nullopt);
        }
        Finish();
    }

private:
    PassOptions Options() {
        return {.title = "ReSequence Walking Order Progress Display",
                .showCounts = [this](const PassCounts& counts) { counts_.Show(counts); },
                .keys = PassKeys::None,
                .writes = PassWrites::Most};
    }

    void Finish() const {
        counts_.Draw();
        ErrorBeep();
        PromptForAnyKey();
    }

    std::string RouteOf(std::string_view key) const {
        std::string route(key.substr(0, routeWidth_));
        // Blanks go out first, so that padding neither makes two routes differ nor counts towards
        // the length.
        std::erase_if(route, IsBlankLike);
        return SliceText(route, 1, LongestRoute);
    }

    // `sequence` is the one that RecordBuffer has, when that matters.
    void Number(const std::string& route, std::optional<long double> sequence) {
        // started_ lets the first record open a route even when its own is empty and so equals the
        // initial route_.
        if (route != route_ || !started_) {
            // Looked at only when the route changes, so that a halt does not come in the middle of
            // one.
            if (StopRequested())
                Halt(ExitStatus::Failure);
            route_ = route;
            counter_ = 1;
            started_ = true;
        }
        const std::string text = RealToText(counter_, 1, 2);
        if (Length(route_) < ShortestCompleteRoute || (sequence && *sequence <= 0)) {
            ++counts_.incomplete;
            // The increment below makes this 1 again. Sequences 0, 0, 5, 9 in one complete route
            // thus give two incomplete names, and the others become 1 and 2.
            counter_ = 0;
        } else if (Length(text) > field_.width) {
            // The number is too long for the field: the old one stays, and the count goes on.
            ++counts_.incomplete;
        } else if (sequence != counter_) {
            // An equal sequence needs no write, and a missing one differs from any number. Of 1,
            // 2, 5 only the last is written, as 3.
            PutRecordFieldText(field_, text);
            WriteChangedRecord(CurrentRecNo);
            ++counts_.updated;
        }
        ++counter_;
    }

    ListIndex& index_;
    const FieldDescriptor& field_;
    int routeWidth_;  // of the ZIP code and the carrier route in the key
    std::string route_;
    bool started_ = false;
    int counter_ = 1;
    ResequenceCounts counts_;
};

// 0 when the list has none.
int WalkingIndexSlot() {
    for (int slot = 1; slot <= ListIndexCount(); ++slot) {
        const KeyLayout& keys = ListIndexAt(slot).keys;
        // The full number of parts is asked for because Renumbering takes the last part for the
        // sequence.
        if (keys.indexNumber == CurrentList.walkingIndex && keys.parts.size() == MaxIndexParts)
            return slot;
    }
    return 0;
}

}  // namespace

void UpdateWalkingSequence() {
    enum { WalkingOrder = 1, RecordOrder };
    const int slot = WalkingIndexSlot();
    const FieldDescriptor* field = FindFieldByType(ListLayout, FieldType::WalkingSequence);
    if (slot == 0 || field == nullptr) {
        ShowMessage(Message::NoWalkingIndex, "5 Dig Zip + Route + Walking Sequence");
        return;
    }
    HelpContext = "WALKING UPDATE";
    const int method = ChooseLetteredItem(
        "Select Update Method",
        {"Update By Walking Sequence Order", "Update By Physical Record Number"}, 32);
    if (method == NoChoice || !IndexesCanBeTrusted())
        return;

    const ToolRun run;
    // ToolRun brings back the record and the key bar but not this, so the walking index stays the
    // current one.
    Session.currentIndex = slot;
    Renumbering renumbering(slot, *field);
    method == RecordOrder ? renumbering.ByRecordNumber() : renumbering.ByWalkingOrder();
}

}  // namespace lettrova::maint
