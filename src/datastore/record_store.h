// A file of fixed-size records: a native file with its free chain, or a dBase file.
//
// Opening and creating can fail quietly. Every other failure ends the program through the
// data-access error report.
#pragma once

#include <string>
#include <string_view>

#include "datastore/record.h"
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
};

class RecordStore : Pinned {
public:
    // Both lock the file against other programs. Opening a file that is shorter than one record
    // gives ReadPastEnd; creating empties whatever is there.
    DosError OpenRecordFile(std::string_view name, const StoreFormat& format);
    DosError CreateRecordFile(std::string_view name, int recordLength);

    // Both write the header, and do nothing on a closed store.
    void FlushRecordFile();
    void CloseRecordFile();

    bool IsOpen() const;

    // The buffers hold at least one record; only that much of them is moved.
    void ReadStoreRecord(RecordNumber number, Bytes record);
    void WriteStoreRecord(RecordNumber number, ConstBytes record);

    // Takes the most recently freed slot, or appends.
    RecordNumber AddStoreRecord(ConstBytes record);

    // Puts a native record on the free chain; marks a dBase record with "*".
    void FreeStoreRecord(RecordNumber number);

    // The number that the next added record will get.
    RecordNumber NextAddRecNo();

    // Record numbers have run out; adding would be an error.
    bool IsFull();

    RecordNumber RecordSlotCount() const;  // record 0 and free slots included
    RecordNumber LastRecord() const { return RecordSlotCount() - 1; }
    RecordNumber UsedRecordCount() const;  // active and hidden
    RecordNumber FreeRecordCount() const { return LastRecord() - UsedRecordCount(); }
};

// The data-access error report: shows the error, waits for Return, logs it and halts.
[[noreturn]] void ReportStoreError(DosError error, std::string_view fileName, RecordNumber record);

}  // namespace lettrova
