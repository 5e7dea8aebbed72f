/*
 * Turns the current list's definition text into a stored screen and makes that screen the list's
 * active one. RunDesigner prepares the data store and the window, loads the layout, calls
 * StoreDefinition and then hands control to another program, so it does not return.
 * StoreDefinition works from ListLayout and CurrentList, which must be loaded before it, and
 * changes the list entry only once the screen is saved.
 */
#include "standins/designer.h"

#include <bit>

#include "console/file_names.h"
#include "console/text_file.h"
#include "datastore/hand_off.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "entry/record_screen.h"
#include "platform/codepage.h"
#include "print/definitions.h"
#include "texts/maint.h"
#include "texts/print.h"

namespace lettrova::standins {

namespace {

using ActiveNumber = Int16 ListEntry::*;

// Lists that were given one layout may share its label too, and then keep it as it is.
bool IsShared(ActiveNumber active) {
    // The current list is skipped because it would match itself.
    for (int list = 1; list <= Directory.listCount; ++list) {
        if (list != Directory.currentList && ReadListEntry(list).*active == CurrentList.*active)
            return true;
    }
    return false;
}

template <typename Header>
void KeepCounter(WindowRecord& window, const WindowRecord& old) {
    // The same bytes are viewed as the header type that has the counter; bit_cast needs both types
    // to be of one size. A counter already filled in the new definition wins over the old one.
    auto header = std::bit_cast<Header>(window);
    if (header.counter.empty())
        header.counter = std::bit_cast<Header>(old).counter;
    window = std::bit_cast<WindowRecord>(header);
}

}  // namespace

std::string DefinitionFileName(DefinitionKind kind) {
    return ListDataPath() + (kind == DefinitionKind::Label ? ".LBT" : ".FMT");
}

bool StoreDefinition(DefinitionKind kind) {
    const std::string name = DefinitionFileName(kind);
    if (!PlainFileExists(name))
        Require(WriteTextLines(name, StandardDefinition(kind, ListLayout)), name);
    std::vector<std::string> lines;
    Require(ReadTextLines(name, lines), name);
    // An editor of the host saves UTF-8; what is not UTF-8 is in the code page already.
    for (std::string& line : lines)
        line = FromUtf8(line).value_or(line);
    // A throw here comes before any screen or list entry is written.
    Screen definition = ParseDefinition(kind, lines, ListLayout);

    const bool label = kind == DefinitionKind::Label;
    const ScreenFiles& files = label ? LabelFiles : FormFiles;
    const ActiveNumber active = label ? &ListEntry::activeLabel : &ListEntry::activeForm;
    // This stays NewScreen when no old screen can be read or another list uses it. Otherwise the
    // old record number and first field record carry over.
    int number = NewScreen;
    definition.window.ownRecord = NewScreen;
    if (const std::optional<WindowRecord> old = ReadScreenHeader(files, CurrentList.*active);
        old && CurrentList.*active >= 0 && !IsShared(active)) {
        number = definition.window.ownRecord = CurrentList.*active;
        definition.window.firstFieldRecord = old->firstFieldRecord;
        (label ? KeepCounter<LabelHeader> : KeepCounter<FormHeader>)(definition.window, *old);
    }
    const std::optional<int> saved = SaveScreen(definition, number, files);
    if (!saved)
        return false;
    // Reached only after a successful save, so a failed one leaves the entry pointing at the old
    // screen.
    CurrentList.*active = static_cast<std::int16_t>(*saved);
    WriteListEntry(Directory.currentList);
    return true;
}

void RunDesigner(DefinitionKind kind) {
    InitDataStore();
    WindowRecord backdrop = BaseWindow;
    backdrop.title = kind == DefinitionKind::Label ? "Label Definition" : "Form Definition";
    OpenWindow(backdrop);
    ShowListLine();

    if (Directory.currentList <= 0) {
        ShowMessage(Message::NoCurrentList);
    } else if (LoadListLayout()) {
        try {
            if (StoreDefinition(kind))
                ShowMessage(Message::DefinitionStored, ExpandPath(DefinitionFileName(kind)));
        } catch (const DefinitionError& error) {
            WriteWindowLine(TextWindow.area.height / 2, ExpandPath(DefinitionFileName(kind)));
            ShowMessage(Message::DefinitionFaulty, error.what());
        }
    }

    // Copied first, because the next line clears the slot. An empty name leads to the menu.
    const std::string caller = Directory.returnProgram.str();
    Directory.returnProgram = "";
    ExitToProgram(caller.empty() ? MenuProgram : caller);
}

}  // namespace lettrova::standins
