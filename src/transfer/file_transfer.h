// Sending and receiving the files of the current directory.
#pragma once

#include "platform/ports.h"

namespace lettrova::transfer {

void SendFiles(Port& port);
void ReceiveFiles(Port& port);

// The program QZ-LINK.
void RunTransferProgram();

}  // namespace lettrova::transfer
