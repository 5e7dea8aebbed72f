// Start-up of the dialogue library.
#pragma once

namespace lettrova {

// Starts the console and the site settings, then loads the masks and opens the message and menu
// files. The first thing that every full-screen program does.
void InitDialogueLibrary();

}  // namespace lettrova
