/*
 * Lets the operator choose a match code field and mark on the painted layout which pieces of other
 * fields it is made of. MatchCodeEditor starts from the components decoded from the field's text,
 * changes them key by key and returns the list. DefineMatchCode encodes that list back into the
 * text and saves it through the LayoutEdit. An empty list means that nothing is to be changed.
 */
#include "fields/match_code_editor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "entry/form.h"
#include "entry/record_screen.h"
#include "fields/calculated_fields.h"
#include "fields/formulas.h"
#include "fields/layout_fields.h"
#include "fields/match_codes.h"
#include "platform/codepage.h"
#include "texts/common.h"
#include "texts/fields.h"

namespace lettrova {

namespace {

constexpr Attribute CurrentColours{Yellow, Black};

Colour BackgroundOf(MatchPiece piece) {
    switch (piece) {
        case MatchPiece::NoVowels: return LightGrey;
        case MatchPiece::Digits: return Red;
        case MatchPiece::Soundex: return Brown;
        // PaintComponents asks only about pieces that are not single positions, so words chosen in
        // ToggleWord end up here.
        default: return Green;
    }
}

bool CanBeComponent(const FieldDescriptor& field) {
    return field.type != FieldType::Lookup && field.type != FieldType::MatchCode;
}

// Positions count from 1: position 3 of a field at column 10 is column 12 of the window, which is
// then turned into a screen place.
Point PlaceIn(const FieldDescriptor& field, int position) {
    return TextWindow.ToScreen({field.column + position - 1, field.row});
}

// The cursor is a field, current_, and a position in it from 1 to its width. Between keys current_
// is one of sources_, which Step relies on to find its neighbour. The components are kept in a
// list of their own, and the layout's text is not touched here.
class MatchCodeEditor {
public:
    MatchCodeEditor(Screen& layout, const FieldDescriptor& matchCode)
        : layout_(layout),
          components_(DecodeMatchCode(matchCode.text, layout)),
          limit_(matchCode.width),
          sources_(InputFieldsWhere(layout, CanBeComponent)) {}

    // Empty when the operator gives up.
    MatchCodeComponents Run() {
        // MoveTo, Home and End need at least one source. The empty result looks to the caller like
        // giving up.
        if (sources_.empty()) {
            ErrorBeep();
            return {};
        }
        MoveTo(sources_.front());
        while (true) {
            SwitchKeyBar(Menu::DefineMatchCode);
            Paint();
            const Key key = ExtendedKeyOf(KeyCode(WaitForKey()));
            if (key == Key::F2)
                return components_;
            if (key == Key::F10 && AskYesNo(Message::ConfirmAbandon, "Match Code"))
                return {};
            // F10 answered with no also arrives here and is ignored as an unknown key.
            ServeKey(key);
        }
    }

private:
    const FieldDescriptor& Current() const { return layout_.GetField(current_); }

    void ServeKey(Key key) {
        switch (key) {
            case Key::Enter:
            case Key::F3:
                // A positive piece is a character position, so the cursor's place can be used as
                // it is. Moving on afterwards lets repeated presses take a run of characters.
                Toggle(static_cast<MatchPiece>(position_));
                MoveRight();
                break;
            case Key::F4: ToggleWord(); break;
            case Key::F5: Toggle(MatchPiece::NoVowels); break;
            case Key::F6: Toggle(MatchPiece::Digits); break;
            case Key::F7: Toggle(MatchPiece::Soundex); break;
            case Key::F9: components_.clear(); break;
            case Key::Left: MoveLeft(); break;
            case Key::Right: MoveRight(); break;
            case Key::Up: Step(Direction::Backward); break;
            case Key::Down: Step(Direction::Forward); break;
            case Key::Home: MoveTo(sources_.front()); break;
            case Key::End: MoveTo(sources_.back()); break;
            case Key::PgUp: StepInColumn(key, Direction::Backward); break;
            case Key::PgDn: StepInColumn(key, Direction::Forward); break;
            case Key::F1: ShowHelp(); break;
            default: break;
        }
    }

    void Toggle(MatchPiece piece) {
        ToggleMatchCodeComponent(components_, {current_, piece}, limit_);
    }

    void ToggleWord() {
        constexpr int ItemWidth = 12;
        const int word = ChooseLetteredItem(
            "Select Word", {"First", "Second", "Third", "Fourth", "Fifth"}, ItemWidth);
        if (word != NoChoice)
            Toggle(static_cast<MatchPiece>(-word));
    }

    void MoveTo(FieldNumber field) {
        current_ = field;
        position_ = 1;
    }

    void Step(Direction direction) { MoveTo(StepAmong(sources_, current_, direction)); }

    void MoveLeft() {
        // Leaving a field to the left lands on the first position of the field before it, not the
        // last, because MoveTo sets the position to 1.
        if (--position_ < 1)
            Step(Direction::Backward);
    }

    void MoveRight() {
        // In a field of width 5, the step from 5 to 6 goes to position 1 of the next source
        // instead.
        if (++position_ > Current().width)
            Step(Direction::Forward);
    }

    void StepInColumn(Key key, Direction direction) {
        // NextFieldByKey steps through the whole layout, not through sources_, so it can land on a
        // lookup or match code field. The loop then goes on in the same direction until a field
        // can be a component. It needs one to exist, which Run has checked.
        MoveTo(NextFieldByKey(key, layout_, current_, SkippedFields::Include));
        while (!CanBeComponent(Current()))
            MoveTo(NextInputField(layout_, current_, direction, SkippedFields::Include));
    }

    // Everything is painted again for each key, and later layers cover earlier ones. The
    // components come after the current field's fill, or their letters would be hidden in it. The
    // cursor comes last and changes only colours, so the character under it stays readable.
    void Paint() const {
        PaintScreen(layout_);
        for (FieldNumber number : InputFields(layout_))
            PaintField(layout_.GetField(number));
        FillField(Current(), Current().width, CurrentColours, Glyph(U'■'));
        PaintComponents();
        const Point cursor = PlaceIn(Current(), position_);
        SetVideoColours({cursor.column, cursor.row, 1, 1}, Attribute{LightCyan, Black}.Blinking());
    }

    static void PaintField(const FieldDescriptor& field) {
        if (field.type == FieldType::Lookup)
            FillField(field, LookupNumberWidth, {Black, LightGrey});
        else if (IsGeneratedField(field))
            FillField(field, field.width, {Black, Magenta});
        else
            FillField(field, field.width, {Black, Cyan}, '-');
    }

    void PaintComponents() const {
        // Only single positions are counted, so the letters show their order without gaps: a
        // position, a Soundex piece and another position show "A", a coloured field and "B".
        // Removing one moves the later letters up at the next painting.
        int positions = 0;
        for (const MatchCodeComponent& component : components_) {
            const FieldDescriptor& field = layout_.GetField(component.field);
            if (component.IsPosition()) {
                WriteVideoText(PlaceIn(field, component.Position()), CurrentColours,
                               Concat(VariableLetter(positions++)));
            } else {
                FillField(field, field.width, {Yellow, BackgroundOf(component.piece)});
            }
        }
    }

    Screen& layout_;
    MatchCodeComponents components_;
    const int limit_;
    const FieldNumbers sources_;
    FieldNumber current_ = 1;
    int position_ = 1;
};

// Each definition is saved as soon as it is made; one that a full disk refuses is dropped.
void DefineMatchCode(LayoutEdit& edit, FieldNumber number) {
    Screen& layout = edit.Copy();
    const MatchCodeComponents components = MatchCodeEditor(layout, layout.GetField(number)).Run();
    // Clears the key that ended the editor, so that later code which looks at lastKey does not
    // find that F2 or F10.
    KeyReader.lastKey = Key::None;
    // F2 after F9 has cleared the components also gives an empty list, and the earlier definition
    // then stands.
    if (components.empty())
        return;
    FieldDescriptor& field = layout.GetField(number);
    // Kept because a failed save leaves the changes in the copy, and the next definition to be
    // saved would store this one too.
    const auto stored = field.text;
    field.text = EncodeMatchCode(components, layout);
    if (!edit.Save())
        field.text = stored;
}

void ChooseAmongMatchCodes(LayoutEdit& edit, const FieldNumbers& matchCodes) {
    Screen& layout = edit.Copy();
    // The list must not be empty; the caller comes here only with two or more fields.
    FieldNumber current = matchCodes.front();
    while (true) {
        SwitchKeyBar(Menu::SelectMatchCode);
        PaintScreen(layout);
        // The mark lasts just for the wait: it is taken off as the lambda returns, before the key
        // is acted on.
        const Key key = [&] {
            const FieldDescriptor& field = layout.GetField(current);
            const MarkedField marked(field, field.width, {{Black, Black}, ' '},
                                     {{Black, Cyan}, ' '});
            return WaitForKey();
        }();

        switch (key) {
            case Key::Up: current = StepAmong(matchCodes, current, Direction::Backward); break;
            case Key::Down: current = StepAmong(matchCodes, current, Direction::Forward); break;
            case Key::Enter: DefineMatchCode(edit, current); break;
            case Key::F1: ShowHelp(); break;
            // Both keys simply leave, since DefineMatchCode has already saved or dropped each
            // definition.
            case Key::F2:
            case Key::F10: return;
            default: break;
        }
    }
}

}  // namespace

void SelectMatchCodeField(LayoutSaving saving) {
    LayoutEdit edit(ListLayout, saving);
    Screen& layout = edit.Copy();
    const ScopedKeyBar keyBar;
    // The heading is written over the top row outside the window, so that row is kept here and put
    // back at the end.
    const ScopedVideoArea topRow(WholeRow(1));
    PaintLayoutUnderHeading(layout, "  Select Match Code Field to Define ");

    const FieldNumbers matchCodes = InputFieldsOfType(layout, FieldType::MatchCode);
    // A single match code field is opened without asking, and with none the screen is only painted
    // again.
    if (matchCodes.size() == 1)
        DefineMatchCode(edit, matchCodes.front());
    else if (!matchCodes.empty())
        ChooseAmongMatchCodes(edit, matchCodes);
    // Paints the layout in force, not the copy, so the screen shows what was really saved.
    PaintScreen(ListLayout);
}

}  // namespace lettrova
