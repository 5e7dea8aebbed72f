/*
 * Takes record numbers from the reference file a batch at a time, reads those records, codes them
 * in memory and writes back the ones that changed. Each record passes through the global
 * RecordBuffer, where the coder works on it, while the slots hold the batch before and after.
 * Counts move on with each record and are set back if the batch is cancelled, so they match what
 * has been written.
 */
#include "zipcoding/coding_run.h"

#include <algorithm>
#include <array>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "fields/match_codes.h"
#include "platform/memory.h"
#include "texts/zipcoding.h"
#include "zipclient/record_coder.h"

namespace lettrova::zipcoding {

namespace {

constexpr Attribute PanelColours{Blue, LightGrey};
constexpr int PanelMargin = 8;
constexpr int PreviouslyRow = 1;
constexpr int MatchedRow = 11;
constexpr int CountWidth = 10;

// The fields that coding may write.
constexpr std::array CodedTypes = {FieldType::State,
                                   FieldType::Zip,
                                   FieldType::ZipPlus4,
                                   FieldType::CarrierRoute,
                                   FieldType::AdditionalAddress,
                                   FieldType::DeliveryAddress,
                                   FieldType::City,
                                   FieldType::Suite,
                                   FieldType::ReturnCode,
                                   FieldType::Footnote,
                                   FieldType::AddressRecordType,
                                   FieldType::DeliveryPoint,
                                   FieldType::BarcodeChecksum,
                                   FieldType::CountyCode,
                                   FieldType::CongressionalDistrict,
                                   FieldType::Urbanization,
                                   FieldType::AlternateAddress};

// Looks for an input match code built from a field that coding may write. Such a code goes stale
// when the address changes. A field type that coding starts to write has to be added to
// CodedTypes, or this misses it.
bool MatchCodesDependOnCoding() {
    return std::ranges::any_of(ListLayout.fields, [](const FieldDescriptor& field) {
        return field.IsInput() && field.type == FieldType::MatchCode &&
               MatchCodeUsesTypes(field.text, CodedTypes);
    });
}

// A failure is written too when the record has a field to tell it, or an add-on to lose.
bool IsWorthWriting(ZipResult result) {
    // Relies on the order of ZipResult: Unique and everything above it counts as success here.
    return result >= ZipResult::Unique || ZipSession.roles.returnCode ||
           CodingOptions.clearAddOn == 'Y';
}

Bytes ImageOf(Record& record) {
    // Comparing and copying stop at the list's record length, so leftover bytes behind it never
    // count as a change.
    return record.Slice(1, CurrentList.recordLength);
}

void WritePanel(int column, int row, std::string_view text) {
    WriteVideoText({column, CurrentWindow().y1 + row}, PanelColours, text);
}

}  // namespace

// With 40,000 bytes free and records of 1,000, the area is 28,000 and the batch holds 27. With
// records of 500 the sum gives 55, which is capped at 50. Below 24,000 bytes free the records go
// one by one.
int BatchSize(int recordLength, std::size_t freeHeap) {
    constexpr std::size_t LargestBatch = 50;
    constexpr std::size_t LargestArea = 32'000;
    constexpr std::size_t HeapReserve = 12'000;
    if (freeHeap < 2 * HeapReserve)
        return 1;
    const std::size_t area = std::min(LargestArea, freeHeap - HeapReserve);
    return static_cast<int>(std::min(LargestBatch, area / recordLength - 1));
}

// The progress display needs the source's count, so source_ must stay declared before progress_.
// The labels are written into the window that is current once the display is up.
CodingRun::CodingRun(const RunCounts& seed)
    : progress_("Encoding File", source_.Count()),
      counts_(seed),
      rebuildsMatchCodes_(MatchCodesDependOnCoding()) {
    ShowLabels();
    ShowMatches();
}

CodingRun::End CodingRun::CodeAllRecords() {
    const int batchSize = BatchSize(CurrentList.recordLength, FreeHeapBytes());
    // An empty batch marks the end of the reference file. Batches written before a failure or
    // cancel remain in the list.
    for (std::vector<RecordNumber> numbers; !(numbers = source_.ReadEntries(batchSize)).empty();) {
        if (!ReadBatch(numbers))
            return End::Failed;
        if (!CodeBatch())
            return End::Cancelled;
        WriteBatch();
    }
    return End::Finished;
}

// The slots keep the order of the reference file, but are filled in the order of the list's.
bool CodingRun::ReadBatch(const std::vector<RecordNumber>& numbers) {
    // Sized before any pointer is taken, because growing the vector later would leave the pointers
    // in inFileOrder dangling.
    slots_.resize(numbers.size());
    std::vector<Slot*> inFileOrder;
    for (auto slot = slots_.begin(); const RecordNumber number : numbers) {
        // All numbers are checked before the first record is read, so a bad one stops the run with
        // this batch untouched.
        if (number < 1 || number > ListFile.LastRecord()) {
            ShowMessage(Message::ReferenceOutsideList, LongToText(number));
            return false;
        }
        slot->number = number;
        inFileOrder.push_back(&*slot++);
    }
    // Sorts pointers and leaves the slots alone. For the numbers 40, 7, 23 the records are read as
    // 7, 23, 40 but coded as 40, 7, 23.
    std::ranges::sort(inFileOrder, {}, &Slot::number);
    for (Slot* slot : inFileOrder)
        ListFile.ReadStoreRecord(slot->number, slot->record.bytes);
    return true;
}

// After a cancel, it is as if the batch had never been read.
bool CodingRun::CodeBatch() {
    const RunCounts countsBefore = counts_;
    const CodingCounts countersBefore = CodingCounters;
    for (Slot& slot : slots_) {
        CodeSlot(slot);
        if (!DisplaySuppressed)
            ShowMatches();
        UpdateProgress(counts_.processed, counts_.bypassed, source_.Count());
        // Tested after each record, the last one included, so a cancel there still drops the whole
        // batch.
        if (CancelRequested) {
            counts_ = countsBefore;
            CodingCounters = countersBefore;
            return false;
        }
    }
    return true;
}

void CodingRun::CodeSlot(Slot& slot) {
    // Slots are reused from batch to batch, and the early returns below rely on this being false.
    slot.changed = false;
    // Free slots are counted here as well, and TotalRecords takes them off again through bypassed.
    ++counts_.processed;
    if (StateOf(slot.record) == RecordState::Free) {
        ++counts_.bypassed;
        return;
    }

    // CodeCurrentRecord takes no arguments: the record and its number have to be in the globals
    // first.
    std::ranges::copy(ImageOf(slot.record), RecordBuffer.bytes.begin());
    CurrentRecNo = slot.number;
    const ZipResult result = CodeCurrentRecord();
    if (!IsWorthWriting(result))
        return;
    counts_.matched += IsCoded(result);
    counts_.routeCoded += IsMatch(result);
    // Done before the comparison, so that a new match code is saved together with the address.
    if (rebuildsMatchCodes_)
        RebuildRecordMatchCodes();

    // Must come before the copy below, after which both images would be equal and nothing would be
    // written.
    slot.changed = AsText(ImageOf(slot.record)) != AsText(ImageOf(RecordBuffer));
    std::ranges::copy(ImageOf(RecordBuffer), slot.record.bytes.begin());
}

void CodingRun::WriteBatch() {
    for (Slot& slot : slots_) {
        if (!slot.changed)
            continue;
        // WriteChangedRecord is given just the number, so the record has to be put back into
        // RecordBuffer, which by now holds a later one.
        std::ranges::copy(ImageOf(slot.record), RecordBuffer.bytes.begin());
        WriteChangedRecord(slot.number);
    }
}

void CodingRun::ShowLabels() const {
    const int column = CurrentWindow().x1 + PanelMargin;
    const int width = CurrentWindow().Width() - 2 * PanelMargin;
    WritePanel(column, MatchedRow, PadRight("Number Matched", width));
    // The previously encoded count is fixed during the run, so it is written once here and only
    // when such records were skipped.
    if (CodingOptions.skipCoded != 'Y')
        return;
    WritePanel(column, PreviouslyRow, PadRight("Number Previously Encoded", width));
    WritePanel(CurrentWindow().x2 - 19, PreviouslyRow,
               FormatLongCommas(counts_.previouslyEncoded, CountWidth));
}

void CodingRun::ShowMatches() const {
    const int column = CurrentWindow().x2 - 22;
    const std::int64_t seen = std::int64_t{counts_.previouslyEncoded} + counts_.processed;
    // The product is formed in 64 bits, and the division rounds down: 150 matched of 200 seen
    // gives 75, and 2 of 3 gives 66.
    const std::int64_t percent = seen > 0 ? std::int64_t{100} * counts_.matched / seen : 0;
    // The count takes 10 columns and ends three columns before the percentage.
    WritePanel(column - CountWidth - 3, MatchedRow, FormatLongCommas(counts_.matched, CountWidth));
    WritePanel(column, MatchedRow, "Per Cent: " + RightAligned(percent, 3));
}

}  // namespace lettrova::zipcoding
