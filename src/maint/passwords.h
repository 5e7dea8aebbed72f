// The password prompts. Nothing typed at them is shown, and case does not matter.
#pragma once

namespace lettrova::maint {

// True when no manager password is set, or the one answer is that or the master password.
bool ManagerPasswordOk();

// True when CurrentList has no password, or one of three answers is its own, the manager's or the
// master password. A script has one answer, its PASSWORD value.
bool ListPasswordOk();

}  // namespace lettrova::maint
