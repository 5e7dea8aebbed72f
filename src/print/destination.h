// The file that takes the output of the disk printer. It stays open from job to job.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lettrova {

struct DestinationSettings {
    std::string name = "A:QXTEXT.TEX";  // the next prompt's default
    bool nameIsGiven = false;           // the next opening does not ask for the name
    bool taggedText = false;
};
inline DestinationSettings DestinationFile;

bool IsDestinationOpen();

// Asks for the name, or takes it from the script, and opens the file. CancelRequested is set when
// it stays closed.
void AskDestinationFile();

// Opens the file when it has to. A failure is reported, and sets CancelRequested.
void WriteDestinationLine(std::string_view text, bool withLineEnd);

// Changes the diskette now when so many bytes would not fit on it.
void ReserveDestinationSpace(std::int64_t bytes);

void CloseDestinationFile();

// Stops the output, saying that there is none for this device.
void RefuseDevice(std::string_view name);

}  // namespace lettrova
