// Runs the dialogue that its parameters name, again and again, and lists the results on row 2.
// With no terminal it runs it once.
#include <functional>
#include <map>
#include <string>

#include "console/key_reader.h"
#include "console/text.h"
#include "dialogue/choice.h"
#include "dialogue/dialogue.h"
#include "dialogue/error_history.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "dialogue/pick_list.h"
#include "dialogue/progress.h"
#include "platform/program.h"

namespace lettrova {
namespace {

std::string Message(const std::string& number) {
    // Return would be invisible in the results, so it shows as R, and a ! tells that F10 was used.
    const Answer answer = ShowMessage({std::stoi(number), true}, "go on");
    return Concat(answer.key == '\r' ? 'R' : answer.key, answer.f10 ? "!" : "");
}

std::string KeyBar(const std::string& menu) {
    // The hot key has to be in place before the key bar starts to read keys.
    ProgramHotKeys[10] = Key::AltC;
    const ChoiceCode choice = RunMainKeyBar({std::stoi(menu)}, ChoiceCode::None);
    return Concat(static_cast<int>(choice), CtrlEnterChosen ? "!" : "");
}

std::string ChoiceBox(const std::string& title) {
    return Concat(ChooseLetteredItem(title, {"Apple", "Pear", "Plum"}, 20, 0));
}

std::string Chooser(const std::string& screen) {
    return Concat(ChooseFromScreen({std::stoi(screen)}));
}

// The path is a copy that PickFile may overwrite, and it is the result only when a file was
// chosen.
std::string FilePicker(std::string path) {
    const PickResult result = PickFile(path);
    WaitForAnyKey();
    return result == PickResult::Chosen ? path : Concat(static_cast<int>(result));
}

std::string Help(const std::string& context) {
    // ShowHelp takes no argument and finds its topic through this global, so it must be set first.
    HelpContext = context;
    ShowHelp();
    return "left";
}

std::string Job(const std::string& records) {
    const std::int32_t total = std::stoi(records);
    const Milliseconds start = Uptime();
    const ScopedProgress progress("Job", total);
    // The second count grows a third as fast as the first: with 9 records the last update is 9, 2,
    // 9. A total of 0 skips the loop.
    for (std::int32_t done = 0; done < total && !CancelRequested; ++done)
        UpdateProgress(done + 1, done / 3, total);
    // The time is taken before the prompt, so that waiting for a key does not count.
    const Milliseconds taken = Uptime() - start;
    PromptForAnyKey();
    return CancelRequested ? "cancelled" : Concat(taken.count(), "ms");
}

std::string Error(const std::string& cause) {
    InstallInternalErrorHandler();
    // The window is still open when the error is raised, so the handler meets a screen in use. No
    // value is returned because control does not come back from the raise.
    const ScopedWindow window({.x1 = 5, .x2 = 9, .y1 = 5, .y2 = 9, .name = "Doomed"});
    RaiseRuntimeError(RuntimeError::OutOfRange, cause);
}

void Run() {
    const std::map<std::string, std::function<std::string(const std::string&)>> dialogues = {
        {"message", Message}, {"bar", KeyBar}, {"box", ChoiceBox}, {"chooser", Chooser},
        {"file", FilePicker}, {"help", Help},  {"job", Job},       {"error", Error}};
    InitDialogueLibrary();
    std::string results = "results:";
    do {
        // at() throws on an unknown dialogue name or a parameter that is not there.
        results += ' ' + dialogues.at(ProgramParameters().at(0))(ProgramParameters().at(1));
        WriteVideoChars({1, 2}, results + '.');
    } while (HasTerminal());
    // With a terminal the loop does not end by itself, so this is reached only without one.
    LogUnattended(results);
}

}  // namespace
}  // namespace lettrova

int main(int argc, char** argv) {
    return lettrova::RunProgram(argc, argv, "PROBE.EXE", lettrova::Run);
}
