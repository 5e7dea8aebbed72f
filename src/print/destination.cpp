/*
 * Writes printed lines to a file on disk, asking for its name when none is open. One file is open
 * at a time, and its state is kept in the variables below. Opening loops through TryToOpen until a
 * file is open or the user gives up; CancelRequested then tells which. Space is reserved before
 * each write, and that may close the file and go on with another on the next diskette.
 */
#include "print/destination.h"

#include <utility>

#include "batch/script.h"
#include "console/file_names.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "console/text_file.h"
#include "datastore/list_directory.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "entry/form.h"
#include "platform/program.h"
#include "print/print_job.h"
#include "print/printers.h"
#include "texts/common.h"
#include "texts/print.h"

namespace lettrova {

namespace {

constexpr std::string_view TapeName = "TAPE:";

File Output;
std::string OutputName;  // of the open file; a form may name the next one meanwhile
// Also the offset of the next write, so it has to grow with each one.
std::uint64_t OutputSize = 0;
// Counted down here after each write instead of asking the system again.
std::int64_t FreeSpace = 0;

// The order after Cancel must match the choices in AskAboutExistingFile, whose result is cast to
// this type.
enum class Existing { Cancel = NoChoice, Rename, Overwrite, Append };

char Drive() {
    return ExpandPath(OutputName).front();
}

void OfferDefaultName() {
    std::string& name = DestinationFile.name;
    if (!DestinationFile.taggedText && !Directory.defaultDestinationName)
        name = ReplaceExtension(name, "TEX");
    else if (name.empty())
        name = Concat(CurrentList.drive, ':', ListFileName(), ".VP");
}

// False for F10.
bool AskName() {
    if (BatchRunning)
        return true;
    // The mark is used up here, so if this name is refused, the next round asks.
    if (std::exchange(DestinationFile.nameIsGiven, false))
        return true;
    const std::optional<std::string> name = PromptText({.prompt = "Enter destination filename ",
                                                        .width = 30,
                                                        .defaultText = DestinationFile.name,
                                                        .helpName = "OUTPUT FILE"});
    DestinationFile.name = UpperCaseAscii(name.value_or(DestinationFile.name));
    return name.has_value();
}

// A name that is not in use counts as Overwrite, since Open then creates the file.
Existing AskAboutExistingFile() {
    if (!PlainFileExists(DestinationFile.name))
        return Existing::Overwrite;
    if (BatchRunning)
        return Batch.overwriteOutput ? Existing::Overwrite : Existing::Append;
    const ScopedValue context(HelpContext, "FILE EXISTS");
    return static_cast<Existing>(ChooseLetteredItem(
        "File Already Exists",
        {"Rename Output File", "Overwrite File", "Append Data to End of File"}, 27));
}

bool Open(Existing existing) {
    const OpenMode mode = existing == Existing::Append ? OpenMode::Update : OpenMode::Create;
    // With Append the size becomes the place where writing goes on. If either call fails, the file
    // is closed, as callers judge by IsDestinationOpen.
    if (Failed(Output.Open(DestinationFile.name, mode)) || Failed(Output.Size(OutputSize))) {
        Output = File();
        return false;
    }
    OutputName = DestinationFile.name;
    // If the space can't be found out it counts as 0, and the first line asks for another
    // diskette.
    FreeSpace = static_cast<std::int64_t>(GetDiskSpace(Drive()).value_or(DiskSpace{}).free);
    return true;
}

// In list maintenance the printout goes on under another name; elsewhere it is over, giving true.
bool RefuseTape() {
    if (BatchRunning || !Contains(ProgramPath(), "MAINT")) {
        RefuseDevice(TapeName);
        return true;
    }
    return ShowMessage(Message::DeviceNotSupported, TapeName).f10;
}

// False when it is worth asking again.
bool TryToOpen() {
    // True ends the asking but does not mean success: after F10 the file is simply still closed.
    if (!AskName())
        return true;
    if (DestinationFile.name == TapeName)
        return RefuseTape();
    const Existing existing = AskAboutExistingFile();
    if (existing == Existing::Rename)
        return false;
    if (existing == Existing::Cancel || Open(existing))
        return true;
    if (!BatchRunning)
        return ShowMessage(Message::CannotOpenOutput).f10;
    EndBatchScript(BatchEnd::Error, Concat("Cannot Open ", DestinationFile.name));
    return true;
}

void NextDiskette() {
    // Taken from the open file's name before asking replaces it.
    const char drive = Drive();
    CloseDestinationFile();
    CancelRequested = true;
    if (drive > 'B' || BatchRunning)
        return FailPrintout(Message::DiskFull, "1");
    // Goes round again while a file was opened on a diskette with no free space.
    // AskDestinationFile resets CancelRequested, which was set above.
    do {
        if (ShowMessage(Message::NextDiskette, Concat(drive, ':')).f10)
            CancelRequested = true;
        else
            AskDestinationFile();
    } while (!CancelRequested && FreeSpace <= 0);
}

}  // namespace

bool IsDestinationOpen() {
    return Output.IsOpen();
}

void AskDestinationFile() {
    const ScopedValue topic(ExplicitHelpTopic, 0);
    Output = File();
    if (BatchRunning)
        DestinationFile.name = TakeBatchOutputName();
    else if (!DestinationFile.nameIsGiven)
        OfferDefaultName();

    while (!TryToOpen()) {
    }
    CancelRequested = !IsDestinationOpen();
    PrintJob.line = 1;
}

void WriteDestinationLine(std::string_view text, bool withLineEnd) {
    if (!CancelRequested && !IsDestinationOpen())
        AskDestinationFile();
    const std::string bytes = Concat(text, withLineEnd ? LineEnd : "");
    // Room for a line end is reserved even if none is written. This may change the file, so it
    // comes before the write, and a line is not split between diskettes.
    ReserveDestinationSpace(Length(text) + Length(LineEnd));
    if (CancelRequested)
        return;

    if (const DosError error = Output.WriteAt(OutputSize, bytes); Failed(error)) {
        CloseDestinationFile();
        return FailPrintout(Message::OutputFailed,
                            Concat(OutputName, ": ", DescribeDosError(error)));
    }
    OutputSize += bytes.size();
    FreeSpace -= Length(bytes);
    PrintJob.line += withLineEnd ? 1 : 0;
}

void ReserveDestinationSpace(std::int64_t bytes) {
    if (IsDestinationOpen() && !CancelRequested && FreeSpace < bytes)
        NextDiskette();
}

void CloseDestinationFile() {
    if (!IsDestinationOpen())
        return;
    // The set-up noted for the disk slot belonged to the file now closed.
    ForgetSlotSetUp(DiskSlot);
    Output = File();
}

void RefuseDevice(std::string_view name) {
    FailPrintout(Message::DeviceNotSupported, name);
}

}  // namespace lettrova
