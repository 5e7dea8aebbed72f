/*
 * Sorts the chosen records of the open list by a key and writes their record numbers, in the new
 * order, to the reference file. RunUserSort asks for the range and runs a UserSort, which picks a
 * work place and hands ExternalSort three callbacks: ReadRecords feeds it, Less compares, and
 * WriteReferences takes the result. The callbacks share the counters, the spinner and the global
 * CancelRequested, which is looked at in each phase. Any end but Sorted clears the selection.
 */
#include "sort/user_sort.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "console/text.h"
#include "console/zip_codes.h"
#include "datastore/list_pass.h"
#include "datastore/open_list.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "platform/codepage.h"
#include "platform/keyboard.h"
#include "select/selection.h"
#include "select/zip_prefixes.h"
#include "sort/external_sort.h"
#include "sort/reference_file.h"
#include "sort/sort_range.h"
#include "sort/work_place.h"
#include "texts/common.h"
#include "zipclient/record_coder.h"

namespace lettrova {

namespace {

using End = UserSortOutcome::End;

constexpr std::string_view ProgressTitle = "Sort / Select Progress Display";
constexpr std::string_view JobTitle = "User Defined Sort";

constexpr int ShortestRoute = 4;

// Often enough for the eye and for F10, and too seldom to slow the sort.
constexpr int ComparisonsPerLook = 4096;

// Only as much of it as the key needs is sorted.
struct SortRecord {
    Int32 number;
    Byte keyLength = 0;
    // The key has to stay the last member, because a record is shortened by cutting off its end.
    std::array<char, MaxSortKeyLength> key{};
};

// --- What is added to the progress display

void ShowCentred(int row, Attribute colours, std::string_view text) {
    const Area inside = CurrentWindow().Interior();
    WriteVideoText({inside.column, row}, colours, CentreText(text, inside.width));
}

void ShowHeading(std::string_view text) {
    ShowCentred(CurrentWindow().y1, {White, Green}, text);
}

void ShowPhase(Colour foreground, std::string_view text) {
    ShowCentred(CurrentWindow().y2 - 3, {foreground, LightGrey}, text);
}

Point SpinnerBesideCounts() {
    return {CurrentWindow().x2 - 6, CurrentWindow().y1 + 5};
}

// Gives the spinner's new place.
Point ShowMergePhase() {
    constexpr int Margin = 8;
    const WindowRecord& window = CurrentWindow();
    ClearTextWindow();
    WriteVideoText({window.x1 + Margin, window.y1 + 5}, {White, Red},
                   CentreText(" Merge Phase ", window.Width() - 2 * Margin, Glyph(U'°')));
    return {41, window.y1 + 7};
}

class UserSort {
public:
    UserSort(const SortDefinition& definition, SortRange range)
        : definition_(definition), range_(range) {}

    UserSortOutcome Run() {
        const End end = SortAndWrite();
        return {end, previouslyCoded_};
    }

private:
    // A key of 12 makes the record 28 bytes shorter than one with the full 40.
    int RecordSize() const { return offsetof(SortRecord, key) + definition_.keyLength; }

    End SortAndWrite() {
        const std::optional<WorkPlace> place = ChooseWorkPlace(range_.Count(), RecordSize());
        if (!place)
            return Refuse("Insufficient Disk Space For Sort");

        const SortResult result = sort_.SortRecords({
            .recordCount = range_.Count(),
            .recordSize = RecordSize(),
            .workDirectory = place->directory,
            .settings = place->settings,
            .input = [&] { ReadRecords(place->directory); },
            .less = [this](const char* a, const char* b) { return Less(a, b); },
            .output = [this] { WriteReferences(); },
        });
        // A cancel is looked for before the result, so that a sort the operator stopped is not
        // reported to him as a failure.
        if (CancelRequested)
            return End::Cancelled;
        if (result != SortResult::Done)
            return Refuse(Concat(SortResultText(result), sort_.SortIoResult()));
        if (references_.Count() == 0)
            return EndWithoutRecords();

        // Reached only when at least one number was written; the other ends leave the reference
        // file unfinished.
        references_.Finish();
        ErrorBeep();
        ShowHeading("User Sort Complete");
        return End::Sorted;
    }

    static End Refuse(std::string_view reason) {
        ShowMessage(Message::SortFailed, reason);
        return End::Failed;
    }

    End EndWithoutRecords() const {
        // Nothing came out of the sort. If records were left out as coded, that is the reason and
        // no question is asked; otherwise the operator may choose again.
        if (previouslyCoded_.records > 0)
            return End::AllCoded;
        return AskYesNo(Message::NothingSelected) ? End::SortAgain : End::NothingSelected;
    }

    void ShowMedium(std::string_view directory) const {
        switch (sort_.PlannedMedium()) {
            using enum ExternalSort::Medium;
            case Memory: return ShowHeading("Using Conventional Memory For Sort");
            case Ems: return ShowHeading("Using EMS Memory For Sort");
            case Disk: return ShowHeading(Concat("Performing Sort On Disk: ", directory));
        }
    }

    void ReadRecords(std::string_view directory) {
        ShowMedium(directory);
        ShowPhase(Black, "Reading Records");
        spinner_ = SpinnerBesideCounts();

        bool failed = false;
        ListPass pass({.title = ProgressTitle, .window = PassWindow::AlreadyOpen},
                      {.first = range_.start, .last = range_.end});
        for ([[maybe_unused]] const RecordNumber number : pass) {
            if (!IsWanted()) {
                pass.Bypass();
            } else if (!PutCurrentRecord()) {
                // Only the fact of the refusal is kept here. SortAndWrite reports the reason from
                // the result of SortRecords.
                failed = true;
                pass.Stop();
                continue;
            }
            LookAtKeys();
        }
        // A failure comes before the cancel test, so AbortSort is not called on top of it.
        if (failed)
            return;
        if (CancelRequested)
            return sort_.AbortSort();
        spinner_ = ShowMergePhase();
    }

    bool IsWanted() {
        // The selection is tested first, and foreign ZIPs before coded ones, so that
        // `previouslyCoded_` counts only selected domestic records.
        if (!RecordPassesSelection())
            return false;
        if (!definition_.optimum)
            return true;

        const AddressRoles& roles = ZipSession.roles;
        const std::string_view zip = RoleText(roles.zip).substr(0, HyphenatedZipWidth);
        if (IsForeignZip(zip))
            return false;
        if (!definition_.skipCoded || !IsCodedZip(zip))
            return true;
        ++previouslyCoded_.records;
        // These are counted within `records`, not beside them: a coded record with a route raises
        // both figures.
        if (Length(WithoutOuterBlanks(RoleText(roles.carrierRoute))) >= ShortestRoute)
            ++previouslyCoded_.withRoute;
        return false;
    }

    bool PutCurrentRecord() {
        SortRecord record{CurrentRecNo, static_cast<Byte>(definition_.keyLength)};
        // Only the first keyLength bytes are filled; the rest of the array stays zero.
        definition_.BuildSortKey(RecordBuffer, CurrentRecNo,
                                 Bytes(record.key).first(record.keyLength));
        // The count becomes the total of the display while the references are written, since the
        // range may hold many records that were passed over.
        ++recordsPut_;
        return sort_.PutSortRecord(BytesOf(record));
    }

    bool Less(const char* a, const char* b) {
        // The counter may wrap: 4096 divides the range of 32 bits, so the looks stay evenly
        // spaced.
        if (++comparisons_ % ComparisonsPerLook == 0)
            ShowActivity();
        constexpr std::size_t Key = offsetof(SortRecord, key);
        // Both pointers are to whole records, so the key's offset is added first. Equal keys give
        // false either way round, which a strict ordering needs.
        return std::memcmp(a + Key, b + Key, definition_.keyLength) < 0;
    }

    void ShowActivity() {
        // Comparisons may still arrive after a cancel. Leaving here keeps them from asking for the
        // abort again.
        if (CancelRequested)
            return;
        if (!DisplaySuppressed)
            ShowSpinner(spinner_);
        LookAtKeys();
        if (CancelRequested) {
            ShowPrompt("Processing Cancel Request");
            sort_.AbortSort();
        }
    }

    static void LookAtKeys() {
        if (IsKeyWaiting())
            CheckOperatorKeys(JobTitle);
    }

    void WriteReferences() {
        OpenProgress(ProgressTitle, recordsPut_);
        ShowPhase(Blue, "Writing Reference File");
        spinner_ = SpinnerBesideCounts();

        // The cancel is tested before the fetch, so no further record is taken from the sort once
        // it is set.
        for (SortRecord record; !CancelRequested && sort_.GetSortedRecord(BytesOf(record));) {
            references_.Add(record.number);
            LookAtKeys();
            UpdateProgress(references_.Count(), 0, recordsPut_);
        }
    }

    const SortDefinition& definition_;
    const SortRange range_;
    ReferenceFileWriter references_;
    // `range_` must stay declared above this member, whose initial value reads it. Destruction
    // runs the other way: the sort goes first, then the progress display, then the reference
    // writer.
    ScopedProgress progress_{ProgressTitle, range_.end};
    ExternalSort sort_;

    PreviouslyCoded previouslyCoded_;
    RecordNumber recordsPut_ = 0;
    std::uint32_t comparisons_ = 0;
    Point spinner_;
};

}  // namespace

bool IsCodedZip(std::string_view zip) {
    zip = WithoutOuterBlanks(zip);
    // "12345-6789" passes if the prefix "12300" is valid, "12345-0000" fails on its add-on, and
    // "12345" is too short. The length test comes first, so the prefix is taken only from a text
    // long enough to have one.
    return Length(zip) >= ZipPlus4Width && !zip.ends_with("0000") &&
           std::ranges::all_of(zip, [](char c) { return IsDigit(c) || c == '-'; }) &&
           HasValidZipPrefix(Concat(zip.substr(0, 3), "00"));
}

UserSortOutcome RunUserSort(const SortDefinition& definition) {
    // The range is asked for before the UserSort is built, and so before its progress display. The
    // object is gone again at the end of this statement, before the selection is cleared.
    const UserSortOutcome outcome = UserSort(definition, AskSortRange(ListFile.LastRecord())).Run();
    if (outcome.end != End::Sorted)
        ClearSelection();
    return outcome;
}

}  // namespace lettrova
