/*
 * Keeps the coding options in a text file with one value per line and lets a form or a batch
 * script change them. Reading, editing and saving all work on the shared CodingOptions.
 * EditCodingOptions reads the file first, so what a script leaves out keeps its stored value, and
 * then writes the whole set back. The file is read by position, so ReadCodingOptions and
 * StoreCodingOptions must agree on the order of its lines.
 */
#include "zipclient/coding_options.h"

#include <vector>

#include "batch/script.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "console/text_file.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "entry/form.h"
#include "texts/common.h"
#include "texts/zipclient.h"

namespace lettrova {

namespace {

constexpr std::string_view OptionsFile = "Z4PARMS.TXT";
constexpr int ScriptTextWidth = 20;

using Switch = char CodingOptionSet::*;

// In the order of the screen and of the script's names.
constexpr std::array<Switch, 7> Switches = {
    &CodingOptionSet::skipCoded,    &CodingOptionSet::clearAddOn,
    &CodingOptionSet::mixedCase,    &CodingOptionSet::standardAddress,
    &CodingOptionSet::standardCity, &CodingOptionSet::routeNumbers,
    &CodingOptionSet::smallTown};
// Paired with Switches by index, so the two lists must change together.
constexpr std::array<FieldNumber, 7> SwitchFields = {2, 4, 6, 8, 10, 12, 14};
constexpr std::array<FieldNumber, 4> MailerFields = {17, 19, 21, 23};

char FirstCharacter(std::string_view text) {
    // An empty text counts as a blank, so a switch still has one character to store.
    return text.empty() ? ' ' : text.front();
}

void TakeOptionsFromScript() {
    int slot = 0;
    // slot moves on even when the script gives no value, so the switches stay at 1 to 7 and the
    // mailer lines start at 8.
    for (const Switch option : Switches) {
        if (const std::optional<std::string> value = MarkVariable(++slot))
            CodingOptions.*option = FirstCharacter(*value);
    }
    for (std::string& line : CodingOptions.mailer) {
        if (const std::optional<std::string> value = MarkVariable(++slot))
            line = SliceText(*value, 1, ScriptTextWidth);
    }
}

bool RunOptionsScreen() {
    OpenSystemScreen screen(SystemScreen::CodingOptions);
    for (std::size_t i = 0; i < Switches.size(); ++i)
        SetFieldText(screen, SwitchFields[i], {&(CodingOptions.*Switches[i]), 1}, FieldClass::Flag);
    for (std::size_t i = 0; i < MailerFields.size(); ++i)
        SetFieldText(screen, MailerFields[i], CodingOptions.mailer[i], FieldClass::Any);
    ShowFields(screen);

    const ScopedValue topic(ExplicitHelpTopic, 0);
    DrawKeyBar(Menu::Form);
    const Key key = EditForm(screen);

    // The fields are copied back whichever key ends the form; the result tells the caller whether
    // it was F10.
    for (std::size_t i = 0; i < Switches.size(); ++i)
        CodingOptions.*Switches[i] =
            UpperCaseAscii(FirstCharacter(GetFieldText(screen, SwitchFields[i])));
    for (std::size_t i = 0; i < MailerFields.size(); ++i)
        CodingOptions.mailer[i] =
            SliceText(GetFieldText(screen, MailerFields[i]), 1, MailerLineWidth);
    return key != Key::F10;
}

DosError StoreCodingOptions() {
    const CodingOptionSet& options = CodingOptions;
    // The file puts routeNumbers before standardCity, the other way round from Switches, so that
    // list cannot drive this one.
    const std::vector<std::string> lines = {
        {options.skipCoded},       {options.clearAddOn}, {options.mixedCase},
        {options.standardAddress}, options.mailer[0],    options.mailer[1],
        options.mailer[2],         options.mailer[3],    {options.routeNumbers},
        {options.standardCity},    {options.smallTown}};
    return WriteTextLines(OptionsFile, lines);
}

}  // namespace

void ReadCodingOptions() {
    TextReader reader(OptionsFile);
    // When the file cannot be opened, the options in memory stay in use and are written out as a
    // new file.
    if (Failed(reader.Error())) {
        // A full disk keeps the defaults from being saved, not from being used.
        if (const DosError error = StoreCodingOptions(); error != DosError::DiskFull)
            Require(error, OptionsFile);
        return;
    }

    std::string line;
    // A file that ends early leaves the remaining options as they are in memory.
    const auto readSwitch = [&](char& option) {
        if (reader.ReadLine(line))
            option = FirstCharacter(line);
    };
    const auto readYesOrNo = [&](char& option, char otherwise) {
        // An empty line yields a blank, which is not in NY, so line.front() is reached only when
        // there is a character.
        if (reader.ReadLine(line))
            option = Contains("NY", FirstCharacter(line)) ? line.front() : otherwise;
    };

    CodingOptionSet& options = CodingOptions;
    readSwitch(options.skipCoded);
    readSwitch(options.clearAddOn);
    readSwitch(options.mixedCase);
    readSwitch(options.standardAddress);
    for (std::string& mailer : options.mailer) {
        if (reader.ReadLine(line))
            mailer = SliceText(line, 1, MailerLineWidth);
    }
    readYesOrNo(options.routeNumbers, 'Y');
    readYesOrNo(options.standardCity, 'Y');
    readYesOrNo(options.smallTown, 'N');
}

void WriteCodingOptions() {
    // Here a full disk goes to Require like any other error, unlike the first save in
    // ReadCodingOptions.
    Require(StoreCodingOptions(), OptionsFile);
}

bool EditCodingOptions() {
    ReadCodingOptions();
    bool accepted = true;
    if (BatchRunning)
        TakeOptionsFromScript();
    else
        accepted = RunOptionsScreen();
    WriteCodingOptions();
    return accepted;
}

}  // namespace lettrova
