// What the list picker does with layouts. CurrentList is the list worked on, and it has a layout.
#pragma once

namespace lettrova::maint {

// Shows the list's layout and lets the operator page through the others, and give the list one.
void ViewLayouts(int listNumber);

void ChangeListDatatypes();

}  // namespace lettrova::maint
