/*
 * Moves short packets and larger blocks between two PCs so that damaged ones are noticed and sent
 * again. The receiver opens each exchange by repeating LinkAck until the sender replies with
 * LinkNak; then the data goes across, and the same two bytes serve as the verdict. A packet is
 * repeated here until it is acknowledged, while a block's sum travels in a packet of its own and a
 * failed block is left to the caller to repeat.
 */
#include "transfer/link_protocol.h"

#include <numeric>

#include "console/numbers.h"

namespace lettrova::transfer {

namespace {

using namespace std::chrono_literals;

constexpr char LinkAck = '\x04';  // the receiver is ready; a packet or block is good
constexpr char LinkNak = '\x03';  // the sender begins; a packet or block is bad

constexpr Milliseconds ReadyInterval = 250ms;
constexpr Milliseconds CharacterPause = 10ms;

unsigned char Sum(std::string_view bytes) {
    return std::accumulate(
        bytes.begin(), bytes.end(), static_cast<unsigned char>(0),
        [](unsigned char sum, char byte) { return static_cast<unsigned char>(sum + byte); });
}

}  // namespace

char Link::ReadByte() {
    while (true) {
        if (const std::optional<char> byte = line_.ReadLinkByte(1min))
            return *byte;
    }
}

std::string Link::ReadBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = ReadByte();
    return bytes;
}

void Link::WaitForAck() {
    line_.ShowStatus("Waiting For Acknowledge");
    while (ReadByte() != LinkAck) {
    }
    line_.WriteLinkBytes({&LinkNak, 1});
    // Ready signals that piled up earlier must go, or the read after the packet would take one of
    // them as approval.
    line_.FlushLinkInput();
    line_.ShowStatus("       Sending         ");
}

void Link::WaitForGo() {
    line_.ShowStatus("Ready To Receive");
    // byte starts empty, so the first signal goes out at once; another follows each 250 ms of
    // silence, and stray bytes are dropped.
    for (std::optional<char> byte; byte != LinkNak; byte = line_.ReadLinkByte(ReadyInterval)) {
        if (!byte)
            line_.WriteLinkBytes({&LinkAck, 1});
    }
    line_.ShowStatus("   Receiving    ");
}

void Link::SendLinkPacket(std::string_view text) {
    text = text.substr(0, MaxPacketLength);
    const auto send = [this](char byte) { line_.WriteLinkBytes({&byte, 1}); };
    do {
        WaitForAck();
        send(static_cast<char>(text.size()));
        for (char character : text) {
            Delay(CharacterPause);
            send(character);
        }
        send(static_cast<char>(Sum(text)));
    } while (ReadByte() != LinkAck);
}

std::string Link::ReceiveLinkPacket() {
    while (true) {
        WaitForGo();
        const auto length = static_cast<unsigned char>(ReadByte());
        std::string text;
        bool good = false;
        // For a length over 63 nothing more is read as text; good stays false, and the packet is
        // asked for again.
        if (length <= MaxPacketLength) {
            text = ReadBytes(length);
            good = static_cast<unsigned char>(ReadByte()) == Sum(text);
        }
        // What is left of a packet whose length was garbled must not be taken for the next.
        if (!good) {
            while (line_.ReadLinkByte(ReadyInterval)) {
            }
        }
        line_.WriteLinkBytes({good ? &LinkAck : &LinkNak, 1});
        if (good)
            return text;
    }
}

bool Link::SendBlock(std::string_view block) {
    WaitForAck();
    line_.WriteLinkBytes(block);
    // The sum is kept modulo 256, so bytes 255 and 2 give 1. The read after this packet is the
    // verdict on the block, separate from the packet's own acknowledgement.
    SendLinkPacket(LongToText(Sum(block)));
    return ReadByte() == LinkAck;
}

bool Link::ReceiveBlock(std::string& block, std::size_t size) {
    WaitForGo();
    block = ReadBytes(size);
    const bool good = ParseWholeNumber(ReceiveLinkPacket()) == Sum(block);
    line_.WriteLinkBytes({good ? &LinkAck : &LinkNak, 1});
    return good;
}

}  // namespace lettrova::transfer
