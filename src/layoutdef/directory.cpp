/*
 * Shows the stored layouts or lookup tables as a lettered list and returns what the operator wants
 * done with which record. Both choosers read the titles first and answer New when there are none,
 * so a NameList is never built empty. NameList.Wait then handles moving and searching itself and
 * hands the other keys to the chooser's own loop, which runs until one of them settles the matter.
 * Records count from 0 and the entries of the page from 1, and NameList converts between the two.
 */
#include "layoutdef/directory.h"

#include <optional>
#include <string>
#include <vector>

#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/lettered_page.h"
#include "dialogue/screen.h"
#include "dialogue/window.h"
#include "entry/directory_search.h"
#include "entry/form.h"
#include "platform/files.h"
#include "texts/layoutdef.h"

namespace lettrova::layoutdef {

namespace {

// Becomes entry 0 on the page and equals no record number, so no row is drawn as being in use.
constexpr int NoEntry = -1;

std::vector<std::string> ReadNames(const ScreenFiles& files) {
    File file;
    Require(file.Open(files.headers, OpenMode::UpdateOrCreate), files.headers);
    std::vector<std::string> names(CountScreens(files));
    for (std::size_t number = 0; number < names.size(); ++number) {
        WindowRecord header;
        Require(file.ReadRecord(number, header), files.headers);
        // The index in the result is the record number, which is what a DirectoryChoice later
        // carries, so the names must stay in file order.
        names[number] = header.title.view().substr(0, NameWidth);
    }
    return names;
}

// The open window of names, and the keys that both directories share.
class NameList {
public:
    NameList(std::string_view title, std::vector<std::string> names, int inUse)
        : window_({.title = title,
                   .x1 = 2,
                   .x2 = 40,
                   .y1 = 2,
                   .y2 = LetteredPage::Lines + 1,
                   .frame = {Blue, Cyan},
                   .text = {Blue, LightGrey}}),
          names_(std::move(names)),
          inUse_(inUse),
          page_(static_cast<int>(names_.size()), inUse + 1) {}

    int Current() const { return page_.Current() - 1; }

    // Serves the keys that move and search, and gives the first other choice.
    ChoiceCode Wait(std::string_view helpContext, std::initializer_list<KeyLabel> labels = {}) {
        // Redraws on every pass, so a move or a search needs no drawing of its own. The test
        // against F10 relies on the order of ChoiceCode: the codes after F10 are taken as moves,
        // while F10 itself goes back to the caller.
        while (true) {
            Draw();
            SwitchKeyBar(Menu::Directory, labels);
            SetHelpContext(helpContext);
            const ChoiceCode choice = RunKeyBar(Menu::Directory);
            if (choice == ChoiceCode::F8)
                SearchPage(page_, [this](std::string_view name) { return Find(name); });
            else if (choice > ChoiceCode::F10)
                page_.Move(choice);
            else
                return choice;
        }
    }

private:
    std::optional<int> Find(std::string_view name) const {
        // The result is an entry counted from 1, as the page wants it, hence the subtraction when
        // reading names_. The first match in file order wins.
        for (int entry = 1; entry <= page_.Count(); ++entry) {
            if (DirectoryNameMatches(names_[entry - 1], name))
                return entry;
        }
        return std::nullopt;
    }

    Attribute ColoursOf(int number) const {
        const Attribute plain = number == Current() ? Attribute{White, Blue} : TextWindow.colours;
        // Only the foreground changes for the entry in use, so the cursor bar still shows when it
        // rests on that entry.
        return number == inUse_ ? Attribute{Red, plain.Background()} : plain;
    }

    void Draw() const {
        ClearTextWindow();
        for (int row = 0; row < LetteredPage::Lines && page_.Top() + row <= page_.Count(); ++row) {
            // With Top() at 27, row 0 shows record 26. The loop stops at the end of the page or of
            // the list, whichever comes first.
            const int number = page_.Top() + row - 1;
            WriteVideoText(TextWindow.ToScreen({1, row + 1}), {Yellow, Magenta},
                           Concat(LetterAt(row)));
            WriteVideoText(TextWindow.ToScreen({3, row + 1}), ColoursOf(number),
                           PadRight(names_[number], NameWidth));
        }
    }

    const ScopedKeyBar keyBar_;
    const ScopedWindow window_;
    // Must stay declared before page_, whose initialiser takes its size; the constructor's
    // parameter has already been moved from by then.
    const std::vector<std::string> names_;
    const int inUse_;
    LetteredPage page_;
};

void PreviewLayout(int number) {
    Screen layout = LoadScreen(LayoutFiles, number);
    // The window lasts until the function returns, so the wait for a key is what keeps the layout
    // in view.
    const ScopedWindow open(layout.window);
    PaintScreen(layout);
    ShowPrompt("Press Any Key to Continue");
    WaitForAnyKey();
}

}  // namespace

DirectoryChoice ChooseLayout(const std::function<bool(int number)>& confirmUse) {
    std::vector<std::string> names = ReadNames(LayoutFiles);
    if (names.empty())
        return {DirectoryAction::New};

    NameList list("Directory of Defined Layouts", std::move(names), CurrentList.layout);
    while (true) {
        switch (list.Wait("MAIN LAYOUT")) {
            case ChoiceCode::F2:
                // A refusal falls back into the loop with the list still open and the cursor where
                // it was.
                if (confirmUse(list.Current()))
                    return {DirectoryAction::Use, list.Current()};
                break;
            case ChoiceCode::F3: return {DirectoryAction::New};
            case ChoiceCode::F4: PreviewLayout(list.Current()); break;
            case ChoiceCode::F5:
                // Changing a copy is refused with a beep while the current list is a dBase list.
                if (!CurrentList.dbase)
                    return {DirectoryAction::ChangeCopy, list.Current()};
                ErrorBeep();
                break;
            case ChoiceCode::F10: return {DirectoryAction::Leave};
            default: break;
        }
    }
}

DirectoryChoice ChooseLookupTable() {
    std::vector<std::string> names = ReadNames(LookupDefinitionFiles);
    if (names.empty())
        return {DirectoryAction::New};

    NameList list("List of Defined Directory Tables", std::move(names), NoEntry);
    while (true) {
        // F4 and F5 have blank labels here and fall to the default case, so pressing them merely
        // brings the list back.
        switch (list.Wait("LOOKUP LAYOUT", {{ChoiceCode::F2, "Sel LookUp "},
                                            {ChoiceCode::F3, "Def LookUp "},
                                            {ChoiceCode::F4, ""},
                                            {ChoiceCode::F5, ""}})) {
            case ChoiceCode::F2: return {DirectoryAction::Use, list.Current()};
            case ChoiceCode::F3: return {DirectoryAction::New};
            case ChoiceCode::F10: return {DirectoryAction::Leave};
            default: break;
        }
    }
}

}  // namespace lettrova::layoutdef
