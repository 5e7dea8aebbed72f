// How code names the shipped texts. The constants (Message::ListIsEmpty, Menu::Maintenance,
// SystemScreen::ListInformation) are generated from data/<area>/ into "texts/<area>.h".
#pragma once

namespace lettrova {

struct MessageId {
    int number = 0;
    bool failure =
        false;  // reports a step that failed or was refused, and so fails an unattended run
    bool operator==(const MessageId&) const = default;
};

struct MenuId {
    int number = 0;
    bool operator==(const MenuId&) const = default;
};

struct ScreenId {
    int number = 0;
    bool operator==(const ScreenId&) const = default;
};

}  // namespace lettrova
