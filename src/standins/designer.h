// The label and form designers QZ-LBDEF and QZ-FMDEF, which store what a text file defines.
#pragma once

#include "standins/definition_text.h"

namespace lettrova::standins {

// Beside CurrentList's data file.
std::string DefinitionFileName(DefinitionKind kind);

// Stores the file's definition for ListLayout and makes it CurrentList's active one; a missing file
// is first written with the standard one. After a DefinitionError nothing has changed, nor when it
// gives false after the disk-space message.
bool StoreDefinition(DefinitionKind kind);

[[noreturn]] void RunDesigner(DefinitionKind kind);

}  // namespace lettrova::standins
