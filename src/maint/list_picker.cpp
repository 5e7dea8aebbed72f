/*
 * Runs the directory of lists, where the operator or a batch script chooses the current list and
 * where layouts and definitions are changed. RunListPicker serves the operator through ListPicker
 * and a script through SelectScriptedList. ListPicker::Run redraws, previews and carries out one
 * command a turn until a list is selected or the picker is left. The highlighted list is
 * page_.Current() and the chosen one is Directory.currentList; the commands work on CurrentList,
 * which can differ from the chosen one until RunListPicker loads it again.
 */
#include "maint/list_picker.h"

#include <limits>
#include <string>
#include <vector>

#include "batch/script.h"
#include "console/file_names.h"
#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "dialogue/script_answers.h"
#include "entry/directory_search.h"
#include "entry/form.h"
#include "maint/layout_description.h"
#include "maint/list_layouts.h"
#include "maint/passwords.h"
#include "texts/common.h"
#include "texts/lists.h"

namespace lettrova::maint {

namespace {

// Taken from the entry's own text type, so the rows follow if its capacity changes.
constexpr int DescriptionWidth = decltype(ListEntry::description)::Capacity;

constexpr WindowDefinition PickerWindow{.title = "Directory of Defined Lists",
                                        .x1 = 2,
                                        .x2 = 79,
                                        .y1 = 2,
                                        .y2 = 22,
                                        .frame = {LightBlue, Cyan},
                                        .text = {Blue, LightGrey}};

// Writes the header at once, so the choice is stored. The number must fit in 16 bits, as the cast
// does not check it.
void MakeCurrent(int listNumber) {
    Directory.currentList = static_cast<std::int16_t>(listNumber);
    WriteDirectoryHeader();
}

Attribute LineColours(int listNumber, bool highlighted) {
    if (highlighted && MonochromeMode)
        return {Black, Blue};  // underlined on a monochrome adapter
    return {listNumber == Directory.currentList ? Yellow : White, highlighted ? Blue : Cyan};
}

// The manager's password opens every list, so the list's own is asked only when there is none.
bool MayChangeDefinition() {
    return Directory.managerPassword.empty() ? ListPasswordOk() : ManagerPasswordOk();
}

// Nothing when the list has become the current one; otherwise the reason why not.
std::optional<std::string_view> SelectScriptedList() {
    const int number = ParseNumber(Batch.itemValue);
    // A value that parses to 0 is taken as a description, so "0" is searched for as text. A number
    // from the script has not been held against the directory yet, hence the range test below.
    const std::optional<int> found = number != 0 ? number : SearchDirectory(Batch.itemValue);
    if (!found)
        return "List Not Found";
    if (*found < 1 || *found > Directory.listCount)
        return "List Number Out of Range";

    // The tests that follow work on CurrentList, so the entry is loaded first. If one of them
    // refuses, Directory.currentList is unchanged and RunListPicker loads that list back.
    LoadListEntry(*found);
    if (!ListPasswordOk())
        return "Password Refused";
    if (CurrentList.layout < 0)
        return "List Has No Layout";
    if (CurrentList.dbase && !PlainFileExists(ListDataFile()))
        return "List Is Not Present";
    MakeCurrent(*found);
    return std::nullopt;
}

}  // namespace

ListPicker::ListPicker()
    : window_(PickerWindow), page_(Directory.listCount, Directory.currentList) {
    DrawPickerRows();
}

ListPicker::Outcome ListPicker::Run(MenuId keyBar) {
    if (page_.Count() <= 0)
        return Outcome::LeftOpen;

    while (true) {
        // Drawn on each turn, because a command may have changed a description.
        DrawPickerRows();
        // The cases below test and change CurrentList, so it has to be the highlighted list by
        // then.
        info_.PreviewListEntry(page_.Current());
        DrawKeyBar(keyBar);
        switch (const ChoiceCode choice = RunKeyBar(keyBar)) {
            case ChoiceCode::F1: ShowHelp(); break;
            case ChoiceCode::F2:
                if (Select())
                    return Outcome::Selected;
                break;
            case ChoiceCode::F3: return Outcome::LeftOpen;
            case ChoiceCode::F4:
            case ChoiceCode::F5:
            case ChoiceCode::F7:
                // A negative layout number means that there is none. The command then gives way to
                // a question: on Yes and an accepted password the list is selected and the picker
                // ends, otherwise the loop goes on.
                if (CurrentList.layout >= 0)
                    RunLayoutCommand(choice);
                else if (AskYesNo(Message::ListHasNoLayout) && Select())
                    return Outcome::Selected;
                break;
            case ChoiceCode::F8: SearchPage(page_, SearchDirectory); break;
            case ChoiceCode::F10: return Outcome::Cancelled;
            default: Move(choice); break;
        }
    }
}

bool ListPicker::DefineNewList() {
    const int number = Directory.listCount + 1;
    // The tests stop at the first that fails: no password is asked when the number would not fit
    // in 16 bits, and the definition is not opened after a refused password.
    if (number > std::numeric_limits<std::int16_t>::max() || !ManagerPasswordOk() ||
        !info_.EditListDefinition(ListInfoWindow::Definition::New))
        return false;
    // The entry first: the header must never count one that is not there.
    WriteListEntry(number);
    // The count is raised before MakeCurrent, so one header write stores both it and the new
    // current list.
    Directory.listCount = static_cast<std::int16_t>(number);
    MakeCurrent(number);
    return true;
}

void ListPicker::DrawPickerRows() const {
    for (int line = 0; line < LetteredPage::Lines; ++line) {
        const int number = page_.Top() + line;
        const int row = PickerWindow.y1 + line;
        // Rows past the last list are drawn blank, which wipes what another page left there.
        const bool used = number <= page_.Count();
        const std::string description = used ? ReadListEntry(number).description.str() : "";
        WriteVideoText({PickerWindow.x1, row}, {Yellow, Magenta},
                       Concat(used ? LetterAt(line) : ' '));
        WriteVideoText({PickerWindow.x1 + 1, row},
                       LineColours(number, used && number == page_.Current()),
                       PadRight(description, DescriptionWidth));
    }
}

bool ListPicker::Select() {
    if (!ListPasswordOk())
        return false;
    MakeCurrent(page_.Current());
    return true;
}

void ListPicker::Move(ChoiceCode choice) {
    const int before = page_.Current();
    page_.Move(choice);
    // A key held down at either end must not run on into whatever is pressed next.
    if (page_.Current() == before && (choice == ChoiceCode::Up || choice == ChoiceCode::Down))
        DiscardKeystrokes();
}

void ListPicker::RunLayoutCommand(ChoiceCode choice) {
    if (choice == ChoiceCode::F4)
        ViewLayouts(page_.Current());
    else if (choice == ChoiceCode::F5)
        PrintLayoutDescription();
    else
        ChangeHeader();
}

void ListPicker::ChangeHeader() {
    // The values follow the order of the items, counted from 1. The history item comes last, so
    // leaving it out does not shift the others, and a result that matches none of them changes
    // nothing.
    enum { HeaderInfo = 1, Datatypes, HistoryFile };
    std::vector<std::string> items = {"Change Header Info", "Change Datatype(s) or Masktype"};
    if (Directory.statusFilesOn)
        items.emplace_back("Toggle History File ON/OFF");

    SetHelpContext("CHANGE HEADER");
    const int item = ChooseLetteredItem("Change Header/Layout Menu", items, DescriptionWidth);
    if (item == HeaderInfo && MayChangeDefinition()) {
        info_.EditListDefinition(ListInfoWindow::Definition::Change);
    } else if (item == Datatypes && ListPasswordOk()) {
        ChangeListDatatypes();
    } else if (item == HistoryFile && ListPasswordOk()) {
        // Changed in CurrentList first, because that is what StoreListEntry is given; a failed
        // write turns it back, so that memory agrees with the stored entry.
        CurrentList.statusFileOff = !CurrentList.statusFileOff;
        OpenListDirectory();
        if (!WriteWentThrough(StoreListEntry(page_.Current(), CurrentList), DirectoryFileName))
            CurrentList.statusFileOff = !CurrentList.statusFileOff;
    }
}

void RunListPicker() {
    if (!BatchRunning) {
        ListPicker().Run(Menu::ListPicker);
    } else {
        const std::optional<std::string_view> refusal = SelectScriptedList();
        BatchPromptAnswer.clear();  // the password answers no later prompt
        if (refusal)
            EndBatchScript(BatchEnd::Error, *refusal);
    }
    // Highlighting a list or a refused script can leave another entry in CurrentList, so the
    // chosen one is loaded again whatever the outcome.
    LoadListEntry(Directory.currentList);
}

std::optional<int> SearchDirectory(std::string_view description) {
    // Entries are read in directory order, and the first match wins even if later ones match too.
    for (int number = 1; number <= Directory.listCount; ++number) {
        if (DirectoryNameMatches(ReadListEntry(number).description, description))
            return number;
    }
    return std::nullopt;
}

}  // namespace lettrova::maint
