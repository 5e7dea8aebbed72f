// Dialling the current record's phone number through a modem.
#pragma once

#include <string>
#include <string_view>

namespace lettrova::maint {

// The digits, "*", "#" and the pause ",", up to an extension. Nothing else may reach the modem,
// which would take it for a command.
std::string DiallingCharacters(std::string_view number);

// Does nothing when no modem is set up.
void RunPhoneDialer();

}  // namespace lettrova::maint
