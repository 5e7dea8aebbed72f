/*
 * Delivers bytes to the current slot's port and lets the operator cancel while the device is slow.
 * State holds the slot, its port and whether a cancel is deferred; without a port the text goes to
 * the destination file. Writing and awaiting both run through Persist, which repeats short
 * attempts until one succeeds, the operator cancels or FailPrintout gives up. CancelRequested
 * records the wish to stop, PrintoutCancelled ends the loops, and DeferredCancel can keep the
 * first from setting the second for a while.
 */
#include "print/printer_port.h"

#include <optional>

#include "batch/script.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "console/video.h"
#include "datastore/list_directory.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "platform/program.h"
#include "print/destination.h"
#include "print/print_job.h"
#include "print/printers.h"
#include "texts/print.h"

namespace lettrova {

namespace {

using namespace std::chrono_literals;

constexpr Milliseconds TryTime = 200ms;
constexpr int TriesBeforePrompt = 5;
// With 200 ms between tries, 300 of them give an unattended printout about a minute without
// progress before it fails.
constexpr int TriesUnattended = 300;

struct PortState {
    PrinterSlot slot;
    PortName name = PortName::Lpt1;
    std::optional<Port> port;  // none for the destination file
    bool deferring = false;
} State;

// Disk is the one code without a port; a code not listed here falls back to Lpt1.
std::optional<PortName> NameOf(PortCode code) {
    switch (code) {
        case PortCode::Lpt2: return PortName::Lpt2;
        case PortCode::Lpt3: return PortName::Lpt3;
        case PortCode::Com1: return PortName::Com1;
        case PortCode::Com2: return PortName::Com2;
        case PortCode::DosPrinter: return PortName::Prn;
        case PortCode::Disk: return std::nullopt;
        default: return PortName::Lpt1;
    }
}

// The two slowest speeds of the PC's serial service stand for the two that it lacks.
LineSettings SerialSettings(Byte parameters) {
    const LineSettings given = LineSettings::FromParameterByte(parameters);
    // Speeds above 150 are used as stored. 110 becomes 19200 and the rest 38400, and the other
    // settings in the stored byte are then ignored.
    if (given.baud > 150)
        return given;
    return {.baud = given.baud == 110 ? 19200 : 38400, .stopBits = 2};
}

bool ReportsReadiness() {
    // Relies on the order of PortCode, where the codes up to Lpt3 stand first. The answer decides
    // whether Persist may show its prompt.
    return State.slot.port <= PortCode::Lpt3 && !LacksStatusLines(State.slot);
}

class PrinterPrompt {
public:
    explicit PrinterPrompt(std::string_view text) {
        WriteVideoText({1, PromptRow}, {Black, LightGrey},
                       PadRight(Concat(BlankString(ScreenColumns / 2 - 1 - Length(text) / 2), text),
                                ScreenColumns));
        SoundBell();
    }

private:
    // Members are set up before the constructor's body runs, so the area is taken before the
    // prompt overwrites the row.
    ScopedVideoArea row_{WholeRow(PromptRow)};
};

bool ConfirmCancel() {
    // Keys typed ahead must not answer the question.
    DiscardKeystrokes();
    const PrinterPrompt prompt("Do You Want To Cancel Printout? (Respond Y Or N)");
    char answer = '\0';
    while (answer != 'Y' && answer != 'N')
        answer = UpperCaseAscii(static_cast<char>(ReadKeystroke().character));
    return answer == 'Y';
}

// Repeats an attempt at the port, which is told how long it may wait, until that succeeds.
template <typename Attempt>
void Persist(bool mayPrompt, Attempt attempt) {
    std::optional<PrinterPrompt> notReady;
    for (int tries = 1; !PrintoutCancelled; ++tries) {
        // Without a terminal the attempt may not wait, and the delay below sets the pace instead.
        const PortStatus status = attempt(HasTerminal() ? TryTime : 0ms);
        if (status == PortStatus::Ready)
            return;
        if (status == PortStatus::Failed || (!HasTerminal() && tries > TriesUnattended))
            return FailPrintout(Message::OutputFailed,
                                Concat(PortText(State.name), " takes no more"));

        if (!HasTerminal())
            Delay(TryTime);
        // Shown once, at the fifth try, and kept until this function returns.
        if (mayPrompt && tries == TriesBeforePrompt)
            notReady.emplace(
                "Printer Is Not Ready - Correct then Press Any Key or Press F10 to Cancel");
        // An answer of N leaves both flags false, and the attempts go on.
        if (PollKey() == Key::F10)
            CancelRequested = PrintoutCancelled = ConfirmCancel();
    }
}

}  // namespace

void OpenPrinterPort(int slot) {
    State.slot = SlotSettings(slot);
    State.port.reset();
    if (const std::optional<PortName> name = NameOf(State.slot.port)) {
        State.name = *name;
        State.port.emplace(*name);
    }
    // A serial port has a name in NameOf, so State.port holds a value here. Slots count from 1, so
    // slot 1 uses entry 0.
    if (State.slot.port == PortCode::Com1 || State.slot.port == PortCode::Com2)
        State.port->Configure(SerialSettings(Directory.printerLineParameters[slot - 1]));
}

void ClosePrinterPort() {
    State.port.reset();
}

void SendToPrinterPort(std::string_view text) {
    if (text.empty() || PrintoutCancelled)
        return;
    if (!State.port) {
        // The translator has already counted the line feeds of the text it passed on, so what the
        // write does to the line number is undone afterwards.
        const ScopedValue line(PrintJob.line);
        WriteDestinationLine(text, false);
        PrintoutCancelled = CancelRequested;
        return;
    }
    // A printer that is slow but moving is ready: each part that it takes starts the patience anew.
    for (ConstBytes bytes = text; !bytes.empty() && !PrintoutCancelled;) {
        // The bytes are captured by reference because Write shortens them by what it has
        // delivered. If 40 of 100 go out before the port is busy, that counts as ready, and the
        // loop starts a new Persist with the other 60.
        Persist(ReportsReadiness(), [&bytes](Milliseconds timeout) {
            const std::size_t before = bytes.size();
            const PortStatus status = State.port->Write(bytes, timeout);
            return status == PortStatus::Busy && bytes.size() < before ? PortStatus::Ready : status;
        });
    }
}

void AwaitFromPrinterPort(std::string_view characters) {
    // A file that collects the output will never answer.
    if (!State.port || !State.port->IsLine())
        return;
    // Reads one character at a time. One that is not wanted is dropped and reported as busy, so
    // that Persist tries again.
    Persist(false, [characters](Milliseconds timeout) {
        char received = '\0';
        std::size_t count = 0;
        const PortStatus status = State.port->Read({&received, 1}, count, timeout);
        return status == PortStatus::Ready && !Contains(characters, received) ? PortStatus::Busy
                                                                              : status;
    });
}

DeferredCancel::DeferredCancel() {
    // This is a single flag, not a count: the end of an inner scope would also end the deferral of
    // an outer one.
    State.deferring = true;
}

DeferredCancel::~DeferredCancel() {
    State.deferring = false;
    PrintoutCancelled |= CancelRequested;
}

void PollPrintCancel() {
    // The key is only peeked at here; ConfirmCancel discards it before it asks. Once a cancel is
    // requested, the question is not repeated.
    if (!CancelRequested && (PeekKey() == Key::F10 || StopRequested()))
        CancelRequested = ConfirmCancel();
    PrintoutCancelled |= CancelRequested && !State.deferring;
}

void FailPrintout(MessageId message, std::string_view parameter) {
    ShowMessage(message, parameter);
    // Both flags are set directly, so a failure stops the output even while a cancel is being
    // deferred.
    CancelRequested = PrintoutCancelled = true;
    if (BatchRunning)
        EndBatchScript(BatchEnd::Error, "Output Failed");
}

}  // namespace lettrova
