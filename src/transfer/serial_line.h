// COM1 as the line of a transfer, with the operator's F10 in every wait.
#pragma once

#include <array>

#include "platform/ports.h"
#include "transfer/link_protocol.h"

namespace lettrova::transfer {

// Thrown out of a wait: the operator has given up, or the line has gone.
struct TransferEnded {
    bool lineFailed = false;
};

class SerialLine final : public Line {
public:
    explicit SerialLine(Port& port) : port_(port) {}

    std::optional<char> ReadLinkByte(Milliseconds patience) override;
    void WriteLinkBytes(std::string_view bytes) override;
    void FlushLinkInput() override;
    void ShowStatus(std::string_view text) override;

    // After a cancel the waits go on for a moment, so that a peer that answers can still be told.
    // Then they throw, whatever the line is carrying.
    bool Cancelled() const { return giveUpAt_.has_value(); }
    void LookAtKeyboard();

private:
    void AfterWait(PortStatus status);

    Port& port_;
    std::array<char, BlockSize> buffer_{};
    std::string_view unread_;
    std::optional<Milliseconds> giveUpAt_;
};

}  // namespace lettrova::transfer
