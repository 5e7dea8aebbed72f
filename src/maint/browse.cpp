/*
 * Shows the list a page at a time and gives back the record that the operator picks. The view's
 * state is page_, the places now on the screen, and line_, the highlighted one; moving either
 * shifts the line or refills the page by walking from place to place. Slot 0 means the order of
 * the record numbers, without keys. The list must hold at least one record.
 */
#include "maint/browse.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/open_list.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/window.h"
#include "maint/column_layout.h"
#include "maint/session.h"
#include "maint/stepping.h"
#include "platform/codepage.h"
#include "print/forms.h"
#include "print/labels.h"
#include "texts/options.h"

namespace lettrova::maint {

namespace {

// One less than a page, so that one record stays in sight from page to page.
constexpr int PageStep = RecordLines.height - 1;

// An index without keys, as when every record is hidden, has nothing to show.
int BrowsedIndex() {
    return FirstPlace(Session.currentIndex, Direction::Forward) ? Session.currentIndex : 0;
}

class BrowseView {
public:
    BrowseView() {
        const int linesAbove = slot_ > 0 ? 8 : 9;
        const IndexItem start = StartingPlace();
        ShowPageFrom(Moved(start, linesAbove, Direction::Backward));
        // Moved may have stopped early at the top of the list, so the line has to be looked up.
        // From the third place just two steps back are possible, and the line is 2.
        const auto found = std::ranges::find(page_, start.record, &IndexItem::record);
        line_ = found == page_.end() ? 0 : static_cast<int>(found - page_.begin());
    }

    // Nothing for F10.
    std::optional<RecordNumber> Run() {
        while (true) {
            DrawBrowsePage();
            const Key key = WaitForKey();
            if (key == Key::Enter || key == Key::F2 || key == Key::F10)
                return key == Key::F10 ? std::nullopt : std::optional(Highlighted().record);
            // A move ends the search by letters, so the next letter starts a new one; a command
            // leaves the prefix as it is.
            if (IsCharacterKey(key))
                TypeKey(KeyCharacter(key));
            else if (Move(key))
                prefix_.clear();
            else
                RunCommand(key);
        }
    }

private:
    const IndexItem& Highlighted() const { return page_.at(line_); }
    // Forward gives the first place and Backward the last. BrowsedIndex has already turned down an
    // index without keys, so there the value exists.
    IndexItem End(Direction from) const { return FirstPlace(slot_, from).value(); }

    // A hidden or deleted record has no key, so in an index it is the one after.
    IndexItem StartingPlace() const {
        // The number is brought into the file's range, and the record is read before BuildIndexKey
        // makes a key from it.
        ReadListRecord(std::clamp(CurrentRecNo, 1, ListFile.LastRecord()));
        if (slot_ == 0)
            return {.key = {}, .record = CurrentRecNo};
        // Searching with the record number as well tells records with equal keys apart. Behind the
        // last key, the last place is taken.
        const auto item =
            ListIndexAt(slot_).tree.FindItemAtLeast(BuildIndexKey(slot_), CurrentRecNo);
        return item ? *item : End(Direction::Backward);
    }

    // Stops at the ends of the list.
    IndexItem Moved(IndexItem place, int steps, Direction direction) const {
        for (; steps > 0; --steps)
            place = NextPlace(slot_, place, direction).value_or(place);
        return place;
    }

    void ShowPageFrom(IndexItem top) {
        // `top` must be a copy: PgDn passes page_.back(), which this line destroys.
        page_.clear();
        for (std::optional place = top; place && std::ssize(page_) < RecordLines.height;
             place = NextPlace(slot_, *place, Direction::Forward))
            page_.push_back(*place);
        line_ = 0;
    }

    void ShowEnd() {
        ShowPageFrom(Moved(End(Direction::Backward), PageStep, Direction::Backward));
        line_ = static_cast<int>(page_.size()) - 1;
    }

    void Step(Direction direction) {
        const int line = line_ + (direction == Direction::Forward ? 1 : -1);
        if (line >= 0 && line < std::ssize(page_)) {
            line_ = line;
        } else if (NextPlace(slot_, Highlighted(), direction)) {
            ShowPageFrom(Moved(page_.front(), 1, direction));
            line_ = std::clamp(line, 0, static_cast<int>(page_.size()) - 1);
        }
    }

    bool Move(Key key) {
        switch (key) {
            case Key::Home: ShowPageFrom(End(Direction::Forward)); break;
            case Key::End: ShowEnd(); break;
            case Key::Up: Step(Direction::Backward); break;
            case Key::Down: Step(Direction::Forward); break;
            case Key::PgUp:
                ShowPageFrom(Moved(page_.front(), PageStep, Direction::Backward));
                break;
            case Key::PgDn:
                // The last place becomes the top of the next page. Without a place after the
                // highlighted one, the page stays as it is.
                if (NextPlace(slot_, Highlighted(), Direction::Forward))
                    ShowPageFrom(page_.back());
                break;
            default: return false;
        }
        return true;
    }

    void TypeKey(char character) {
        if (slot_ == 0)
            return;
        prefix_ = SliceText(prefix_ + UpperCaseChar(character), 1, MaxKeyLength);
        const std::optional<IndexItem> item = ListIndexAt(slot_).tree.FindKeyAtLeast(prefix_);
        item ? ShowPageFrom(*item) : ShowEnd();
        // With the keys ADAMS and BROWN, B finds BROWN and is kept. A following X finds nothing
        // from BX on, so the end is shown and the next letter starts afresh.
        if (!item || !item->key.view().starts_with(prefix_))
            prefix_.clear();
    }

    void RunCommand(Key key) {
        switch (key) {
            case Key::F1: ShowHelp(); break;
            case Key::F3: AskScreenColumnWidth(); break;
            case Key::F4: ChooseShownFields(); break;
            case Key::F5: Print(PrintLabel); break;
            case Key::F6: Print(PrintUserForm); break;
            case Key::Left: ScrollColumns(Direction::Backward); break;
            case Key::Right: ScrollColumns(Direction::Forward); break;
            default: break;
        }
    }

    void Print(void (*print)()) const {
        // The print functions take no argument, so the highlighted record has to be read in first.
        ReadListRecord(Highlighted().record);
        if (HasCurrentRecord())
            print();
    }

    void DrawBrowsePage() const {
        // Built anew for each drawing, since the commands can change the widths, the choice and
        // the scrolling of the columns.
        const ColumnLayout columns = BuildColumnLayout();
        DrawColumnHeadings(columns);
        for (int line = 0; line < RecordLines.height; ++line) {
            const RecordNumber number = line < std::ssize(page_) ? page_[line].record : 0;
            // The record that was current at the start stays marked, unless the highlight is on
            // it.
            const LineMark unmoved = number == opened_ ? LineMark::Current : LineMark::None;
            DrawRecordLine(columns, line, number, line == line_ ? LineMark::Highlighted : unmoved);
        }
        SwitchKeyBar(Menu::Browse);
        if (slot_ > 0)
            WriteVideoText({66, PromptRow}, {LightCyan, Blue}, Glyphs(U"↑ ↓ → ← A-Z"));
    }

    // These two are set before the constructor's body reads any record, so opened_ holds the
    // number from before browsing.
    const int slot_ = BrowsedIndex();
    const RecordNumber opened_ = CurrentRecNo;
    ScopedKeyBar keyBar_;
    ScopedWindow window_{RecordLinesWindow("Browse", "BROWSE")};
    ScopedValue<int> firstField_{FirstShownField, 1};
    std::vector<IndexItem> page_;  // never empty
    int line_ = 0;
    std::string prefix_;
};

}  // namespace

bool RunBrowse() {
    const RecordNumber before = CurrentRecNo;
    // The view is a temporary, so its window and key bar are gone before the next line goes to a
    // record. After F10 that is the one from before.
    const std::optional<RecordNumber> chosen = BrowseView().Run();
    GoToRecord(chosen.value_or(before));
    return chosen.has_value();
}

}  // namespace lettrova::maint
