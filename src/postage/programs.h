// The main bodies of the two statement programs.
#pragma once

namespace lettrova::postage {

void RunPeriodicalsStatement();
void RunBulkStatement();

}  // namespace lettrova::postage
