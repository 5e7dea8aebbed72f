// Dialling the current record's phone number through a modem.
#pragma once

#include <string>
#include <string_view>

namespace lettrova::maint {

// The number as it was typed, mask characters and all, without control characters: a carriage
// return in a stored phone number would end the dial command and give the modem one of its own.
std::string DialString(std::string_view number);

// Does nothing when no modem is set up.
void RunPhoneDialer();

}  // namespace lettrova::maint
