// The port of the slot that is printing, and the operator's say while it is busy.
#pragma once

#include <string_view>

#include "platform/ports.h"
#include "platform/scope.h"

namespace lettrova {

void OpenPrinterPort(int slot);
void ClosePrinterPort();

// Returns when the bytes are delivered or the printout is cancelled.
void SendToPrinterPort(std::string_view bytes);

// Returns when the device on a serial port has sent one of the characters, or after a cancel.
void AwaitFromPrinterPort(std::string_view characters);

// A cancel takes effect only at the end of the scope, so that a printer is never left in the middle
// of a graphics command. A printer that takes nothing is still given up at once.
class [[nodiscard]] DeferredCancel : Pinned {
public:
    DeferredCancel();
    ~DeferredCancel();
};

}  // namespace lettrova
