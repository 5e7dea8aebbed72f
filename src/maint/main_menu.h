// The main loop of list maintenance.
#pragma once

namespace lettrova::maint {

// Until Session.nextProgram is set.
void RunMaintenanceMenu();

}  // namespace lettrova::maint
