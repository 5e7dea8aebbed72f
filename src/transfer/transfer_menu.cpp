/*
 * Runs the screen of the transfer program: it sets up COM1, then shows the directory and a key bar
 * until F10 is chosen. The choices send, receive, change the directory or show help, and both
 * transfers share the one open port. On the way out the menu program is written as the next one,
 * and the port is configured back to the default settings as the scope ends.
 */
#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/hand_off.h"
#include "datastore/list_directory.h"
#include "dialogue/dialogue.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/window.h"
#include "entry/form.h"
#include "platform/files.h"
#include "platform/program.h"
#include "texts/transfer.h"
#include "transfer/file_transfer.h"

namespace lettrova::transfer {

namespace {

// The status line in RunTransferProgram states these values as fixed text, so both must be changed
// together.
constexpr LineSettings TransferSettings{.baud = 38400, .stopBits = 2};

// True only when the new directory has been made and entered; any other result makes
// ChangeTransferDirectory ask again.
bool OfferToCreate(const std::string& directory) {
    SoundBell();
    ShowPrompt("Directory Not Found - Create It? ");
    if (UpperCaseAscii(KeyCharacter(WaitForKey())) != 'Y')
        return false;
    if (!Failed(MakeDirectory(directory)) && !Failed(ChangeDirectory(directory)))
        return true;
    SoundBell();
    ShowPrompt("Unable To Create Directory");
    WaitForKey();
    return false;
}

void ChangeTransferDirectory() {
    while (const std::optional<std::string> directory = PromptText(
               {.prompt = "Enter New Directory", .width = 40, .defaultText = ExpandPath("")})) {
        if (!Failed(ChangeDirectory(*directory)) || OfferToCreate(*directory))
            return;
    }
}

void ShowDirectory() {
    WriteWindowLine(9, "Files are sent from, and received into,");
    WriteWindowLine(11, ExpandPath(""));
}

}  // namespace

void RunTransferProgram() {
    InitDialogueLibrary();
    // Only for the editor's settings. A transfer may replace the file, so it is never written back.
    LoadListDirectory();
    CloseListDirectory();
    KeyReader.batchRequestBlocked = true;
    Port port(PortName::Com1);
    port.Configure(TransferSettings);
    // Declared after port, so it runs while port still exists, also when an exception leaves the
    // function.
    const ScopeExit restore([&port] { port.Configure({}); });

    WindowRecord window = BaseWindow;
    window.title = "File Transfer";
    OpenWindow(window);
    WriteVideoText({1, StatusRow}, {Black, LightGrey},
                   PadRight("COM1: 38400 baud, 8 bits, 2 stop bits", ScreenColumns));
    for (ChoiceCode choice = ChoiceCode::F2; choice != ChoiceCode::F10;) {
        // Drawn on every turn, since F4 may have changed the directory.
        ShowDirectory();
        choice = RunMainKeyBar(Menu::Transfer, choice);

        SetHelpContext(TransferHelpName);
        if (choice == ChoiceCode::F2)
            SendFiles(port);
        else if (choice == ChoiceCode::F3)
            ReceiveFiles(port);
        else if (choice == ChoiceCode::F4)
            ChangeTransferDirectory();
        else if (choice == ChoiceCode::F1)
            ShowHelp();
    }
    ShowProcessingPrompt();
    WriteNextProgramSlot(MenuProgram);
}

}  // namespace lettrova::transfer
