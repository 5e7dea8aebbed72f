// The layout definition program, which gives the current list a stored or a newly painted layout.
#pragma once

namespace lettrova::layoutdef {

void LayoutProgramMain();

}  // namespace lettrova::layoutdef
