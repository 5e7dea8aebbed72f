// Loading and saving screens. docs/formats/screens.md describes the files.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "console/text.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/screen.h"
#include "dialogue/window.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/program.h"
#include "texts/common.h"

namespace lettrova {

namespace {

constexpr int LastRecordNumber = std::numeric_limits<std::int16_t>::max();
constexpr std::int16_t NoRecord = -1;
constexpr std::size_t HeapReserve = 10'600;

template <Stored T>
DosError ReadRecords(std::string_view path, std::vector<T>& records) {
    std::string contents;
    const DosError error = ReadWholeFile(path, contents);
    records.resize(Failed(error) ? 0 : contents.size() / sizeof(T));
    if (!records.empty())
        std::memcpy(records.data(), contents.data(), records.size() * sizeof(T));
    return error;
}

struct Chain {
    std::vector<int> records;  // as far as the links could be followed
    bool closed = false;       // the last one leads back to the first
};

Chain FollowChain(std::span<const FieldDescriptor> file, int first) {
    Chain chain;
    std::vector<bool> visited(file.size());
    int record = first;
    while (record >= 0 && record < std::ssize(file) && !visited[record]) {
        visited[record] = true;
        chain.records.push_back(record);
        record = file[record].nextRecord;
    }
    chain.closed = !chain.records.empty() && record == first;
    return chain;
}

void ClearMemoryOnlyBytes(FieldDescriptor& field) {
    field.unused100 = {};
    field.storedType = FieldType::None;
    field.unused103 = {};
}

// --- Loading

// Large enough to show the reason, and tied to no record, so that saving it harms no other screen.
WindowRecord StandInHeader() {
    WindowRecord window = DefineWindow({.title = "Corrupted Screen File",
                                        .x1 = 2,
                                        .x2 = 79,
                                        .y1 = 2,
                                        .y2 = 22,
                                        .frame = {LightGrey, Blue},
                                        .text = {Yellow, Black}});
    window.firstFieldRecord = NoRecord;
    window.ownRecord = NoRecord;
    return window;
}

void AppendFatalError(Screen& screen, std::string_view reason) {
    FieldDescriptor prompt;
    prompt.text = Concat("Fatal Error ", reason);
    prompt.column = 15;
    prompt.row = 10;
    prompt.colours = {Yellow, Red};

    FieldDescriptor input;  // gives an editor somewhere to wait
    input.kind = FieldKind::Input;
    input.column = 15;
    input.row = 11;
    input.colours = {Blue, Blue};

    screen.fields.insert(screen.fields.end(), {prompt, input});
    screen.damaged = true;
    SoundBell();
}

void LoadFields(Screen& screen, std::span<const FieldDescriptor> file) {
    const Chain chain = FollowChain(file, screen.window.firstFieldRecord);
    const std::size_t heap = FreeHeapBytes();
    for (int record : chain.records) {
        if (heap < HeapReserve + screen.fields.size() * sizeof(FieldDescriptor)) {
            AppendFatalError(screen, "Out of Memory");
            return;
        }
        ClearMemoryOnlyBytes(screen.fields.emplace_back(file[record]));
    }
    if (!chain.closed)
        AppendFatalError(screen, " List is Corrupted");
}

// --- Saving

template <Stored T>
std::vector<T> ReadRecordsToChange(std::string_view path) {
    std::vector<T> records;
    if (const DosError error = ReadRecords(path, records); error != DosError::FileNotFound)
        Require(error, path);
    return records;
}

template <Stored T>
void PutRecord(std::vector<T>& records, int number, const T& record, std::string_view path) {
    if (number > LastRecordNumber)
        RaiseRuntimeError(RuntimeError::OutOfRange, Concat(path, " has no room for more records"));
    if (number >= std::ssize(records))
        records.resize(number + 1);
    records[number] = record;
}

template <Stored T>
bool SameBytes(const T& one, const T& other) {
    return std::ranges::equal(BytesOf(one), BytesOf(other));
}

template <Stored T>
DosError WriteDraft(FileReplacement& replacement, std::string_view path,
                    const std::vector<T>& records) {
    const ConstBytes bytes(reinterpret_cast<const char*>(records.data()),
                           records.size() * sizeof(T));
    if (const DosError error = replacement.Begin(path); Failed(error))
        return error;
    return replacement.Draft().WriteAt(0, bytes);
}

// The records of the old chain, then new ones at the end of the file.
std::vector<int> ChooseRecords(std::span<const FieldDescriptor> file, int first, int count) {
    const Chain old = FollowChain(file, first);
    // A broken link may lead into another screen's chain.
    const int reusable = std::min(static_cast<int>(old.records.size()), old.closed ? count : 1);

    std::vector<int> records(count);
    std::iota(std::copy_n(old.records.begin(), reusable, records.begin()), records.end(),
              static_cast<int>(file.size()));
    return records;
}

// Writes the screen's fields into the records, linked in that order.
void PutFields(std::vector<FieldDescriptor>& file, const Screen& screen,
               const std::vector<int>& records, std::string_view path) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        FieldDescriptor field = screen.fields[i];
        if (field.storedType != FieldType::None)
            field.type = field.storedType;
        ClearMemoryOnlyBytes(field);
        field.nextRecord = static_cast<std::int16_t>(records[(i + 1) % records.size()]);
        PutRecord(file, records[i], field, path);
    }
}

// The two files as they stand, and as the save leaves them.
struct ScreenSave {
    const ScreenFiles& files;
    int number;
    std::vector<WindowRecord> oldHeaders = {};
    std::vector<FieldDescriptor> oldFields = {};
    std::vector<WindowRecord> headers = {};
    std::vector<FieldDescriptor> fields = {};
};

struct FileFault {
    DosError error = DosError::None;
    std::string_view path;
    bool changedNothing = true;  // neither file had taken its new place yet
};

// Both files are drafted before either takes its place, so a full disk changes nothing. The
// fields go first, so no header ever names a chain that is not there.
FileFault ReplaceBoth(const ScreenFiles& files, const std::vector<WindowRecord>& headers,
                      const std::vector<FieldDescriptor>& fields) {
    FileReplacement newFields;
    FileReplacement newHeaders;
    if (const DosError error = WriteDraft(newFields, files.fields, fields); Failed(error))
        return {error, files.fields};
    if (const DosError error = WriteDraft(newHeaders, files.headers, headers); Failed(error))
        return {error, files.headers};
    if (const DosError error = newFields.Finish(); Failed(error))
        return {error, files.fields};
    return {newHeaders.Finish(), files.headers, false};
}

void Require(const FileFault& fault) {
    Require(fault.error, fault.path);
}

// A full disk that stopped the save before either file changed is told, and refuses it; any other
// failure ends the program.
bool WentThrough(const FileFault& fault) {
    if (!fault.changedNothing)
        Require(fault);
    return WriteWentThrough(fault.error, fault.path);
}

// Whether the chain that the stored header leads to is rewritten in place. Taking the new fields
// first would then put them under the old header.
bool RewritesStoredChain(const ScreenSave& save) {
    if (save.number >= std::ssize(save.oldHeaders) ||
        SameBytes(save.oldHeaders[save.number], save.headers[save.number]))
        return false;
    const Chain stored = FollowChain(save.oldFields, save.oldHeaders[save.number].firstFieldRecord);
    return std::ranges::any_of(stored.records, [&save](int record) {
        return !SameBytes(save.oldFields[record], save.fields[record]);
    });
}

// The new fields are first stored whole beyond the end of the file, and the header turned to them;
// only then is the old chain rewritten and the header turned back, so that at any moment the files
// hold the old screen or the new one. Gives the header that is stored at the end, or nothing when a
// full disk kept the first step from changing anything.
std::optional<WindowRecord> SaveThroughCopy(const ScreenSave& save, const Screen& screen) {
    const int copyStart = static_cast<int>(save.fields.size());
    if (copyStart + screen.FieldCount() - 1 > LastRecordNumber) {  // no room for a copy
        if (!WentThrough(ReplaceBoth(save.files, save.headers, save.fields)))
            return std::nullopt;
        return save.headers[save.number];
    }
    std::vector<int> copyRecords(screen.FieldCount());
    std::iota(copyRecords.begin(), copyRecords.end(), copyStart);

    std::vector<FieldDescriptor> withCopy = save.fields;
    PutFields(withCopy, screen, copyRecords, save.files.fields);
    std::vector<WindowRecord> turned = save.headers;
    turned[save.number].firstFieldRecord = static_cast<std::int16_t>(copyStart);

    std::vector<FieldDescriptor> oldChainKept = withCopy;
    std::ranges::copy(save.oldFields, oldChainKept.begin());
    if (!WentThrough(ReplaceBoth(save.files, turned, oldChainKept)))
        return std::nullopt;

    // The new screen stands now. A failure from here on leaves it standing through the copy.
    if (Failed(ReplaceBoth(save.files, save.headers, withCopy).error))
        return turned[save.number];
    FileReplacement shortened;
    if (!Failed(WriteDraft(shortened, save.files.fields, save.fields)))
        std::ignore = shortened.Finish();  // else the copy stays behind, unreferenced
    return save.headers[save.number];
}

}  // namespace

Screen LoadScreen(const ScreenFiles& files, int number) {
    std::vector<WindowRecord> headers;
    std::vector<FieldDescriptor> fields;
    if (Failed(ReadRecords(files.headers, headers)))
        ShowMessage(Message::CannotOpenFile, "Screen File");
    if (Failed(ReadRecords(files.fields, fields)))
        ShowMessage(Message::CannotOpenFile, "Field File");

    Screen screen;
    number = std::abs(number);
    screen.window = number < std::ssize(headers) ? headers[number] : StandInHeader();
    LoadFields(screen, fields);
    return screen;
}

std::optional<WindowRecord> ReadScreenHeader(const ScreenFiles& files, int number) {
    File file;
    WindowRecord header;
    if (number < 0 || Failed(file.Open(files.headers, OpenMode::Read)) ||
        Failed(file.ReadRecord(number, header)))
        return std::nullopt;
    return header;
}

int CountScreens(const ScreenFiles& files) {
    FileInfo info;
    if (Failed(GetFileInfo(files.headers, info)))
        return 0;
    return static_cast<int>(
        std::min<std::uint64_t>(info.size / sizeof(WindowRecord), LastRecordNumber + 1));
}

std::optional<int> SaveScreen(Screen& screen, int number, const ScreenFiles& files) {
    if (screen.fields.empty())
        RaiseRuntimeError(RuntimeError::OutOfRange, "a screen without fields cannot be saved");
    ScreenSave save{.files = files,
                    .number = number,
                    .oldHeaders = ReadRecordsToChange<WindowRecord>(files.headers),
                    .oldFields = ReadRecordsToChange<FieldDescriptor>(files.fields)};
    if (save.number < 0)
        save.number = static_cast<int>(save.oldHeaders.size());

    WindowRecord header = screen.window;
    if (header.firstFieldRecord < 0 && header.ownRecord == NoRecord)
        header.ownRecord = static_cast<std::int16_t>(save.number);
    const std::vector<int> records =
        ChooseRecords(save.oldFields, header.firstFieldRecord, screen.FieldCount());
    save.fields = save.oldFields;
    PutFields(save.fields, screen, records, files.fields);
    header.firstFieldRecord = static_cast<std::int16_t>(records.front());
    header.deleted = false;
    header.unused72 = {};
    save.headers = save.oldHeaders;
    PutRecord(save.headers, save.number, header, files.headers);

    if (RewritesStoredChain(save)) {
        const std::optional<WindowRecord> stored = SaveThroughCopy(save, screen);
        if (!stored)
            return std::nullopt;
        header = *stored;
    } else if (!WentThrough(ReplaceBoth(files, save.headers, save.fields))) {
        return std::nullopt;
    }
    screen.window = header;
    return save.number;
}

}  // namespace lettrova
