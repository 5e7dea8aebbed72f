// QZ-RENDX: repairs or redefines the indexes of the current list, then returns to list maintenance.
#pragma once

namespace lettrova::rebuild {

[[noreturn]] void RebuildProgramMain();

}  // namespace lettrova::rebuild
