// The shell that both statement programs run in: the command loop, scripts, files and printing.
#pragma once

#include <string>
#include <string_view>

#include "postage/entry_screen.h"
#include "postage/form_merge.h"
#include "postage/postal_data.h"

namespace lettrova::postage {

enum class FileFunction { None, LoadPostalData, SavePostalData };

// What differs between the programs.
class Edition : Pinned {
public:
    virtual ~Edition() = default;

    // Settles the form at start-up, starting a waiting script on the way. False ends the program.
    virtual bool ChooseFirstForm() = 0;

    virtual EntryScreen& StatementScreen() = 0;

    // Recomputes the statement and paints it, with its key bar.
    virtual void Show() = 0;
    // The edition may refuse what was typed, and put back the text that the field had before.
    virtual void FieldEdited(FieldNumber /*field*/, std::string_view /*before*/) {}

    // F3. The edition carries out the functions that are its own, and gives None for them.
    virtual FileFunction ChooseFileFunction() = 0;
    virtual void EnterCounts() = 0;  // F6
    virtual void SwitchRates() {}    // F8

    virtual std::string DefaultPostalDataFile() const = 0;
    virtual LoadResult Load(const Lines& lines, TypeLine typeLine) = 0;
    virtual Lines PostalData() const = 0;

    // The default postal data have been loaded, if there are any.
    virtual void DefaultsLoaded() {}

    virtual std::string_view TemplateName() const = 0;

    // False, after saying why, for a statement that the form cannot show whole.
    virtual bool CanPrint() const { return true; }

    // Also saves the publication or permit data as the next run's default.
    virtual Lines PrepareValues() = 0;
    virtual Printout Merge(const Lines& formTemplate, const Lines& values,
                           BoxCharacters boxes) const = 0;
};

// Starts the libraries. An edition can be made only afterwards.
void InitStatementProgram();

// Ends by handing control back to the program that called this one.
[[noreturn]] void RunStatementProgram(Edition& edition);

// Sets the script interpreter up; when a script is active, runs its section's first DO line.
// False when that has failed and there is nobody to go on by hand.
bool StartScript(std::string_view statementCodes, std::string_view variableNames = {},
                 std::string_view variableDefaults = {});

// A file beside the current list: FileOfList(".PRE").
std::string FileOfList(std::string_view extension);

}  // namespace lettrova::postage
