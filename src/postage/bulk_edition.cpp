/*
 * Supplies the bulk statement's side of the shared statement program, which RunStatementProgram
 * drives through the Edition interface. One BulkStatement is the state behind it all: the two
 * entry screens work on its texts, and the title, totals, postal data and printed values are
 * derived from it. ChooseFirstForm settles the class, the script and the form, in that order.
 * Later changes of form, rates or counts go straight into the same statement, and Show works the
 * totals out again.
 */
#include <algorithm>

#include "console/text.h"
#include "console/text_file.h"
#include "datastore/list_directory.h"
#include "dialogue/choice.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "platform/program.h"
#include "postage/form_values.h"
#include "postage/painting.h"
#include "postage/programs.h"
#include "postage/questions.h"
#include "postage/rate_part_screen.h"
#include "postage/shell.h"
#include "texts/postage.h"

namespace lettrova::postage {

namespace {

constexpr HolderFile::Kind PermitFile{
    "QZ-PSFRM.TBL", PermitFileFields,
    "Enter Name Of Permit File:", "Save Permit Data as:", "PERMIT FILE"};

// The values follow FileItems, counting from 1, and None has to equal NoChoice.
enum class FileItem { None, Load, Save, Permit, ChangeForm };
constexpr std::array<std::string_view, 4> FileItems{"Load Postal Data", "Save Postal Data",
                                                    "Load Permit Info", "Change Form Type"};

// As the label run notes them in the list's entry.
constexpr int FirstClassPresort = 5;
constexpr int ThirdClassPresort = 7;

std::optional<PostageClass> AskClass() {
    const int item = Choose(PostageClasses, "POSTAGE CLASS");
    return item == NoChoice ? std::nullopt : std::optional(static_cast<PostageClass>(item));
}

std::optional<BulkForm> AskForm(PostageClass postageClass) {
    const int item = Choose(BulkTypes(postageClass), "STATEMENT TYPE");
    if (item == NoChoice)
        return std::nullopt;
    BulkForm form{postageClass, BulkTypeOfItem(postageClass, item)};
    if (!form.HasPostageAffixed())
        return form;
    // An abandoned list comes back as NoChoice, which must match None here. The whole form is then
    // given up, not just this answer.
    form.affixed = static_cast<PostageAffixed>(Choose(AffixedRates, "POSTAGE AFFIX"));
    return form.affixed == PostageAffixed::None ? std::nullopt : std::optional(form);
}

class BulkEdition final : public Edition {
public:
    BulkEdition() {
        screen_.PickFrom(BulkField::Category, BulkCategories, "PRO CATEGORY");
        // PieceOunces parses this text, so a new statement starts with pieces of 1 ounce.
        statement_.entries[BulkField::Weight] = RealToText(1, 10, 4);
    }

    bool ChooseFirstForm() override {
        const std::optional<PostageClass> postageClass = SettleClass();
        // Each step runs only if the one before it succeeded. The class comes first because it
        // decides the words for StartScript, one for each statement type in its list.
        return postageClass &&
               StartScript(postageClass == PostageClass::First ? "R METER PRECANCEL"
                                                               : "R N METER PRECANCEL") &&
               ChooseForm(*postageClass);
    }

    EntryScreen& StatementScreen() override { return screen_; }

    void Show() override {
        screen_.Paint();
        WriteVideoText({5, 2}, HeadingColours, CentreText(statement_.form.Title(), 68));
        ShowRateStatus(statement_.nonProfit);
        ShowTotals();
        for (Part part : AllParts) {
            if (statement_[part].Total() > 0)
                SettleVariant(statement_, part);
        }
        // F8 loses its label where SwitchRates would do nothing.
        if (statement_.form.RatesCanBeSwitched())
            SwitchKeyBar(Menu::BulkStatement);
        else
            SwitchKeyBar(Menu::BulkStatement, {{ChoiceCode::F8, ""}});
    }

    void FieldEdited(FieldNumber field, std::string_view before) override {
        std::string& text = statement_.entries[field];
        // Only bare digits get the word: 12 becomes 12 Trays, which a second pass leaves alone
        // because it is no longer all digits.
        if (field == BulkField::Trays && !text.empty() && std::ranges::all_of(text, IsDigit))
            text += " Trays";

        // The new text is already in the statement, so the earlier state is rebuilt in a copy for
        // the comparison. A refused edit puts the old text back, which also drops the word added
        // above.
        BulkStatement previous = statement_;
        previous.entries[field] = before;
        if (RefuseFigureBeyondForm(statement_, previous))
            text = before;
    }

    bool CanPrint() const override {
        const std::optional<std::string> figure = FigureBeyondForm(statement_);
        if (figure)
            ShowMessage(Message::FigureBeyondForm, *figure);
        return !figure;
    }

    // Loading and saving are left to the caller. Permit editing and the change of form are
    // finished here, so they return None.
    FileFunction ChooseFileFunction() override {
        switch (static_cast<FileItem>(Choose({"File Function", FileItems, 17}, "PS FORM DATA"))) {
            case FileItem::None: break;
            case FileItem::Load: return FileFunction::LoadPostalData;
            case FileItem::Save: return FileFunction::SavePostalData;
            case FileItem::Permit: EditPermit(); break;
            case FileItem::ChangeForm:
                if (const std::optional<PostageClass> postageClass = AskClass())
                    ChooseForm(*postageClass);
                break;
        }
        return FileFunction::None;
    }

    void EnterCounts() override {
        // Built at each call because the name of Part D depends on the class. The items keep the
        // order of AllParts, so item 4 is AllParts[3].
        const std::array<std::string_view, AllParts.size()> items{
            "Part A - Auto Letter", "Part B - Non-Auto Letter", "Part C - Flat",
            statement_.form.IsFirstClass() ? "Part D - Postal Cards" : "Part D - Flat > .2067lb"};
        const int item = Choose({"Select Computation Part", items, 24}, "POSTAL");
        if (item != NoChoice)
            RatePartScreen(statement_, AllParts[item - 1]);
    }

    void SwitchRates() override {
        if (statement_.form.RatesCanBeSwitched())
            statement_.nonProfit = !statement_.nonProfit;
    }

    // SettleClass reads this same file to learn the class in a batch run.
    std::string DefaultPostalDataFile() const override { return FileOfList(".P00"); }
    Lines PostalData() const override { return PostalDataLines(statement_); }

    LoadResult Load(const Lines& lines, TypeLine typeLine) override {
        const LoadResult result = LoadPostalData(lines, typeLine, statement_);
        if (result == LoadResult::Loaded)
            screen_.Relax(BulkFileFields);
        return result;
    }

    std::string_view TemplateName() const override { return statement_.form.TemplateName(); }

    Lines PrepareValues() override {
        permit_.SaveAsDefault();
        // Masked texts go into a copy, so the fields being edited keep their own.
        BulkStatement printed = statement_;
        printed.entries = screen_.MaskedTexts();
        printed.permit = permitScreen_.MaskedTexts();
        return FormValues(printed);
    }

    Printout Merge(const Lines& formTemplate, const Lines& values,
                   BoxCharacters boxes) const override {
        return MergeBulkForm(formTemplate, values, boxes, statement_);
    }

private:
    // The list's own note wins, then the user is asked. Only a batch run without a terminal falls
    // through to the saved data.
    std::optional<PostageClass> SettleClass() const {
        if (CurrentList.mailClass == FirstClassPresort)
            return PostageClass::First;
        if (CurrentList.mailClass == ThirdClassPresort)
            return PostageClass::Third;
        if (HasTerminal() || !Directory.batchActive)
            return AskClass();

        // A script has no way to name the class: it is that of the list's postal data, or third.
        BulkStatement saved;
        if (Lines lines; !Failed(ReadTextLines(DefaultPostalDataFile(), lines)))
            LoadPostalData(lines, TypeLine::Use, saved);
        return saved.form.postageClass;
    }

    bool ChooseForm(PostageClass postageClass) {
        const std::optional<BulkForm> form = AskForm(postageClass);
        // Backing out keeps the old form. A new one resets the rates through SetForm but leaves
        // counts and entries as they are.
        if (form)
            statement_.SetForm(*form);
        return form.has_value();
    }

    void EditPermit() {
        const ScopedWindow window(permitScreen_.Window());
        const auto show = [this] {
            SwitchKeyBar(Menu::Permit);
            permitScreen_.Paint();
        };
        // Starting from F3 offers to load a permit file before any key is read. After that F2
        // leaves once a save succeeds, F10 leaves without saving, and keys other than F3 move
        // between fields.
        for (Key key = Key::F3; key != Key::F10; key = permitScreen_.Edit()) {
            show();
            if (key == Key::F3)
                permit_.AskAndLoad();
            else if (key != Key::F2)
                permitScreen_.Move(key);
            else if (permit_.AskAndSave())
                return;
            // Painted again so that a loaded permit and the permit keys show after the question.
            show();
        }
    }

    void ShowTotals() const {
        const long double pounds = statement_.PiecePounds();
        const Count pieces = statement_.TotalPieces();
        WriteVideoText({35, 12}, TotalColours, "Pc Weight lbs" + AmountColumn(pounds, 8, 4));
        WriteVideoText({35, 13}, TotalColours,
                       "Total Weight " + AmountColumn(pieces * pounds, 8, 3) + " lbs");
        WriteVideoText({54, 14}, NoteColours, "Cost        Pieces");

        // The count makes way for postage that has outgrown its column.
        const auto show = [](Point at, Attribute colours, Dollars postage, Count count) {
            // At column 49 a cost of 8 characters leaves the count at 62, the larger of 62 and 58;
            // one of 13 characters pushes it to 63.
            const std::string cost = MoneyColumn(postage, 8);
            WriteVideoText(at, colours, cost);
            WriteVideoText({std::max(62, at.column + Length(cost) + 1), at.row}, colours,
                           CountColumn(count, 10));
        };
        // The parts take rows 15 to 18, in the order of AllParts.
        for (int row = 15; Part part : AllParts)
            show({49, row++}, FigureColours, PartPostage(statement_, part),
                 statement_[part].Total());
        WriteVideoText({50, 20}, TotalColours, MoneyColumn(statement_.ExtraPostage(), 8));
        show({50, 22}, TotalColours, TotalPostage(statement_), pieces);
    }

    // Members are built in this order: the screens are given texts inside statement_, and permit_
    // is given permitScreen_, so each must stay below what it uses.
    BulkStatement statement_;
    EntryScreen screen_{SystemScreen::BulkStatement, statement_.entries};
    EntryScreen permitScreen_{SystemScreen::Permit, statement_.permit};
    HolderFile permit_{PermitFile, permitScreen_};
};

}  // namespace

void RunBulkStatement() {
    InitStatementProgram();
    BulkEdition edition;
    RunStatementProgram(edition);
}

}  // namespace lettrova::postage
