/*
 * Runs the periodicals statement as an interactive program. PeriodicalsEdition holds the statement
 * and its entry screen and answers the calls of the shared statement program: choosing the form,
 * showing captions and totals, entering counts, loading and saving, and preparing and merging the
 * printed form. The screen works on the entries of the statement itself, so what is typed is seen
 * at once by the arithmetic. Printing works on a copy, whose entries are the masked texts.
 */
#include "batch/script.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "dialogue/choice.h"
#include "dialogue/key_bar.h"
#include "postage/count_windows.h"
#include "postage/form_values.h"
#include "postage/painting.h"
#include "postage/programs.h"
#include "postage/questions.h"
#include "postage/shell.h"
#include "texts/postage.h"

namespace lettrova::postage {

namespace {

using Field = PeriodicalsField;

constexpr HolderFile::Kind PublicationFile{
    "QZPS3541.TBL", PublicationFileFields,
    "Enter Name Of Publication Data File:", "Save Publication Data as:", "PUBLICATION"};

// The enumerators follow the menu items by position, the first item being 1, so the two lists must
// be changed together. The same holds for PartItem and PartItems below.
enum class FileItem { None, Load, Save, SavePublication, LoadPublication, ChangeForm };
constexpr std::array<std::string_view, 5> FileItems{"Load Postal Data", "Save Postal Data",
                                                    "Save Publication Data",
                                                    "Load Publication Data", "Change Form Type"};

enum class PartItem { None, Pound, CountyPound, Piece, CountyPiece, Foreign, Commingled };
constexpr std::array<std::string_view, 6> PartItems{"Pound Rate",     "Pound Rate  In-County",
                                                    "Piece Rate",     "Piece Rate  In-County",
                                                    "Foreign Pieces", "Commingled > 10% Limit"};

constexpr int AdvertisingVariable = 1;  // a script's SET ADV
constexpr std::string_view DefaultAdvertising = "50";

class PeriodicalsEdition final : public Edition {
public:
    PeriodicalsEdition() {
        screen_.PickFrom(Field::Category, PeriodicalsCategories, "PRO CATEGORY");
        screen_.PickFrom(Field::PresortBasis, PresortBases, "DMM CATEGORY");
        // One ounce, as a sixteenth of a pound.
        statement_.entries[Field::Weight] = RealToText(0.0625L, 9, 4);
    }

    bool ChooseFirstForm() override {
        // The type is asked for only if the script could be started; giving up either step makes
        // the whole call false.
        return StartScript("R N", "ADV", DefaultAdvertising) && ChooseType();
    }

    EntryScreen& StatementScreen() override { return screen_; }

    void Show() override {
        // An advertising percentage out of range is corrected in the entry itself, so that the
        // screen shows the number that is charged: 150 becomes 100. An entry whose number is
        // already in range keeps its text as typed.
        if (std::string& percent = statement_.entries[Field::Advertising];
            ParseNumber(percent) != statement_.AdvertisingPercent())
            percent = LongToText(statement_.AdvertisingPercent());

        SwitchKeyBar(Menu::PeriodicalsStatement);
        // The agriculture mark counts on a regular statement only, so on a special one the cursor
        // passes it by. This is set again on each showing because the type can change.
        screen_.SetSkipped(Field::AgricultureMark, !statement_.IsRegular());
        screen_.Paint();
        ShowRateCaptions();
        ShowTotals();
    }

    // Loading and saving postal data is left to the caller, which is told by the result. The
    // publication file and the change of form are dealt with here, and then None says that nothing
    // is left to do.
    FileFunction ChooseFileFunction() override {
        switch (static_cast<FileItem>(Choose({"File Function", FileItems, 21}, "PS FORM DATA"))) {
            case FileItem::None: break;
            case FileItem::Load: return FileFunction::LoadPostalData;
            case FileItem::Save: return FileFunction::SavePostalData;
            case FileItem::SavePublication: publication_.AskAndSave(); break;
            case FileItem::LoadPublication: publication_.AskAndLoad(); break;
            // Giving up the choice keeps the present type, so the result does not matter here.
            case FileItem::ChangeForm: ChooseType(); break;
        }
        return FileFunction::None;
    }

    void EnterCounts() override {
        const int item = Choose({"Select Computation Part", PartItems, 24}, "PS 3541 PARTS");
        switch (static_cast<PartItem>(item)) {
            case PartItem::None: break;
            case PartItem::Pound: EnterPoundCounts(statement_, County::Outside); break;
            case PartItem::CountyPound: EnterPoundCounts(statement_, County::Inside); break;
            case PartItem::Piece: EnterPieceCounts(statement_, County::Outside); break;
            case PartItem::CountyPiece: EnterPieceCounts(statement_, County::Inside); break;
            case PartItem::Foreign: EnterForeignCounts(statement_); break;
            case PartItem::Commingled: EnterCommingledCopies(statement_.commingled); break;
        }
    }

    std::string DefaultPostalDataFile() const override { return FileOfList(".2C0"); }
    Lines PostalData() const override { return PostalDataLines(statement_); }

    LoadResult Load(const Lines& lines, TypeLine typeLine) override {
        const LoadResult result = LoadPostalData(lines, typeLine, statement_);
        // Only after a full load are the file's fields relaxed; any other result leaves the
        // screen's rules as they were.
        if (result == LoadResult::Loaded)
            screen_.Relax(PeriodicalsFileFields);
        return result;
    }

    void DefaultsLoaded() override {
        std::string& percent = statement_.entries[Field::Advertising];
        // In a batch run the script's own value comes first, then the percentage already in the
        // entry, and 50 only if that is empty. Outside a batch run the entry is left alone.
        if (BatchRunning)
            percent = MarkVariable(AdvertisingVariable)
                          .value_or(percent.empty() ? Concat(DefaultAdvertising) : percent);
    }

    std::string_view TemplateName() const override { return statement_.TemplateName(); }

    Lines PrepareValues() override {
        publication_.SaveAsDefault();
        // The masks' literals go into a copy, so the entries being edited stay as typed. The
        // printed figures are computed from this copy too, and so from the masked texts.
        PeriodicalsStatement printed = statement_;
        printed.entries = screen_.MaskedTexts();
        return FormValues(printed);
    }

    Printout Merge(const Lines& formTemplate, const Lines& values,
                   BoxCharacters boxes) const override {
        return MergePeriodicalsForm(formTemplate, values, boxes);
    }

private:
    bool ChooseType() {
        const int item = Choose(PeriodicalsTypes, "STATEMENT TYPE");
        // The types are numbered from 1 in the order of their menu items, which makes the cast
        // valid. Without a choice the type stays as it was.
        if (item != NoChoice)
            statement_.type = static_cast<PeriodicalsType>(item);
        return item != NoChoice;
    }

    void ShowRateCaptions() const {
        const bool regular = statement_.IsRegular();
        // Both wordings of a caption have the same length, so that after a change of form the new
        // one covers the old one completely.
        WriteVideoText({23, 2}, TotalColours, regular ? "Regular Rate  " : "Special Rate  ");
        WriteVideoText({23, 3}, TotalColours, regular ? "Requester     " : "Classroom Rate");
        if (regular)
            WriteVideoText({40, 3}, TotalColours, "Science of Agriculture Rate     ");
        else
            WriteVideoText({37, 3}, TotalColours, BlankString(32));
        const WindowRecord& window = screen_.Window();
        WriteVideoText({window.x2 - 12, window.y1}, HeadingColours,
                       regular ? " PS 3541-R " : " PS 3541-N ");
    }

    void ShowTotals() const {
        // An amount takes two columns more than its width, and the captions are padded to match.
        // On the right, 43 + 23 + 10 and, for the total, 50 + 14 + 12 both end at column 75, so
        // the total stands flush under the amounts above it.
        const auto show = [](Point at, std::string_view caption, Dollars postage, int width = 8) {
            WriteVideoText(at, HeadingColours, Concat(caption, AmountColumn(postage, width, 4)));
        };
        const PeriodicalsTotals totals = ComputeTotals(statement_);
        show({5, 19}, "Pound Rate           ", totals.pound);
        show({5, 20}, "In-County Pound Rate ", totals.countyPound);
        show({5, 21}, "Foreign Postage      ", totals.foreign);
        show({43, 19}, "Piece Rate             ", totals.piece);
        show({43, 20}, "In-County Piece Rate   ", totals.countyPiece);
        show({43, 21}, "Commingled > 10% Limit ", totals.commingled);
        show({50, 22}, "Total Postage ", totals.Sum(), 10);
    }

    // The order of these members matters: the screen is built on the statement's entries and the
    // publication file on the screen, and members are constructed in the order of their
    // declaration.
    PeriodicalsStatement statement_;
    EntryScreen screen_{SystemScreen::PeriodicalsStatement, statement_.entries};
    HolderFile publication_{PublicationFile, screen_};
};

}  // namespace

void RunPeriodicalsStatement() {
    // Comes before the edition, whose constructor already builds the entry screen.
    InitStatementProgram();
    PeriodicalsEdition edition;
    RunStatementProgram(edition);
}

}  // namespace lettrova::postage
