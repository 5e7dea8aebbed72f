#include "zipcoding/program_frame.h"

#include "batch/script.h"
#include "console/key_reader.h"
#include "datastore/hand_off.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "entry/record_screen.h"
#include "texts/common.h"
#include "texts/maint.h"
#include "zipclient/coding_options.h"
#include "zipclient/zip_session.h"

namespace lettrova::zipcoding {

namespace {

constexpr std::string_view ScriptSection = "[KAV]";

constexpr WindowDefinition Background{.title = "ZIP+4 Coding",
                                      .x1 = 2,
                                      .x2 = 79,
                                      .y1 = 2,
                                      .y2 = 22,
                                      .frame = {LightGrey, Blue},
                                      .text = {White, Blue}};

void StartScript() {
    FindScriptSection(ScriptSection);
    if (!BatchRunning)
        ReturnToMenu();
    StepBatchScript();
    // A section without a DO line, or a pause that was stopped, leaves the rest to the operator.
    Directory.batchActive = BatchRunning;
}

}  // namespace

void StartProgram() {
    InitDataStore();
    InitBatchScript({ScriptDialect::PrintSide, CodingScriptNames, CodingScriptDefaults});
    KeyReader.batchRequestBlocked = true;
    OpenWindow(DefineWindow(Background));
    ShowListLine();

    if (Directory.batchActive)
        StartScript();
    if (Directory.currentList <= 0) {
        ShowMessage(Message::NoCurrentList);
        GiveUp("List Cannot Be Opened");
    }
}

void OpenListForCoding() {
    if (!LoadListLayout() || !OpenListFile())
        GiveUp("List Cannot Be Opened");
    OpenZipSession(ListLayout);
    if (ZipSession.missingAddressFields) {
        ShowMessage(Message::NoAddressFields);
        GiveUp("List Cannot Be Coded");
    }
    if (ZipEnginePresent && !ZipEngineReady())
        GiveUp("Faulty Street Ranges");
}

void ReturnToMenu() {
    CloseZipSession();
    Directory.batchActive = false;
    ExitToProgram(MenuProgram);
}

void GiveUp(std::string_view scriptReport) {
    if (BatchRunning)
        EndBatchScript(BatchEnd::Error, scriptReport);
    ReturnToMenu();
}

}  // namespace lettrova::zipcoding
