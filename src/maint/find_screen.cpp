/*
 * Lets the operator find a record by number or by index key, with one entry line for each.
 * FindScreen::Run edits the current line, and the key that ends the edit moves to another line,
 * starts a lookup or the browse view, or sets outcome_, which ends the loop. Slot 0 is the record
 * number and the higher slots are the indexes; the same number picks the line, its caption and
 * Session.currentIndex. Adding, searching and the duplicate report are handed back as an Outcome,
 * which FindByIndex then carries out.
 */
#include "maint/find_screen.h"

#include <ranges>
#include <vector>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_layout.h"
#include "datastore/open_list.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "maint/browse.h"
#include "maint/record_editor.h"
#include "maint/session.h"
#include "maint/stepping.h"
#include "maint/tools/tools.h"
#include "platform/codepage.h"
#include "texts/common.h"
#include "texts/maint.h"

namespace lettrova::maint {

namespace {

constexpr int EntryColumn = 16;
constexpr int NumberWidth = 8;
constexpr Area DiagramArea{20, 17, 60, 7};
constexpr Attribute IdleColours{White, Green};

// What is left to do when the window has closed.
enum class Outcome { Nothing, AddRecord, Search, Replace, Duplicates };

// Lines from each part's place in the key to the caption of its field.
void ShowIndexParts(int slot) {
    // The entry line of a slot is on window row slot + 1, so the diagram begins on the row below
    // it.
    const int top = TextWindow.ToScreen({1, slot + 2}).row;
    int bottom = top;
    // The last part gets the highest caption and each earlier one a row lower. The other way
    // round, the lines of later parts would cut through captions already written to their left.
    // Parts at positions 1 and 16 hang from window columns 16 and 31.
    for (const KeyPart& part : ListIndexAt(slot).keys.parts | std::views::reverse) {
        const int column = TextWindow.ToScreen({EntryColumn + part.position - 1, 1}).column;
        ++bottom;
        for (int row = top; row < bottom; ++row)
            WriteVideoText({column, row}, {LightGreen, Black}, Glyphs(U"│"));
        const std::string caption =
            Concat(Glyphs(U"└ "), GetFieldCaption(ListLayout, part.definition.field), "  ");
        WriteVideoText({column, bottom},
                       {part.definition.kind == KeyPartKind::Text ? LightGreen : Yellow, Black},
                       SliceText(caption, 1, ScreenColumns - column));
    }
}

class FindScreen {
public:
    FindScreen() {
        const std::vector<std::string> captions = BuildIndexCaptions(ListLayout, 20);
        for (int slot = 0; slot <= ListIndexCount(); ++slot) {
            WriteVideoText(TextWindow.ToScreen({1, slot + 1}), TextWindow.colours,
                           SliceText(captions.at(slot), 1, EntryColumn - 2));
            // An index line is as wide as the whole key, so each character typed stands above the
            // part of the key that the diagram points to.
            const int width = slot == 0 ? NumberWidth : ListIndexAt(slot).keys.TotalWidth();
            lines_.push_back(TextField({EntryColumn, slot + 1}, width, IdleColours,
                                       slot == 0 ? FieldClass::Digits : FieldClass::Any));
        }
    }

    Outcome Run() {
        // A reference, so moving between the lines changes the session's index at once, even if
        // the screen is then left with F10.
        int& slot = Session.currentIndex;
        const int count = ListIndexCount() + 1;
        while (!outcome_) {
            switch (EditLine(slot)) {
                // Adding count - 1 keeps the remainder from going negative: with two indexes count
                // is 3, and Up from 0 gives 2.
                case Key::Up: slot = (slot + count - 1) % count; break;
                case Key::Down: slot = (slot + 1) % count; break;
                // Without these cases the four keys would reach the default and start a lookup.
                case Key::Home:
                case Key::End:
                case Key::PgUp:
                case Key::PgDn: break;
                case Key::F2: BrowseFrom(slot, lines_[slot].text); break;
                case Key::F3: outcome_ = Outcome::Search; break;
                case Key::F4: outcome_ = Outcome::Replace; break;
                case Key::F5: outcome_ = Outcome::Duplicates; break;
                case Key::F10: outcome_ = Outcome::Nothing; break;
                default:
                    slot == 0 ? FindByNumber(lines_[0].text) : FindByKey(slot, lines_[slot].text);
            }
        }
        return *outcome_;
    }

private:
    Key EditLine(int slot) {
        // The line edited last still has the active colours, so all lines go back to the idle ones
        // first.
        for (FieldDescriptor& line : lines_) {
            line.colours = IdleColours;
            ShowField(line);
        }
        // Has to come before the diagram is drawn, since it holds what the diagram covers.
        const ScopedVideoArea underDiagram(DiagramArea);
        if (slot > 0)
            ShowIndexParts(slot);
        HelpContext = "ENTER INDEX";
        SwitchKeyBar(Menu::Find);
        lines_[slot].colours = {Yellow, Black};
        const ScopedValue exitAtEnds(Editor.fieldExitAtEnds, false);
        return EditField(lines_[slot]);
    }

    void BrowseFrom(int slot, std::string_view text) {
        // CurrentRecNo is moved to the starting place before RunBrowse, so the old number is kept
        // for a return with F10. An empty line, a number out of range or a key beyond the last one
        // starts from the old record.
        const RecordNumber before = CurrentRecNo;
        if (const RecordNumber number = ParseNumber(text); slot == 0) {
            CurrentRecNo = number >= 1 && number <= ListFile.LastRecord() ? number : before;
        } else if (!text.empty()) {
            ListIndex& index = ListIndexAt(slot);
            const auto item = index.tree.FindKeyAtLeast(
                index.keys.ConvertFindKey(PadRight(text, index.keys.TotalWidth())));
            CurrentRecNo = item ? item->record : before;
        }
        if (RunBrowse())
            outcome_ = Outcome::Nothing;
        else
            GoToRecord(before);
    }

    void FindByNumber(std::string_view text) {
        // An empty line stands for the current record. After a number out of range outcome_ stays
        // unset, so the operator is back on the entry line.
        const RecordNumber number = text.empty() ? CurrentRecNo : ParseNumber(text);
        if (number < 1 || number > ListFile.LastRecord()) {
            ShowMessage(Message::RecordOutOfRange, FormatLongCommas(ListFile.LastRecord(), 8));
            return;
        }
        GoToRecord(number);
        outcome_ = Outcome::Nothing;
    }

    void FindByKey(int slot, std::string_view typed) {
        ListIndex& index = ListIndexAt(slot);
        // Without an asterisk the whole text is kept and equals what was typed. "SM*" takes the
        // first key not below SM, which need not begin with it; "SMITH" needs an exact match; an
        // empty line or a lone "*" takes the first key of the index.
        const std::string_view text = typed.substr(0, typed.find('*'));
        const IndexKey key = index.keys.ConvertFindKey(PadRight(text, index.keys.TotalWidth()));

        std::optional<IndexItem> item;
        if (text.empty())
            item = index.tree.FindKeyAtLeast({});
        else if (text != typed)
            item = index.tree.FindKeyAtLeast(key);
        else
            item = index.tree.FindExactKey(key);

        // When nothing is found and the answer is No, outcome_ stays unset and the typed key can
        // be corrected.
        if (item) {
            GoToPlace(*item);
            outcome_ = Outcome::Nothing;
        } else if (AskYesNo(Message::KeyNotFound, typed)) {
            outcome_ = Outcome::AddRecord;
        }
    }

    // Opened as a member, so it is there before the constructor's body writes into TextWindow.
    OpenSystemScreen screen_{SystemScreen::Find};
    std::vector<FieldDescriptor> lines_;
    std::optional<Outcome> outcome_;
};

}  // namespace

void FindByIndex() {
    ClearIndicatorArea({White, Green});
    Session.place.reset();
    Session.direction = Direction::Forward;
    // The temporary FindScreen is destroyed at the end of this statement, so its screen is closed
    // before the switch starts the next command.
    const Outcome outcome = FindScreen().Run();
    switch (outcome) {
        case Outcome::AddRecord: RunAddEntry(Adding::OneRecord); break;
        case Outcome::Search: SearchAndReplace(Searching::Only); break;
        case Outcome::Replace: SearchAndReplace(Searching::AndReplacing); break;
        case Outcome::Duplicates: RunDuplicateReportOnScreen(); break;
        case Outcome::Nothing: break;
    }
}

}  // namespace lettrova::maint
