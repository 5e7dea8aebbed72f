// Sending and receiving the files of the current directory.
#pragma once

#include <string_view>

#include "platform/ports.h"

namespace lettrova::transfer {

inline constexpr std::string_view TransferHelpName = "FILE TRANSFER";

void SendFiles(Port& port);
void ReceiveFiles(Port& port);

// The program QZ-LINK.
void RunTransferProgram();

}  // namespace lettrova::transfer
