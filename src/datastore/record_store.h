// A file of fixed-size records: a native file with its free chain, or a dBase file.
//
// Opening and creating can fail quietly. Every other failure ends the program through the
// data-access error report.
//
// A record goes to and from the file by one of three ways, which the caller chooses by name:
// - plain: ReadStoreRecord and WriteStoreRecord make one system call for each record;
// - read-ahead: ReadAhead reads a block of records at a time. A write goes to the file as a plain
//   one does and into the block as well, so the block never holds an old record;
// - mapped: an index file always, and a list's data file while a pass that rewrites most of it
//   has asked for MapForPass. A write is a copy into the file's pages, with no system call.
//
// Every write, whichever way it goes, asks the fault hook first, and has reached the operating
// system when it returns: a program that is killed or halts loses nothing it wrote, and only a
// record that was being written at the very moment of a kill can be left part old and part new (a
// mapped write takes its page faults before it copies, to keep that moment short). What is sure to
// outlive a crash of the machine is what was written before the last FlushRecordFile or
// CloseRecordFile. The header is written at every free, flush and close and before a freed slot is
// taken again; on opening, the file's size counts the slots appended since.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "datastore/record.h"
#include "datastore/store_error.h"
#include "platform/files.h"
#include "platform/scope.h"

namespace lettrova {

// Record 0 of a native record file.
struct StoreHeader {
    Int24 freeHead = Int24::None;  // most recently freed record
    Int24 freeCount;
    Int24 rootPage;  // index files only
    Int24 recordCount;
};
static_assert(sizeof(StoreHeader) == 12);

struct StoreFormat {
    int recordLength = 0;
    bool dbase = false;
    int dbaseHeaderLength = 0;
    bool indexPages =
        false;  // the file is mapped, and while it is open may be longer than its pages
};

// The numbers above this one mean hidden and none.
inline constexpr RecordNumber MaxRecordNumber = RecordPrefix::Hidden - 1;

class RecordStore : Pinned {
public:
    // Both lock the file against other programs. Opening a file that is shorter than one record
    // gives ReadPastEnd, and a dBase file whose header disagrees with `format` InvalidData.
    // Creating empties whatever is there.
    DosError OpenRecordFile(std::string_view name, const StoreFormat& format);
    DosError CreateRecordFile(std::string_view name, const StoreFormat& format);
    DosError CreateRecordFile(std::string_view name, int recordLength) {
        return CreateRecordFile(name, StoreFormat{recordLength});
    }

    // Both write the header, and do nothing on a closed store.
    void FlushRecordFile();
    void CloseRecordFile();

    bool IsOpen() const { return file_.IsOpen(); }
    int RecordSize() const { return recordSize_; }

    // The buffers hold at least one record; only that much of them is moved. A number past the
    // last record is a failure.
    void ReadStoreRecord(RecordNumber number, Bytes record);
    void WriteStoreRecord(RecordNumber number, ConstBytes record);

    // Reads by way of a large block that starts at `number`, unless the last block holds it. Until
    // the block is dropped, every read and write of its records goes through it.
    void ReadAhead(RecordNumber number, Bytes record);

    // Maps a data file for a pass that rewrites most of its records, until DropReadAhead. Where
    // the file cannot be mapped, its writes stay plain.
    void MapForPass();

    // Ends both.
    void DropReadAhead();

    // Takes the most recently freed slot, or appends. A slot in use is never taken, whatever the
    // free chain says.
    RecordNumber AddStoreRecord(ConstBytes record);

    // Puts a native record on the free chain; marks a dBase record with "*".
    void FreeStoreRecord(RecordNumber number);

    // Empties the free chain, for a pass that frees every unused slot anew.
    void ForgetFreeChain();

    // The number that the next added record will get.
    RecordNumber NextAddRecNo();

    // Record numbers have run out; adding would be an error.
    bool IsFull();

    RecordNumber RecordSlotCount() const { return slotCount_; }  // record 0 and free slots included
    RecordNumber LastRecord() const { return RecordSlotCount() - 1; }
    RecordNumber UsedRecordCount() const;  // active and hidden
    RecordNumber FreeRecordCount() const { return LastRecord() - UsedRecordCount(); }

    RecordNumber RootPage() const { return header_.rootPage; }
    void SetRootPage(RecordNumber page);

    // The data-access error report for this file.
    [[noreturn]] void Fail(DosError error, RecordNumber number) const;

private:
    struct Block {
        std::vector<char> bytes;
        RecordNumber first = 0;
        RecordNumber count = 0;
    };

    DosError Attach(std::string_view name, const StoreFormat& format, OpenMode mode);
    DosError LoadHeader();
    DosError LoadDbaseHeader(std::uint64_t fileSize);
    DosError WriteHeader();
    DosError FinishFile();
    DosError Detach();

    void Check(DosError error, RecordNumber number) const;
    void CheckNumber(RecordNumber number) const;
    std::uint64_t OffsetOf(RecordNumber number) const;
    Bytes InMapping(RecordNumber number);
    Bytes InBlock(RecordNumber number);
    DosError Put(RecordNumber number, ConstBytes record);
    RecordNumber Append(ConstBytes record);
    void MakeRoomFor(RecordNumber number);

    bool HasFreeSlot();
    bool FreeHeadIsSound();
    void RelinkFreeRecords();

    File file_;
    FileMapping mapping_;
    StoreFormat format_;
    StoreHeader header_;
    int recordSize_ = 0;
    RecordNumber slotCount_ = 1;
    RecordNumber capacity_ = MaxRecordNumber;
    bool modified_ = false;
    Block block_;
    Record work_;
};

}  // namespace lettrova
