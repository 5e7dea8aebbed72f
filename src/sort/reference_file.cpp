/*
 * Writes sorted record numbers to a file and reads them back in portions. The writer gathers
 * entries in buffer_ and puts them out at offset_; Finish has to be called, since it writes the
 * rest and completes the file. The source counts its entries on opening and moves read_ on with
 * each portion.
 */
#include "sort/reference_file.h"

#include <algorithm>
#include <limits>

#include "datastore/list_directory.h"

namespace lettrova {

namespace {

using Entry = Int32;

constexpr std::size_t BufferBytes = 64 << 10;

}  // namespace

std::string ReferenceFileName() {
    return ListBasePath() + ".SRT";
}

void DeleteReferenceFile() {
    const std::string name = ReferenceFileName();
    if (const DosError error = DeleteFile(name); error != DosError::FileNotFound)
        Require(error, name);
}

ReferenceFileWriter::ReferenceFileWriter() {
    DeleteReferenceFile();
    Require(file_.Begin(name_), name_);
}

void ReferenceFileWriter::Add(RecordNumber number) {
    buffer_ += AsText(BytesOf(Entry(number)));
    ++count_;
    if (buffer_.size() >= BufferBytes)
        Flush();
}

void ReferenceFileWriter::Finish() {
    Flush();
    Require(file_.Finish(), name_);
}

void ReferenceFileWriter::Flush() {
    Require(file_.Draft().WriteAt(offset_, buffer_), name_);
    offset_ += buffer_.size();
    buffer_.clear();
}

OrderedSource::OrderedSource() {
    const std::string name = ReferenceFileName();
    const DosError error = file_.Open(name, OpenMode::Read);
    if (error == DosError::FileNotFound)
        return;
    Require(error, name);

    std::uint64_t size = 0;
    Require(file_.Size(size), name);
    // The division drops a partial entry at the end: 10 bytes hold 2 entries of 4 bytes. The cap
    // keeps the count within RecordNumber.
    count_ = static_cast<RecordNumber>(
        std::min<std::uint64_t>(size / sizeof(Entry), std::numeric_limits<RecordNumber>::max()));
    if (count_ == 0)
        DeleteReferenceFile();
}

std::vector<RecordNumber> OrderedSource::ReadEntries(int most) {
    // With 10 entries, 8 of them read, a request for 5 gives the last 2; after that the result is
    // empty.
    std::vector<Entry> entries(std::min(most, count_ - read_));
    if (entries.empty())
        return {};
    const Bytes bytes(reinterpret_cast<char*>(entries.data()), entries.size() * sizeof(Entry));
    Require(file_.ReadAt(read_ * sizeof(Entry), bytes), file_.Path());
    read_ += static_cast<RecordNumber>(entries.size());
    return {entries.begin(), entries.end()};
}

}  // namespace lettrova
