/*
 * Dials a number through a modem on a serial port and then leaves the call to the handset.
 * RunPhoneDialer offers the record's phone number, cleans the answer with DialString and sends it
 * through a Modem that lasts for the whole run. The modem's port is opened by the first command
 * and stays open for later calls.
 */
#include "maint/phone_dialer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/key_bar.h"
#include "dialogue/window.h"
#include "entry/form.h"
#include "platform/ports.h"

namespace lettrova::maint {

namespace {

using namespace std::chrono_literals;

constexpr std::array ModemPorts = {PortName::Com1, PortName::Com2, PortName::Com3, PortName::Com4};

// Every send is false when the port does not take a character in time.
class Modem {
public:
    // The modem is woken before the first command of a run only, whether or not it answered.
    bool SendModemCommand(std::string_view command) {
        if (!port_ && !InitModemPort())
            return false;
        return Send(command) && Send("\r");
    }

private:
    // "+++" between two pauses ends a call that is in progress.
    bool InitModemPort() {
        // The remainder keeps the index within the four ports: a setting of 5 gives index 1, Com2.
        // From here on port_ is set, so a failed start is not tried again.
        port_.emplace(ModemPorts[Directory.dialerPort % ModemPorts.size()]);
        port_->Configure(LineSettings::FromParameterByte(Directory.dialerLineParameters));
        port_->SetModemOutputs(true, true);
        Delay(1500ms);
        // The leading return ends whatever the modem still holds as a begun line before AT is
        // sent.
        return SendModemText("+++") && SendModemText("\rAT\r");
    }

    bool SendModemText(std::string_view text) {
        if (!Send(text))
            return false;
        Delay(1000ms);
        return true;
    }

    // Sends one character at a time with a pause after each, so ATDT, seven digits and the return
    // take at least 1.2 seconds. The first character the port does not take stops the rest.
    bool Send(std::string_view text) {
        for (const char& character : text) {
            ConstBytes bytes(&character, 1);
            if (port_->Write(bytes, 1000ms) != PortStatus::Ready)
                return false;
            Delay(100ms);
        }
        return true;
    }

    std::optional<Port> port_;
};

// Empty when the layout has no phone field, so the prompt starts blank.
std::string RecordPhoneNumber() {
    const std::optional<FieldNumber> number = ListLayout.FindField(FieldType::Phone);
    if (!number)
        return {};
    const FieldDescriptor& field = ListLayout.GetField(*number);
    return ApplyFieldMask(field, GetRecordFieldText(field));
}

}  // namespace

std::string DialString(std::string_view number) {
    std::string dialled;
    // A control character such as a return would end the dial command early.
    std::ranges::copy_if(number, std::back_inserter(dialled), [](char c) { return !IsControl(c); });
    return dialled;
}

void RunPhoneDialer() {
    // Static, so the port and the one-time wake-up outlive this call.
    static Modem modem;
    // Line parameters of 0 mean that no dialer is set up, and nothing is asked.
    if (Directory.dialerLineParameters == 0)
        return;
    const std::string number = DialString(PromptText({.prompt = "Enter Phone Number to Dial ",
                                                      .width = 20,
                                                      .defaultText = RecordPhoneNumber(),
                                                      .fieldClass = FieldClass::DigitsAndDash,
                                                      .helpName = "PHONE DIALER"})
                                              .value_or(""));
    // Covers a cancelled prompt as well as an empty answer.
    if (number.empty())
        return;

    const ScopedKeyBar keyBar;
    ShowPrompt("Dialing .... ");
    if (!modem.SendModemCommand("ATDT" + number)) {
        LowBuzz();
        ShowPrompt("Modem not responding   --  press any key");
        WaitForAnyKey();
        return;
    }
    Delay(3000ms);
    ShowPrompt("Connection established, pick up phone & press any key");
    WaitForAnyKey();
    // Makes the modem hang up once the operator has the phone in hand, so that the handset alone
    // keeps the line.
    modem.SendModemCommand("ATH");
}

}  // namespace lettrova::maint
