// The printed description of a list's layout: its fields, its indexes and the lists that share it.
#pragma once

namespace lettrova::maint {

// Of CurrentList, which has a layout, on the default printer.
void PrintLayoutDescription();

}  // namespace lettrova::maint
