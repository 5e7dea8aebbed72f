/*
 * Lets the operator pick, join, view, change or delete the saved selection sets of the current
 * list's layout, and returns the result as an Outcome. Run repaints the page and key bar on each
 * pass and sends the key to RunCommand, or to RunMultipleCommand while sets are being joined; a
 * command that returns nothing keeps the loop going. Take turns chosen places into loaded sets.
 * Places count from 1 into sets_, which is in name order, while a record is a position in the
 * file. CurrentList.selectionInfo ties the two together: Take stores a record there and LoadSets
 * looks it up for the starting place.
 */
#include "select/set_directory.h"

#include <algorithm>
#include <array>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "entry/directory_search.h"
#include "entry/form.h"
#include "select/editor_prompts.h"
#include "select/set_summary.h"
#include "texts/common.h"
#include "texts/select.h"

namespace lettrova {

namespace {

constexpr int MaxJoinedSets = 20;
constexpr Attribute BannerColours{Yellow, Red};

constexpr WindowDefinition DirectoryWindow{.title = "Directory of Selection Sets",
                                           .x1 = 2,
                                           .x2 = 79,
                                           .y1 = 2,
                                           .y2 = 22,
                                           .frame = {Blue, LightGrey},
                                           .text = {White, Black},
                                           .name = "SELECTION"};

}  // namespace

std::optional<int> SearchSets(std::span<const SetDirectoryEntry> sets, std::string_view name) {
    for (int place = 1; place <= std::ssize(sets); ++place) {
        if (DirectoryNameMatches(sets[place - 1].name, name))
            return place;
    }
    return std::nullopt;
}

SetDirectory::SetDirectory() : window_(DirectoryWindow) {
    LoadSets();
}

// An empty directory at the start asks the caller to define a set. One that becomes empty later,
// through Delete, ends the loop and gives Cancel instead.
SetDirectory::Outcome SetDirectory::Run() {
    if (sets_.empty())
        return {Wish::Define};
    while (!sets_.empty()) {
        PaintSetPage();
        ShowKeyBar();
        const ChoiceCode choice = RunKeyBar(*LoadedMenu());
        if (std::optional<Outcome> outcome =
                multiple_ ? RunMultipleCommand(choice) : RunCommand(choice))
            return std::move(*outcome);
    }
    return {Wish::Cancel};
}

std::optional<SetDirectory::Outcome> SetDirectory::RunCommand(ChoiceCode choice) {
    // The highlighted set as a list of one, so that Take serves both this and the joined sets. Run
    // calls this only while sets_ has entries, so the place is there to be taken.
    const std::array current = {Added{page_.Current(), Connector::And}};
    switch (choice) {
        case ChoiceCode::F1: ShowHelp(); break;
        case ChoiceCode::F2: return Take(Wish::Use, current);
        case ChoiceCode::F3:
            if (std::ssize(sets_) < MaxSelectionSets)
                return Outcome{Wish::Define};
            ShowMessage(Message::TooManySelections, LongToText(MaxSelectionSets));
            break;
        case ChoiceCode::F4: return Take(Wish::Change, current);
        case ChoiceCode::F5: Delete(); break;
        case ChoiceCode::F6: multiple_ = true; break;
        case ChoiceCode::F7: View(); break;
        case ChoiceCode::F8: Search(); break;
        // Use with an empty list is not the same as Cancel: the operator goes on without a set
        // instead of abandoning the choice.
        case ChoiceCode::F9: return Outcome{Wish::Use};
        case ChoiceCode::F10:
            if (AskYesNo(Message::ConfirmAbandon, "Selection"))
                return Outcome{Wish::Cancel};
            break;
        default: page_.Move(choice);
    }
    return std::nullopt;
}

// F2, F3 and F9 change their meaning while sets are joined; the other keys go to RunCommand, so F4
// still changes the highlighted set alone. F2 with nothing added leaves this mode, whereas F9
// empties the list and stays in it.
std::optional<SetDirectory::Outcome> SetDirectory::RunMultipleCommand(ChoiceCode choice) {
    switch (choice) {
        case ChoiceCode::F2:
            if (!added_.empty())
                return Take(Wish::Use, added_);
            multiple_ = false;
            break;
        case ChoiceCode::F3: AddSetToMultiple(); break;
        case ChoiceCode::F9:
            if (AskYesNo(Message::ClearCriteria))
                added_.clear();
            break;
        default: return RunCommand(choice);
    }
    return std::nullopt;
}

// Loads the sets in the order chosen and gives up at the first that fails, so the caller gets the
// full list or nothing. LoadSelectionSet has told the operator by then, and the empty result
// brings the directory back.
std::optional<SetDirectory::Outcome> SetDirectory::Take(Wish wish,
                                                        std::span<const Added> chosen) const {
    Outcome outcome{wish};
    for (const auto& [place, connector] : chosen) {
        std::optional<SelectionSet> set = LoadSelectionSet(sets_.at(place - 1).record);
        if (!set)
            return std::nullopt;
        outcome.sets.push_back({connector, std::move(*set)});
    }
    // selectionInfo has room for one record, so only a set used by itself is remembered. Joined
    // sets and a change leave it as it was.
    if (wish == Wish::Use && !multiple_)
        CurrentList.selectionInfo = static_cast<std::int16_t>(Current().record);
    return outcome;
}

bool SetDirectory::IsAdded(int place) const {
    return std::ranges::count(added_, place, &Added::place) > 0;
}

void SetDirectory::LoadSets() {
    sets_ = LoadSetDirectory(CurrentList.layout);
    const auto chosen =
        std::ranges::find(sets_, int{CurrentList.selectionInfo}, &SetDirectoryEntry::record);
    // The page is built anew around the remembered set: found at index 4, it is place 5. Without a
    // match the highlight goes to place 1, also after a deletion further down the list.
    page_ = LetteredPage(static_cast<int>(sets_.size()),
                         chosen == sets_.end() ? 1 : static_cast<int>(chosen - sets_.begin()) + 1);
}

void SetDirectory::PaintSetPage() const {
    DrawWindowFrame(CurrentWindow(), Interior::Clear);
    for (int line = 0; line < LetteredPage::Lines && page_.Top() + line <= page_.Count(); ++line) {
        const int place = page_.Top() + line;
        const SetDirectoryEntry& set = sets_[place - 1];
        Attribute colours{set.record == CurrentList.selectionInfo ? LightRed : White, Black};
        // The highlight is tested before IsAdded, so it stays visible on a set that is already
        // joined. In colour it keeps the foreground, so the remembered set is still light red
        // under it.
        if (place == page_.Current())
            colours = MonochromeMode ? Attribute{Black, LightGrey}
                                     : Attribute{colours.Foreground(), Blue};
        else if (IsAdded(place))
            colours = {Black, Magenta};

        const int row = DirectoryWindow.y1 + line;
        WriteVideoText({DirectoryWindow.x1, row}, {Yellow, Magenta}, Concat(LetterAt(line)));
        WriteVideoText({DirectoryWindow.x1 + 1, row}, colours,
                       PadRight(set.name, MaxSetNameLength) + RightAligned(place, 3));
    }
    if (multiple_)
        PaintAddedSets();
}

void SetDirectory::PaintAddedSets() const {
    constexpr Point First{45, 2};
    constexpr int Spacing = 8;
    constexpr int PerRow = 3;
    WriteVideoText({40, 1}, BannerColours, "        Sets Selected               ");
    WriteVideoText({2, 23}, BannerColours, " Multiple Selection Set Mode ");
    for (int i = 0; i < std::ssize(added_); ++i) {
        const char* joint = i == 0                                 ? "     "
                            : added_[i].connector == Connector::Or ? "  OR "
                                                                   : " AND ";
        // A joint of five characters and a place of three fill the spacing of 8 exactly. The set
        // at index 4 goes to column 45 + 1 * 8 = 53 and row 2 + 1 = 3.
        WriteVideoText({First.column + i % PerRow * Spacing, First.row + i / PerRow},
                       CurrentWindow().textColours, joint + RightAligned(added_[i].place, 3));
    }
}

void SetDirectory::ShowKeyBar() const {
    if (multiple_)
        SwitchKeyBar(Menu::MultipleSets);
    else if (sets_.size() > 1)
        SwitchKeyBar(Menu::SelectionSets, {{ChoiceCode::F3, "And/Or "}});
    else
        SwitchKeyBar(Menu::SelectionSets);
}

void SetDirectory::AddSetToMultiple() {
    if (IsAdded(page_.Current()) || std::ssize(added_) >= MaxJoinedSets)
        return ErrorBeep();
    // The first set has nothing before it to be joined to, so it gets And without a question. When
    // the question gives no connector, nothing is added.
    if (const auto connector = added_.empty() ? Connector::And : ChooseConnector().connector)
        added_.push_back({page_.Current(), *connector});
}

void SetDirectory::Delete() {
    if (!AskYesNo(Message::DeleteSelection, Current().name) ||
        !DeleteSelectionSet(Current().record))
        return;
    // This has to come before LoadSets, which replaces sets_ and page_: after it, Current() is no
    // longer the deleted set.
    if (Current().record == CurrentList.selectionInfo)
        CurrentList.selectionInfo = NoDefinition;
    LoadSets();
}

void SetDirectory::View() const {
    enum { OnScreen = 1, OnPrinter };
    SetHelpContext("VIEW SELECTION");
    const int choice =
        ChooseLetteredItem("View Selection Set", {"View on Screen", "Send to printer"}, 20);
    if (choice == NoChoice)
        return;
    if (const std::optional<SelectionSet> set = LoadSelectionSet(Current().record))
        (choice == OnPrinter ? PrintCriteriaSummary : ShowCriteriaSummary)(*set, SelectionLayout());
}

void SetDirectory::Search() {
    SearchPage(page_, [this](std::string_view name) { return SearchSets(sets_, name); });
}

}  // namespace lettrova
