/*
 * Runs the screen on which the operator builds a selection set by picking a field and an operator
 * and giving a value. EditCriteria repaints and reads one key per round until a command fills
 * outcome_; commands that leave it empty return to the screen. The connector and the multi setting
 * live in the editor and are copied into each criterion as it is added. The caller's set is
 * changed directly, so cancelling does not undo what was entered.
 */
#include "select/criteria_editor.h"

#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/masks.h"
#include "dialogue/message.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "platform/memory.h"
#include "select/editor_prompts.h"
#include "select/set_files.h"
#include "select/set_summary.h"
#include "texts/common.h"
#include "texts/select.h"

namespace lettrova {

namespace {

constexpr Point ConnectorPlace{60, 1};
constexpr std::size_t LeastFreeHeap = 20;

WindowRecord EditorWindow(const Screen& layout) {
    WindowRecord window = layout.window;
    window.title = "Specify Selection Criteria";
    return window;
}

void MarkField(const FieldDescriptor& field, Attribute colours) {
    // The mask's literals take up screen columns but are not stored: ten stored characters with
    // three literals colour 13 columns.
    const int width = field.StoredWidth() + CountMaskLiterals(field.mask, field.StoredWidth());
    FillField(field, width, colours);
}

std::optional<Operator> ChooseOperator() {
    const ScopedKeyBar keyBar;
    const int line = ChooseFromScreen(SystemScreen::Operators);
    // The chosen line serves as the operator's value, so the screen has to list the operators in
    // the order of the enumeration. Lines past the last operator choose nothing.
    if (line == NoChoice || line > static_cast<int>(Operator::InvalidZip))
        return std::nullopt;
    return static_cast<Operator>(line);
}

// An empty name is asked for again; nothing comes back only when the prompt is given up.
std::optional<std::string> AskSetName(std::string_view current) {
    std::optional<std::string> name;
    do {
        name = PromptText({.prompt = "Enter Name for Selection Set ",
                           .width = MaxSetNameLength,
                           .defaultText = current,
                           .helpName = "SELECTION NAME"});
    } while (name && name->empty());
    return name;
}

class CriteriaEditor {
public:
    CriteriaEditor(SelectionSet& set, Connector connector) : set_(set), connector_(connector) {}

    EditOutcome EditCriteria() {
        while (!outcome_) {
            Paint();
            const Key key = WaitForKey();
            // Shortcuts are tested first, so a character that stands for an operator does not
            // reach Move.
            const std::optional<Operator> shortcut = OperatorOfShortcut(KeyCharacter(key));
            if (shortcut) {
                KeyClick();
                EnterCriteria(*shortcut);
            } else if (key == Key::Enter) {
                if (const std::optional<Operator> op = ChooseOperator())
                    EnterCriteria(*op);
            } else if (key >= Key::F1 && key <= Key::F10) {
                RunCommand(key);
            } else {
                Move(key);
            }
        }
        return *outcome_;
    }

private:
    enum class Saving { Done, Refused, GivenUp };

    const FieldDescriptor& Field() const { return layout_.GetField(current_); }

    std::vector<FieldNumber> LikeFields() const {
        return MultiFields(layout_, current_, Field().StoredWidth());
    }

    void Paint() {
        PaintScreen(layout_);
        WriteVideoText(ConnectorPlace, {Yellow, Red},
                       connector_ == Connector::Or ? " OR Condition  " : " AND Condition ");
        MarkField(Field(), {Yellow, MonochromeMode ? LightGrey : Black});
        if (multi_) {
            for (const FieldNumber field : LikeFields())
                MarkField(layout_.GetField(field), {Black, Magenta});
        }
        SwitchKeyBar(Menu::Criteria);
    }

    void Move(Key key) {
        // Any key that gets here ends the multi setting, with a beep if it was on. Keys that shift
        // values leave the current field as it is.
        if (multi_)
            TwoToneBeep();
        multi_ = false;
        if (!ShiftsValues(key))
            current_ = NextFieldByKey(key, layout_, current_, SkippedFields::Include);
    }

    void RunCommand(Key key) {
        switch (key) {
            case Key::F1: ShowHelp(); break;
            case Key::F2: Accept(); break;
            case Key::F3: connector_ = ChooseConnector().connector.value_or(connector_); break;
            case Key::F4: EditSampling(set_); break;
            case Key::F5: ToggleMulti(); break;
            case Key::F6: StoreAsNewSet(); break;
            case Key::F7: EditCriteriaList(set_, layout_); break;
            case Key::F8: Print(); break;
            case Key::F9:
                if (!set_.criteria.empty() && AskYesNo(Message::ClearCriteria))
                    set_.ClearCriteria();
                break;
            // Only F10 gets here, since EditCriteria passes on F1 to F10 alone.
            default:
                if (AskYesNo(Message::ConfirmAbandon, "Selection"))
                    outcome_ = EditOutcome::Cancelled;
        }
    }

    // A value that is ended with F2 is followed by another for the same field and operator.
    void EnterCriteria(Operator op) {
        const Screen names = LoadScreen(SystemScreenFiles, SystemScreen::Operators.number);
        ShowPrompt(Concat("Operator : ",
                          WithoutOuterBlanks(names.GetField(static_cast<FieldNumber>(op)).text)));
        // EditEndKey tells how the last value was ended, so it is looked at only after
        // EnterCriterion has succeeded.
        while (EnterCriterion(op) && EditEndKey == Key::F2) {
        }
    }

    bool EnterCriterion(Operator op) {
        // ArmSelection loads the table of one criterion for each set, so a second table operator
        // is refused before a value is asked for.
        if (UsesTable(op) && set_.TableCriterion()) {
            ShowMessage(Message::TableSetInUse);
            return false;
        }
        std::optional<Criterion> criterion = AskCriterion(Field(), op);
        if (!criterion)
            return false;
        if (FreeHeapBytes() < LeastFreeHeap) {
            ShowMessage(Message::OutOfMemory, "Selection Sets have used all memory");
            return false;
        }
        // Both are fixed at this moment: a later F3 or F5 affects only the criteria entered after
        // it.
        criterion->multi = multi_;
        criterion->connector = connector_;
        set_.AddCriterion(std::move(*criterion));
        return true;
    }

    void ToggleMulti() {
        // Multi can be switched off at any time, but on only where LikeFields finds something.
        if (!multi_ && LikeFields().empty())
            ErrorBeep();
        else
            multi_ = !multi_;
    }

    void Print() {
        set_.name = "Defined Selection Set";
        PrintCriteriaSummary(set_, layout_);
        set_.name.clear();
    }

    void Accept() {
        // An empty set may be accepted too; ArmSelection takes it as no selection.
        if (set_.IsEmpty()) {
            if (AskYesNo(Message::NoCriteria))
                outcome_ = EditOutcome::Use;
            return;
        }
        const Answer save = ShowMessage(Message::SaveSelection);
        // Leaving outcome_ empty brings the operator back to the criteria, after F10 here or a
        // prompt given up in SaveAsAsked.
        if (save.f10 || (save.IsYes() && !SaveAsAsked()))
            return;
        if (!save.IsYes())
            set_.name = "Temporary Selection Set";
        outcome_ = EditOutcome::Use;
    }

    // False when the operator goes back to the criteria. A set that is refused is used unsaved.
    bool SaveAsAsked() {
        // Stays empty unless the operator answers Y, and an empty record asks for a new one, as in
        // StoreAsNewSet.
        std::optional<int> record;
        if (set_.record) {
            const auto overwrite = PromptText({.prompt = "Overwrite Old Format (Y or N)",
                                               .width = 1,
                                               .defaultText = "N",
                                               .fieldClass = FieldClass::YesNo,
                                               .helpName = "OVERWRITE OLD"});
            if (!overwrite)
                return false;
            if (*overwrite == "Y")
                record = set_.record;
        }
        return NameAndSave(record) != Saving::GivenUp;
    }

    Saving NameAndSave(std::optional<int> record) {
        const std::optional<std::string> name = AskSetName(set_.name);
        if (!name)
            return Saving::GivenUp;
        set_.name = *name;
        // Only the copy gets the requested record; the set being edited keeps its own, so after a
        // refused F6 a later F2 can still offer to overwrite it.
        SelectionSet stored = set_;
        stored.record = record;
        return SaveSelectionSet(stored, CurrentList.layout) ? Saving::Done : Saving::Refused;
    }

    // A set that is refused stays in the editor, or it would be lost.
    void StoreAsNewSet() {
        if (!set_.IsEmpty() && NameAndSave(std::nullopt) == Saving::Done)
            outcome_ = EditOutcome::Stored;
    }

    SelectionSet& set_;
    Connector connector_;
    // Members are made in the order of their declaration, and window_ and current_ are made from
    // layout_, which must therefore stay ahead of them.
    Screen layout_ = SelectionLayout();
    ScopedKeyBar keyBar_;
    ScopedWindow window_{EditorWindow(layout_)};
    FieldNumber current_ = FirstInputField(layout_, SkippedFields::Include);
    bool multi_ = false;
    std::optional<EditOutcome> outcome_;
};

}  // namespace

EditOutcome SpecifySelection(SelectionSet& set, Connector connector) {
    return CriteriaEditor(set, connector).EditCriteria();
}

}  // namespace lettrova
