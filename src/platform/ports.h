// The printer and serial ports: the entries of the home's ports/ folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/scope.h"

namespace lettrova {

enum class PortName { Lpt1, Lpt2, Lpt3, Com1, Com2, Com3, Com4, Prn };

std::string_view PortText(PortName name);  // "LPT1"

enum class Parity { None, Odd, Even };

struct LineSettings {
    int baud = 9600;
    int dataBits = 8;
    Parity parity = Parity::None;
    int stopBits = 1;

    // From the parameter byte of the PC's serial service, as the list directory stores it.
    static LineSettings FromParameterByte(unsigned char parameters);
};

enum class PortStatus {
    Ready,
    Busy,    // nothing could be moved in the time given; trying again may succeed
    Failed,  // the port is gone or its disk is full
};

// No call waits longer than it is told to, so a dead port never freezes the keyboard. Waits sleep,
// show the screen, and end early when a key is waiting.
class Port : Pinned {
public:
    // A missing entry becomes a plain file when something is first written.
    explicit Port(PortName name);
    ~Port();

    // A terminal device, which can answer; not a plain file that only collects output.
    bool IsLine() const;

    // Makes a line raw and gives it these settings. Other kinds of port ignore it.
    void Configure(const LineSettings& settings);

    // Sends as much as the port takes and drops that from the front of `bytes`. Ready means all.
    PortStatus Write(ConstBytes& bytes, Milliseconds timeout);

    // Ready means that `count` bytes, at least one, have been put at the front of `into`.
    PortStatus Read(Bytes into, std::size_t& count, Milliseconds timeout);

    void DiscardInput();

    // A port without modem control lines ignores it.
    void SetModemOutputs(bool dataTerminalReady, bool requestToSend);

private:
    PortName name_;
    int descriptor_ = -1;
};

}  // namespace lettrova
