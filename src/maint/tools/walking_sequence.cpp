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
constexpr int ShortestCompleteRoute = 6;

// The progress window with counts of its own. The run cannot be cancelled, since a route that is
// half renumbered has lost its order.
class ResequenceProgress {
public:
    ResequenceProgress() {
        ClearTextWindow();
        ResetProgressClock();
        ShowProcessingPrompt();
        Show(3, "List Contains", ListFile.UsedRecordCount());
        Update(0);
    }

    void Update(RecordNumber record) {
        constexpr int RecordsBetweenDrawings = 256;
        record_ = record;
        if (done_++ % RecordsBetweenDrawings == 0) {
            Draw();
            IsKeyWaiting();  // lets the screen be sent
        }
    }

    void Draw() const {
        Show(5, "Processing Name Number", record_);
        Show(7, "Number Names Updated", updated);
        Show(9, "Names With Incomplete Route/Sequence", incomplete);
        DrawProgressBar(done_ - 1, ListFile.UsedRecordCount() - CurrentList.hiddenCount);
    }

    RecordNumber updated = 0;
    RecordNumber incomplete = 0;

private:
    static void Show(int row, std::string_view label, RecordNumber count) {
        constexpr int CountWidth = 10;
        const int labelWidth = TextWindow.area.width - 18;
        WriteVideoText(TextWindow.ToScreen({1, row}), {Blue, LightGrey},
                       PadRight(label, labelWidth) + FormatLongCommas(count, CountWidth));
    }

    ScopedProgress window_{"ReSequence Walking Order Progress Display", ListFile.UsedRecordCount()};
    RecordNumber record_ = 0;
    RecordNumber done_ = 0;
};

class Renumbering {
public:
    Renumbering(int slot, const FieldDescriptor& field)
        : slot_(slot),
          index_(ListIndexAt(slot)),
          field_(field),
          routeWidth_(index_.keys.parts.back().position - 1) {}

    // A route's keys are all read before any of them moves.
    void ByWalkingOrder() {
        index_.tree.ResetIndexPosition();
        std::optional<IndexItem> next = index_.tree.NextIndexKey();
        while (next) {
            const std::string route = RouteOf(next->key);
            std::vector<IndexItem> stops;
            for (; next && RouteOf(next->key) == route; next = index_.tree.NextIndexKey())
                stops.push_back(*next);

            BeginRoute(route);
            for (const IndexItem& stop : stops)
                Number(stop.record,
                       ParseAmount(SliceText(stop.key, routeWidth_ + 1, SequenceWidth)));
            if (next && !LocateRecordInIndex(slot_, next->key, next->record))
                break;
        }
    }

    void ByRecordNumber() {
        RecordCache cache;
        for (RecordNumber number = 1; cache.ReadCachedRecord(number, RecordBuffer); ++number) {
            if (StateOf(RecordBuffer) != RecordState::Active)
                continue;
            if (const std::string route = RouteOf(index_.keys.BuildIndexKey(RecordBuffer));
                route != route_)
                BeginRoute(route);
            Number(number, std::nullopt);
        }
    }

    void Finish() const {
        progress_.Draw();
        ErrorBeep();
        PromptForAnyKey();
    }

private:
    std::string RouteOf(std::string_view key) const {
        std::string route(key.substr(0, routeWidth_));
        std::erase_if(route, IsBlankLike);
        return SliceText(route, 1, LongestRoute);
    }

    void BeginRoute(std::string_view route) {
        if (StopRequested())
            Halt(ExitStatus::Failure);
        route_ = route;
        counter_ = 1;
    }

    // `sequence` is the one that the record has, when that matters.
    void Number(RecordNumber record, std::optional<long double> sequence) {
        const std::string text = RealToText(counter_, 1, 2);
        if (Length(route_) < ShortestCompleteRoute || (sequence && *sequence <= 0)) {
            ++progress_.incomplete;
            counter_ = 0;
        } else if (Length(text) > field_.width) {
            ++progress_.incomplete;
        } else if (sequence != counter_) {
            ReadListRecord(record);
            PutRecordFieldText(field_, text);
            WriteChangedRecord(record);
            ++progress_.updated;
        }
        ++counter_;
        progress_.Update(record);
    }

    int slot_;
    ListIndex& index_;
    const FieldDescriptor& field_;
    int routeWidth_;  // of the ZIP code and the carrier route in the key
    std::string route_;
    int counter_ = 1;
    ResequenceProgress progress_;
};

// 0 when the list has none.
int WalkingIndexSlot() {
    for (int slot = 1; slot <= ListIndexCount(); ++slot) {
        const KeyLayout& keys = ListIndexAt(slot).keys;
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
    Session.currentIndex = slot;
    Renumbering renumbering(slot, *field);
    method == RecordOrder ? renumbering.ByRecordNumber() : renumbering.ByWalkingOrder();
    renumbering.Finish();
}

}  // namespace lettrova::maint
