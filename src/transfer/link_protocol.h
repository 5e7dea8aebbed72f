// The packets and blocks that two PCs exchange. docs/formats/link.md describes them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace lettrova::transfer {

inline constexpr std::size_t MaxPacketLength = 63;
inline constexpr std::size_t BlockSize = 16384;

// What the protocol needs of the line and of the operator. A call may end the transfer by throwing.
class Line {
public:
    virtual ~Line() = default;

    // Nothing when no byte has come in the time.
    virtual std::optional<char> ReadLinkByte(Milliseconds patience) = 0;
    virtual void WriteLinkBytes(std::string_view bytes) = 0;
    virtual void FlushLinkInput() = 0;
    virtual void ShowStatus(std::string_view text) = 0;
};

// Both sides wait for each other without limit.
class Link {
public:
    explicit Link(Line& line) : line_(line) {}

    void SendLinkPacket(std::string_view text);
    std::string ReceiveLinkPacket();

    // One try each; false when the sums differ and the block has to go again.
    bool SendBlock(std::string_view block);
    bool ReceiveBlock(std::string& block, std::size_t size);

private:
    char ReadByte();
    std::string ReadBytes(std::size_t count);
    void WaitForAck();
    void WaitForGo();

    Line& line_;
};

}  // namespace lettrova::transfer
