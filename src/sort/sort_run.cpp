/*
 * Keeps sorted runs as plain bytes, either in a work file or in expanded memory, and moves whole
 * records in and out of them through buffers. RunWriter gathers records and appends them to a
 * SortRun, which passes each block on with its offset; RunReader later fetches them in the same
 * order. A run has to be closed by its writer before it is read. Errors leave as a SortFailure,
 * and the destructors then give back the file or the pages.
 */
#include "sort/sort_run.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/expanded_memory.h"
#include "platform/files.h"
#include "sort/sort_result.h"

namespace lettrova {

namespace {

// The I/O result of a transfer that moved fewer bytes than it was asked to.
constexpr int ShortTransfer = -1;

void Check(DosError error) {
    if (Failed(error))
        throw SortFailure{SortResult::WorkFileError,
                          error == DosError::ReadPastEnd ? ShortTransfer : static_cast<int>(error)};
}

void CheckEms(bool granted) {
    if (!granted)
        throw SortFailure{SortResult::EmsError};
}

// The file is closed between its writing and its reading, since there may be thousands.
class FileRun final : public SortRun {
public:
    explicit FileRun(std::string name) : name_(std::move(name)) {
        Check(file_.Open(name_, OpenMode::Create));
    }
    ~FileRun() override {
        if (!name_.empty())
            std::ignore = DeleteFile(name_);
    }

    void FinishWriting() override { Check(file_.Close()); }

    void ReadAt(std::int64_t offset, Bytes into) override {
        // The first read opens the file, which then stays open until the run is discarded.
        if (!file_.IsOpen())
            Check(file_.Open(name_, OpenMode::Read));
        Check(file_.ReadAt(offset, into));
    }

    void Discard() override {
        Check(file_.Close());
        Check(DeleteFile(name_));
        // The name is cleared only after the deletion has succeeded, and tells the destructor that
        // nothing is left to delete.
        name_.clear();
    }

private:
    void WriteAt(std::int64_t offset, ConstBytes bytes) override {
        Check(file_.WriteAt(offset, bytes));
    }

    std::string name_;
    File file_;
};

class EmsRun final : public SortRun {
public:
    explicit EmsRun(int pages) : handle_(EmsAllocate(pages)) { CheckEms(handle_.has_value()); }
    ~EmsRun() override {
        if (handle_)
            std::ignore = EmsRelease(*handle_);
    }

    void ReadAt(std::int64_t offset, Bytes into) override {
        for (std::size_t done = 0; done < into.size();) {
            // With pages of 16,384 bytes, 1000 bytes from offset 16,000 are fetched as 384 from
            // one page and 616 from the next.
            const Bytes piece = MapPiece(offset + done, into.size() - done);
            std::ranges::copy(piece, &into[done]);
            done += piece.size();
        }
    }

    void Discard() override {
        CheckEms(EmsRelease(*handle_));
        handle_.reset();
    }

private:
    void WriteAt(std::int64_t offset, ConstBytes bytes) override {
        for (std::size_t done = 0; done < bytes.size();) {
            const Bytes piece = MapPiece(offset + done, bytes.size() - done);
            std::ranges::copy(bytes.subspan(done, piece.size()), piece.begin());
            done += piece.size();
        }
    }

    // As much of a stretch of the run as lies in one page. A whole buffer can touch five pages,
    // which is one more than the frame holds.
    Bytes MapPiece(std::size_t offset, std::size_t length) const {
        // Every piece is mapped into the same page of the frame, so the bytes returned must be
        // copied before the next call replaces them.
        CheckEms(EmsMap(*handle_, static_cast<int>(offset / EmsPageSize), 0));
        const Bytes rest = EmsPageFrame(0).subspan(offset % EmsPageSize);
        return rest.first(std::min(length, rest.size()));
    }

    std::optional<EmsHandle> handle_;
};

std::size_t WholeRecords(std::int64_t bufferBytes, int recordSize) {
    // A buffer of 1000 bytes holds 21 records of 47 and becomes 987 bytes. One of 0 bytes, which a
    // plan can give, becomes a single record.
    return std::max<std::int64_t>(bufferBytes / recordSize, 1) * recordSize;
}

}  // namespace

void SortRun::Append(ConstBytes bytes) {
    WriteAt(size_, bytes);
    // The size grows after the write, so a failed write leaves it as it was.
    size_ += std::ssize(bytes);
}

std::unique_ptr<SortRun> CreateFileRun(std::string name) {
    return std::make_unique<FileRun>(std::move(name));
}

std::unique_ptr<SortRun> CreateEmsRun(int pages) {
    return std::make_unique<EmsRun>(pages);
}

RunWriter::RunWriter(SortRun& run, int recordSize, std::int64_t bufferBytes)
    : run_(run), recordSize_(recordSize), buffer_(WholeRecords(bufferBytes, recordSize)) {}

void RunWriter::Write(const char* record) {
    // The buffer is an exact multiple of the record size, so `filled_` meets its end exactly and
    // no record is split.
    if (filled_ == buffer_.size())
        Flush();
    std::copy_n(record, recordSize_, &buffer_[filled_]);
    filled_ += recordSize_;
}

void RunWriter::Close() {
    // The last records are still in the buffer here. There is no destructor to write them, so a
    // writer that is not closed loses them.
    Flush();
    run_.FinishWriting();
}

void RunWriter::Flush() {
    run_.Append(Bytes(buffer_).first(std::exchange(filled_, 0)));
}

RunReader::RunReader(SortRun& run, int recordSize, std::int64_t bufferBytes)
    : run_(&run), recordSize_(recordSize), buffer_(WholeRecords(bufferBytes, recordSize)) {}

bool RunReader::Advance() {
    // On the first call `filled_` is 0, so this step always leads to a refill, which sets the
    // position back to 0. Current may be used only after a call that returned true.
    position_ += recordSize_;
    if (position_ < filled_)
        return true;
    position_ = 0;
    filled_ = std::min<std::size_t>(buffer_.size(), run_->Size() - offset_);
    if (filled_ == 0)
        return false;
    run_->ReadAt(offset_, Bytes(buffer_).first(filled_));
    offset_ += static_cast<std::int64_t>(filled_);
    return true;
}

}  // namespace lettrova
