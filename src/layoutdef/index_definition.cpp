/*
 * Obtains the index definition of CurrentList from the operator or from a running script. For the
 * operator, FieldWalk shows the layout, moves a highlight over its fields and collects those taken
 * in an IndexKeyGrid, which DeriveIndexes then turns into indexes. A script's values go through
 * ApplyIndexKeywords instead, without any screen.
 */
#include "layoutdef/index_definition.h"

#include "batch/script.h"
#include "console/key_reader.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/masks.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "entry/form.h"
#include "fields/layout_fields.h"
#include "layoutdef/index_rules.h"
#include "layoutdef/index_window.h"
#include "texts/common.h"
#include "texts/indexes.h"

namespace lettrova::layoutdef {

namespace {

constexpr Point HeadingPosition{20, 1};

// Used both for the window that is opened and for the screen painted into it, so that the two
// agree in colour.
WindowRecord LayoutBackdrop() {
    WindowRecord window = ListLayout.window;
    window.textColours.background = Blue;
    return window;
}

// The layout on the screen, with a highlight that the operator moves from field to field.
class FieldWalk : Pinned {
public:
    // The members are complete before this body runs: the top row is already held when the heading
    // overwrites it, and the backdrop is open when the fields are painted.
    explicit FieldWalk(const IndexKeyGrid& start) : grid_(start) {
        WriteVideoText(HeadingPosition, {Yellow, Cyan}, "  Select Fields To Appear In Index  ");
        Screen shown{LayoutBackdrop(), ListLayout.fields};
        PaintScreen(shown);
    }

    // What the operator has drawn; an empty grid for giving up.
    IndexKeyGrid Run() {
        while (true) {
            Highlight();
            const Key key = WaitForKey();
            // F2 on a drawing that yields no index is treated like F10: the operator is asked
            // about giving up, and a no returns to the walk.
            if (key == Key::F2 && HasIndex())
                return grid_;
            if (key != Key::F2 && key != Key::F10)
                Obey(key);
            else if (AskYesNo(Message::GiveUpIndexes))
                return {};
        }
    }

private:
    const FieldDescriptor& Field() const { return ListLayout.GetField(current_); }

    Area FieldArea() const {
        const FieldDescriptor& field = Field();
        // Window and field coordinates both count from 1, so a window at 5 and a field at column 3
        // meet at 5 + 3 - 1 = 7.
        return {ListLayout.window.x1 + field.column - 1, ListLayout.window.y1 + field.row - 1,
                DisplayWidth(field), 1};
    }

    // The index window may lie over the place, and would put back what it found there.
    void ColourField(Colour background) {
        window_.Hide();
        SetVideoColours(FieldArea(), {Cyan, background});
    }

    void Highlight() {
        ColourField(MonochromeMode ? LightGrey : Black);
        window_.KeepClearOf(FieldArea().row);
        SwitchKeyBar(Menu::SelectIndexFields,
                     {{ChoiceCode::F4, ""}, {ChoiceCode::F5, ""}, {ChoiceCode::F10, "No Index "}});
    }

    void MoveOn(Key key, bool laid = false) {
        // The field being left must be coloured before current_ changes, since FieldArea() follows
        // current_.
        ColourField(laid ? Magenta : MonochromeMode ? Black : Cyan);
        current_ = NextFieldByKey(key, ListLayout, current_);
    }

    void TakeField() {
        if (Field().type == FieldType::Calculated) {
            ShowMessage(Message::CannotIndexFormula);
        } else if (Field().IsInput()) {
            // The walk goes on to the next field even when nothing was laid; the result only
            // decides the colour left behind.
            MoveOn(Key::Enter, window_.LayField(current_));
        }
    }

    void Obey(Key key) {
        switch (key) {
            case Key::Enter: TakeField(); break;
            case Key::F1: ShowHelp(); break;
            case Key::F9: window_.ClearAll(); break;
            case Key::CtrlPgUp:  // these shift the values of a record, and there is none
            case Key::CtrlPgDn: break;
            default: MoveOn(key); break;
        }
    }

    bool HasIndex() const {
        // Derives into a throwaway entry, so the test follows the same rules as the final result
        // and CurrentList stays untouched.
        ListEntry trial;
        DeriveIndexes(grid_, ListLayout, trial);
        return trial.indexCount != 0;
    }

    ScopedKeyBar keyBar_;
    ScopedVideoArea topRow_{WholeRow(1)};
    ScopedWindow backdrop_{LayoutBackdrop()};
    // Declared before window_, which is built on it. Run and HasIndex read the drawing here after
    // window_ has laid fields.
    IndexKeyGrid grid_;
    IndexWindow window_{grid_};
    FieldNumber current_ = FirstInputField(ListLayout, SkippedFields::Include);
};

bool TakeIndexesFromScript() {
    IndexKeywordValues values;
    int slot = 0;
    // Variables are numbered from 1 in the order of the values. One that is not set becomes empty
    // text, which ApplyIndexKeywords passes over.
    for (std::string& value : values)
        value = MarkVariable(++slot).value_or("");

    const std::optional<std::string> fault = ApplyIndexKeywords(values, ListLayout, CurrentList);
    if (fault)
        EndBatchScript(BatchEnd::Error, *fault);
    return !fault;
}

}  // namespace

bool DefineIndexes(IndexesShown shown) {
    if (BatchRunning)
        return TakeIndexesFromScript();

    // Built before DeriveIndexes clears the indexes it is taken from. Giving up yields an empty
    // grid, from which an entry without indexes is derived.
    const IndexKeyGrid start(shown == IndexesShown::Existing ? CurrentList.indexes : IndexDef{});
    DeriveIndexes(FieldWalk(start).Run(), ListLayout, CurrentList);
    return true;
}

}  // namespace lettrova::layoutdef
