/*
 * Stores fixed-size records by number, turning each number into a file offset for native and dBase
 * files alike. Attach opens and locks the file, and LoadHeader works out slotCount_, which bounds
 * every later access. Record writes meet in Put, which picks the mapping or the file and keeps the
 * read-ahead block in step. Free native slots form a linked chain that starts at header_.freeHead;
 * HasFreeSlot tests and mends it and leaves the head record in work_ for AddStoreRecord, so work_
 * must not be reused between the two.
 */
#include "datastore/record_store.h"

#include <algorithm>
#include <tuple>

#include "datastore/dbase_header.h"
#include "datastore/list_directory.h"
#include "dialogue/progress.h"
#include "platform/memory.h"

namespace lettrova {

namespace {

constexpr std::size_t LongestFileName = 64;
constexpr RecordNumber SlotsBetweenGauges = 1000;

// This link and the one above it end the free chain.
constexpr RecordNumber FirstEndLink = Int24::None - 1;

constexpr std::size_t LargestBlock = 32'000;
constexpr std::size_t HeapReserve = 8092;

constexpr std::uint64_t SmallestGrowth = 64 << 10;
constexpr std::uint64_t LargestGrowth = 16 << 20;

// True for an empty range as well.
bool IsAllZero(ConstBytes bytes) {
    return AsText(bytes).find_first_not_of('\0') == std::string_view::npos;
}

// Raising the free heap to at least HeapReserve first keeps the unsigned subtraction from
// wrapping. With ample heap and 512-byte records, 32,000 / 512 gives 62 records; with no heap to
// spare the answer is still 2.
RecordNumber RecordsInBlock(std::size_t recordSize) {
    const std::size_t spare = std::max(FreeHeapBytes(), HeapReserve) - HeapReserve;
    return static_cast<RecordNumber>(
        std::max<std::size_t>(std::min(spare, LargestBlock) / recordSize, 2));
}

}  // namespace

// --- Opening and closing

DosError RecordStore::OpenRecordFile(std::string_view name, const StoreFormat& format) {
    // An open store is left as it is, and neither name nor format is looked at; to switch files
    // the caller has to close first.
    if (IsOpen())
        return DosError::None;
    DosError error = Attach(name, format, OpenMode::Update);
    if (!Failed(error))
        error = LoadHeader();
    if (Failed(error))
        std::ignore = Detach();
    return error;
}

DosError RecordStore::CreateRecordFile(std::string_view name, const StoreFormat& format) {
    if (format.dbase)
        return DosError::AccessDenied;
    CloseRecordFile();

    // The file is emptied only once the lock is ours.
    DosError error = Attach(name, format, OpenMode::UpdateOrCreate);
    if (!Failed(error))
        error = file_.Resize(0);
    if (!Failed(error) && format.indexPages)
        error = mapping_.Map(file_, recordSize_);
    // Without this mark WriteHeader would return early and the new file would have no record 0.
    modified_ = true;
    if (!Failed(error))
        error = WriteHeader();
    if (Failed(error))
        std::ignore = Detach();
    return error;
}

DosError RecordStore::Attach(std::string_view name, const StoreFormat& format, OpenMode mode) {
    if (format.recordLength < 1 || format.recordLength > MaxRecordLength)
        return DosError::InvalidData;
    format_ = format;
    // Record 0 has to hold the 12-byte StoreHeader, so native records of 5 bytes still take 12
    // each. A dBase file keeps its header apart from the records, so its length is used as given.
    recordSize_ =
        format.dbase ? format.recordLength : std::max<int>(format.recordLength, sizeof header_);
    // A failed lock leaves the file open; both callers then call Detach, which closes it.
    const DosError error = file_.Open(name.substr(0, LongestFileName), mode);
    return Failed(error) ? error : file_.Lock();
}

// The size of the file decides how many slots it has; the header's count may be out of date.
DosError RecordStore::LoadHeader() {
    std::uint64_t size = 0;
    if (const DosError error = file_.Size(size); Failed(error))
        return error;
    if (format_.dbase)
        return LoadDbaseHeader(size);

    // The division drops a partial record at the end: 1,050 bytes of 100-byte records give 10
    // slots, record 0 and records 1 to 9.
    const std::uint64_t slots = size / recordSize_;
    if (slots == 0)
        return DosError::ReadPastEnd;
    if (slots - 1 > MaxRecordNumber)
        return DosError::InvalidData;
    slotCount_ = static_cast<RecordNumber>(slots);
    if (const DosError error = file_.ReadRecord(0, header_); Failed(error) || !format_.indexPages)
        return error;

    // Mapped before the trimming below, which looks at the pages through InMapping. A file of 50
    // slots whose header counts 20 is cut from page 49 downwards, stopping at the first page that
    // is not blank or when 20 slots are left.
    if (const DosError error = mapping_.Map(file_, OffsetOf(slotCount_)); Failed(error))
        return error;
    // A program that was killed has left its room for growth behind.
    while (slotCount_ > std::max<RecordNumber>(header_.recordCount, 1) &&
           IsAllZero(InMapping(LastRecord())))
        --slotCount_;
    return DosError::None;
}

DosError RecordStore::LoadDbaseHeader(std::uint64_t fileSize) {
    DbaseShape shape;
    if (const DosError error = ReadDbaseShape(file_, shape); Failed(error))
        return error;
    if (shape.headerLength != format_.dbaseHeaderLength || shape.recordLength != recordSize_ ||
        shape.headerLength < static_cast<int>(sizeof(Dbase3Header)))
        return DosError::InvalidData;
    if (fileSize < OffsetOf(1))
        return DosError::ReadPastEnd;

    capacity_ =
        static_cast<RecordNumber>(std::min<std::uint32_t>(shape.mostRecords, MaxRecordNumber));
    const std::uint64_t records = (fileSize - OffsetOf(1)) / recordSize_;
    if (records > static_cast<std::uint64_t>(capacity_))
        return DosError::InvalidData;
    // The extra slot stands in for record 0, which a dBase file lacks, so that LastRecord() is
    // right for both formats.
    slotCount_ = static_cast<RecordNumber>(records) + 1;
    return DosError::None;
}

DosError RecordStore::WriteHeader() {
    if (format_.dbase || !modified_)
        return DosError::None;
    // The zeroed Record pads the header to a full record, since Put takes recordSize_ bytes.
    Record image;
    std::ranges::copy(BytesOf(header_), image.bytes.begin());
    return Put(0, image.bytes);
}

void RecordStore::FlushRecordFile() {
    if (!IsOpen())
        return;
    Check(WriteHeader(), 0);
    Check(file_.Commit(), 0);
}

void RecordStore::CloseRecordFile() {
    if (!IsOpen())
        return;
    // Both steps run before Check, which may end the program, so the file is closed by the time an
    // error is reported. The earlier of two errors is the one shown.
    const DosError finishing = FinishFile();
    const DosError closing = Detach();
    if (!StoreHasFailed)
        Check(Failed(finishing) ? finishing : closing, 0);
}

DosError RecordStore::FinishFile() {
    header_.recordCount = slotCount_;
    DosError error = format_.dbase ? UpdateDbaseHeader(file_, LastRecord()) : WriteHeader();
    // MakeRoomFor maps beyond the last page, so the view may be longer than the pages in use. The
    // surplus is cut off here, after the mapping has been ended.
    if (!Failed(error) && format_.indexPages && mapping_.View().size() != OffsetOf(slotCount_)) {
        mapping_.Unmap();
        error = file_.Resize(OffsetOf(slotCount_));
    }
    // The list's in-use mark is cleared next, which must not reach the disk before the data does.
    return Failed(error) || !modified_ ? error : file_.Commit();
}

DosError RecordStore::Detach() {
    // DropReadAhead leaves an index file mapped, so its mapping has to be ended separately.
    mapping_.Unmap();
    DropReadAhead();
    header_ = {};
    slotCount_ = 1;
    capacity_ = MaxRecordNumber;
    modified_ = false;
    return file_.Close();
}

// --- Reading and writing

void RecordStore::Fail(DosError error, RecordNumber number) const {
    ReportStoreError(error, file_.Path(), number);
}

void RecordStore::Check(DosError error, RecordNumber number) const {
    if (Failed(error))
        Fail(error, number);
}

void RecordStore::CheckNumber(RecordNumber number) const {
    if (!IsOpen())
        Fail(DosError::InvalidHandle, number);
    // Record 0 is the header of a native file and may be read and written by number; dBase records
    // begin at 1.
    if (number < (format_.dbase ? 1 : 0) || number >= slotCount_)
        Fail(DosError::ReadPastEnd, number);
}

std::uint64_t RecordStore::OffsetOf(RecordNumber number) const {
    const std::uint64_t size = recordSize_;
    // With 50-byte records, native record 3 starts at 150; behind a 128-byte dBase header it
    // starts at 128 + 2 * 50 = 228.
    return format_.dbase ? format_.dbaseHeaderLength + (number - 1) * size : number * size;
}

// Both are empty for a record that is not there.
Bytes RecordStore::InMapping(RecordNumber number) {
    // Comparing the start of the next record with the size of the view rejects a record that is
    // only partly mapped.
    const Bytes mapped = mapping_.View();
    return OffsetOf(number + 1) <= mapped.size() ? mapped.subspan(OffsetOf(number), recordSize_)
                                                 : Bytes();
}

Bytes RecordStore::InBlock(RecordNumber number) {
    if (number < block_.first || number >= block_.first + block_.count)
        return {};
    // Subtracting two offsets cancels the dBase header and leaves the distance from the start of
    // the block.
    return Bytes(block_.bytes).subspan(OffsetOf(number) - OffsetOf(block_.first), recordSize_);
}

void RecordStore::ReadStoreRecord(RecordNumber number, Bytes record) {
    CheckNumber(number);
    if (const Bytes held = format_.indexPages ? InMapping(number) : InBlock(number); !held.empty())
        std::copy(held.begin(), held.end(), record.begin());
    else
        Check(file_.ReadAt(OffsetOf(number), record.first(recordSize_)), number);
}

void RecordStore::ReadAhead(RecordNumber number, Bytes record) {
    CheckNumber(number);
    if (InBlock(number).empty()) {
        const RecordNumber count = std::min(RecordsInBlock(recordSize_), slotCount_ - number);
        // The block counts as empty while its bytes are replaced, so a failed read cannot leave it
        // answering for records it does not hold.
        block_.count = 0;
        block_.bytes.resize(static_cast<std::size_t>(count) * recordSize_);
        Check(file_.ReadAt(OffsetOf(number), block_.bytes), number);
        block_.first = number;
        block_.count = count;
    }
    ReadStoreRecord(number, record);
}

void RecordStore::MapForPass() {
    // Records appended after this call lie outside the view, and Put writes them to the file
    // instead.
    if (IsOpen() && !format_.indexPages)
        std::ignore = mapping_.Map(file_, OffsetOf(slotCount_));
}

void RecordStore::DropReadAhead() {
    block_ = {};
    if (!format_.indexPages)
        mapping_.Unmap();
}

void RecordStore::WriteStoreRecord(RecordNumber number, ConstBytes record) {
    CheckNumber(number);
    // Writing record 0 is not a change in itself, so on an otherwise untouched store it is
    // skipped.
    modified_ |= number != 0;
    if (!modified_)
        return;
    const DosError error = Put(number, record);
    // Once a failure has been reported, the program is on its way out, and its exit procedures
    // write back what they hold. One more failure must not keep them from closing the other files.
    if (!StoreHasFailed)
        Check(error, number);
}

// Does not check the number, which lets Append write at slotCount_, where CheckNumber would
// refuse. The block is updated only after the write has succeeded; for a record outside it, held
// is empty and nothing is copied.
DosError RecordStore::Put(RecordNumber number, ConstBytes record) {
    record = record.first(recordSize_);
    const DosError error = InMapping(number).empty() ? file_.WriteAt(OffsetOf(number), record)
                                                     : mapping_.Store(OffsetOf(number), record);
    if (Failed(error))
        return error;
    const Bytes held = InBlock(number);
    std::copy_n(record.begin(), held.size(), held.begin());
    return DosError::None;
}

void RecordStore::SetRootPage(RecordNumber page) {
    // Only memory changes here; the new root reaches the file with the next WriteHeader.
    header_.rootPage = page;
    modified_ = true;
}

// --- Adding and freeing

RecordNumber RecordStore::AddStoreRecord(ConstBytes record) {
    if (!HasFreeSlot())
        return Append(record);

    // The header goes first: a crash in between loses a free slot, never a record.
    const RecordNumber number = header_.freeHead;
    // HasFreeSlot has read the head into work_, so its status is the link to the next free slot.
    // With a chain of 7, then 4, the new record goes into 7 and 4 becomes the head.
    header_.freeHead = work_.Prefix().status;
    header_.freeCount = std::max(header_.freeCount - 1, 0);
    modified_ = true;
    Check(WriteHeader(), 0);
    WriteStoreRecord(number, record);
    return number;
}

RecordNumber RecordStore::Append(ConstBytes record) {
    const RecordNumber number = slotCount_;
    if (number > capacity_)
        Fail(DosError::DiskFull, number);
    if (format_.indexPages)
        MakeRoomFor(number);
    modified_ = true;
    Check(Put(number, record), number);
    // Counted only once the write has succeeded, so a failed append leaves the number of slots as
    // it was.
    ++slotCount_;
    if (number % SlotsBetweenGauges == 0)
        ShowDiskGauge(CurrentList.drive);
    return number;
}

// Grows the mapping well ahead, or by just one page when the disk has no more room than that.
void RecordStore::MakeRoomFor(RecordNumber number) {
    const std::uint64_t needed = OffsetOf(number + 1);
    if (needed <= mapping_.View().size())
        return;
    // Growing by half keeps remapping rare. A need of 40,000 bytes would add 20,000, which is
    // raised to 65,536; from 32 MiB upwards the addition stays at 16 MiB.
    const std::uint64_t growth = std::clamp(needed / 2, SmallestGrowth, LargestGrowth);
    DosError error = mapping_.Map(file_, needed + growth);
    if (error == DosError::DiskFull)
        error = mapping_.Map(file_, needed);
    Check(error, number);
}

void RecordStore::FreeStoreRecord(RecordNumber number) {
    // Freeing record 0 would overwrite the header.
    if (number == 0)
        Fail(DosError::InvalidData, number);
    if (format_.dbase) {
        // Read first because only the mark changes; the rest of the record is kept.
        ReadStoreRecord(number, work_.bytes);
        work_.bytes.front() = DbaseHidden;
        WriteStoreRecord(number, work_.bytes);
        return;
    }
    // A damaged head must not become a link that makes this record look active or hidden.
    const bool linked = header_.freeHead > 0 && header_.freeHead < slotCount_;
    // Blanking the whole record is what lets FreeHeadIsSound recognise a free index page later.
    std::fill_n(work_.bytes.begin(), recordSize_, '\0');
    work_.Prefix().status = linked ? header_.freeHead : Int24(Int24::None);
    // The record goes before the header: the other way round, a crash in between would leave the
    // header naming a slot that still holds live data.
    WriteStoreRecord(number, work_.bytes);
    header_.freeHead = number;
    header_.freeCount = header_.freeCount + 1;
    header_.recordCount = slotCount_;
    Check(WriteHeader(), 0);
}

void RecordStore::ForgetFreeChain() {
    header_.freeHead = Int24::None;
    header_.freeCount = 0;
    header_.recordCount = slotCount_;
    modified_ = true;
    Check(WriteHeader(), 0);
}

// Mends a damaged chain. When the answer is yes, work_ holds the record at its head.
bool RecordStore::HasFreeSlot() {
    // A dBase store stops here, since its freeHead keeps the default None.
    if (header_.freeHead >= FirstEndLink)
        return false;
    if (FreeHeadIsSound())
        return true;
    ForgetFreeChain();
    // Index pages carry no status to find the free ones by, so their chain just stays empty and
    // new pages are appended.
    if (!format_.indexPages)
        RelinkFreeRecords();
    // Relinking may have found nothing; if it did find a record, this test also loads the new head
    // into work_.
    return header_.freeHead < FirstEndLink && FreeHeadIsSound();
}

bool RecordStore::FreeHeadIsSound() {
    const RecordNumber head = header_.freeHead;
    // Tested before the read, which would end the program on a number out of range.
    if (head < 1 || head >= slotCount_)
        return false;
    ReadStoreRecord(head, work_.bytes);
    if (!format_.indexPages)
        return work_.Prefix().IsFree();
    // A page has no status, but only a free one is blank behind its link.
    return head != RootPage() &&
           IsAllZero(Bytes(work_.bytes).first(recordSize_).subspan(sizeof(RecordPrefix)));
}

// Changes nothing but the links, since one of these may be a record whose status is damaged.
void RecordStore::RelinkFreeRecords() {
    // Relies on ForgetFreeChain having set the head to None and the count to 0. Each free record
    // is put in front of the last, so free slots 3 and 8 end up as head 8, then 3, then None.
    for (RecordNumber number = 1; number < slotCount_; ++number) {
        ReadAhead(number, work_.bytes);
        if (!work_.Prefix().IsFree())
            continue;
        work_.Prefix().status = header_.freeHead;
        WriteStoreRecord(number, work_.bytes);
        header_.freeHead = number;
        header_.freeCount = header_.freeCount + 1;
    }
    DropReadAhead();
    Check(WriteHeader(), 0);
}

RecordNumber RecordStore::NextAddRecNo() {
    // More than a query: HasFreeSlot may mend the chain on disk, and it can overwrite work_.
    return HasFreeSlot() ? static_cast<RecordNumber>(header_.freeHead) : slotCount_;
}

bool RecordStore::IsFull() {
    // slotCount_ is the number the next append would get, so equality still leaves room for one
    // record.
    return slotCount_ > capacity_ && !HasFreeSlot();
}

RecordNumber RecordStore::UsedRecordCount() const {
    // The free count comes from the file and may exceed the slots there are, hence the floor of 0.
    return std::max(LastRecord() - header_.freeCount, 0);
}

}  // namespace lettrova
