// The screens behind the global hot keys. Only the key reader calls them.
#pragma once

namespace lettrova {

void ShowFreeMemory();     // Alt-F1
void AskMonochromeMode();  // Alt-F8
void MouseSpeedScreen();   // Alt-F10

}  // namespace lettrova
