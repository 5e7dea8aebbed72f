/*
 * Carries the transfer's bytes over a port and handles the operator's keys inside the waits. Reads
 * are served from buffer_ through unread_, and the port is asked again only when that view is
 * empty. Each port read and each unfinished write passes through AfterWait, which throws when the
 * line has failed or the deadline of a confirmed cancel has passed.
 */
#include "transfer/serial_line.h"

#include <algorithm>

#include "console/key_reader.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "texts/common.h"

namespace lettrova::transfer {

namespace {

using namespace std::chrono_literals;

constexpr Milliseconds SettlingTime = 50ms;
constexpr Milliseconds LongestWait = 500ms;  // between looks at the clock
constexpr Milliseconds TimeToTellPeer = 1500ms;

}  // namespace

void SerialLine::LookAtKeyboard() {
    const Key key = PollKey();
    // A second F10 asks nothing, so the deadline of 1500 ms is set once and cannot be pushed back.
    if (key == Key::F10 && !Cancelled() && AskYesNo(Message::ConfirmCancel, "Transfer"))
        giveUpAt_ = Uptime() + TimeToTellPeer;
    else if (key == Key::F1)
        ShowHelp();
}

void SerialLine::AfterWait(PortStatus status) {
    if (status == PortStatus::Failed)
        throw TransferEnded{.lineFailed = true};
    if (giveUpAt_ && Uptime() >= *giveUpAt_)
        throw TransferEnded();
    LookAtKeyboard();
}

std::optional<char> SerialLine::ReadLinkByte(Milliseconds patience) {
    for (const Milliseconds end = Uptime() + patience; unread_.empty();) {
        if (Uptime() >= end)
            return std::nullopt;
        std::size_t count = 0;
        // A wait of a minute could outlast the cancel deadline, so after a cancel it is cut into
        // pieces of 500 ms.
        const PortStatus status = port_.Read(
            buffer_, count, std::min(end - Uptime(), Cancelled() ? LongestWait : patience));
        unread_ = {buffer_.data(), count};
        AfterWait(status);
    }
    const char byte = unread_.front();
    unread_.remove_prefix(1);
    return byte;
}

void SerialLine::WriteLinkBytes(std::string_view text) {
    for (ConstBytes bytes = text;;) {
        const PortStatus status = port_.Write(bytes, LongestWait);
        if (status == PortStatus::Ready)
            return;
        AfterWait(status);
    }
}

void SerialLine::FlushLinkInput() {
    // Bytes still on their way get 50 ms to come in, so that they are discarded with the rest.
    Delay(SettlingTime);
    unread_ = {};
    port_.DiscardInput();
}

void SerialLine::ShowStatus(std::string_view text) {
    ShowPrompt(text);
}

}  // namespace lettrova::transfer
