/*
 * Puts the statement programs' questions to the operator: choices from a list, the editing of
 * single values, and names of files to load or save. Typed names pass through AskFileName, which
 * trims them and puts them in capitals before anything is compared or looked up. An empty optional
 * means that there is no name to go on with, whether the operator gave up, refused to replace a
 * file or named one that cannot be used. Messages are shown here, so a caller need not report
 * those failures again.
 */
#include "postage/questions.h"

#include <algorithm>

#include "console/file_names.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "console/text_file.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/pick_list.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "postage/form_values.h"
#include "texts/common.h"
#include "texts/postage.h"

namespace lettrova::postage {

namespace {

// Nullopt means the prompt was abandoned; a blank answer comes back as an empty string.
std::optional<std::string> AskFileName(std::string_view prompt, std::string_view offered,
                                       std::string_view helpContext) {
    const std::optional<std::string> answer = PromptText(
        {.prompt = prompt, .width = 50, .defaultText = offered, .helpName = helpContext});
    if (!answer)
        return std::nullopt;
    return UpperCaseAscii(WithoutOuterBlanks(*answer));
}

// An empty name, a pattern such as *.DAT, a drive such as A: or a path ending in a backslash calls
// for a list to pick from.
bool NamesOneFile(std::string_view name) {
    return !name.empty() && name.find_first_of("?*") == name.npos && !name.ends_with(':') &&
           !name.ends_with('\\');
}

bool CheckFileExists(std::string_view name) {
    FileInfo info;
    if (Failed(GetFileInfo(name, info)))
        ShowMessage(Message::CannotOpenFile, "File Not Found");
    else if (info.directory)
        ShowMessage(Message::CannotOpenFile, Concat(name, " is a directory file"));
    else
        return true;
    return false;
}

}  // namespace

int Choose(const ItemList& list, std::string_view helpContext, int first) {
    // Both objects need their names: an unnamed temporary would be destroyed before the list is
    // shown.
    const ScopedValue context(HelpContext, std::string(helpContext));
    const ScopedValue topic(ExplicitHelpTopic, 0);
    return ChooseLetteredItem(list.title, {list.items.begin(), list.items.end()}, list.width,
                              first);
}

Key EditCell(Point inside, int width, std::string& text, FieldClass fieldClass) {
    // A loaded value may be wider than one that can be typed, and must survive a visit.
    const int extra = std::max(Length(text) - width, 0);

    // The field grows to the left so that its right edge stays put. With width 6 at column 40 and
    // a text of 8, it starts at 38 and still ends at 45. At the left border the start is held at
    // column 1.
    FieldDescriptor field = TextField({std::max(inside.column - extra, 1), inside.row},
                                      width + extra, {Yellow, Black}, fieldClass);
    field.text = text;

    const Key key = EditField(field);
    // The text is handed back whichever key ended the edit, so a caller that wants to drop the
    // change must go by the key.
    text = field.text.str();
    return key;
}

std::string CountText(std::int64_t count) {
    return count == 0 ? "" : LongToText(count);
}

std::optional<std::string> AskFileToLoad(std::string_view prompt, std::string_view offered,
                                         std::string_view keyword) {
    // The name offered is a view into `name` itself. That holds because the assignment happens
    // only after AskFileName has returned.
    for (std::optional<std::string> name(offered);
         (name = AskFileName(prompt, *name, "PERMIT FILE"));) {
        // A script cannot pick from a list, and would give the same answer again.
        if (NamesOneFile(*name) || BatchRunning) {
            // The answer is already in capitals, so a keyword with small letters would never
            // match.
            const bool isKeyword = !keyword.empty() && *name == keyword;
            return isKeyword || CheckFileExists(*name) ? name : std::nullopt;
        }

        const PickResult result = BrowseForFile(*name);
        if (result == PickResult::Chosen)
            return name;
        if (result == PickResult::Cancelled)
            break;
    }
    return std::nullopt;
}

std::optional<std::string> AskFileToSave(std::string_view prompt, std::string_view offered,
                                         std::string_view helpContext) {
    const std::optional<std::string> name = AskFileName(prompt, offered, helpContext);
    if (name && PlainFileExists(*name) && !AskYesNo(Message::ReplaceFile, *name))
        return std::nullopt;
    return name;
}

bool SaveLines(std::string_view name, const Lines& lines) {
    const bool saved = !Failed(WriteTextLines(name, lines));
    if (!saved)
        ShowMessage(Message::CannotCreateFile, name);
    return saved;
}

void ReportUnreadable(std::string_view name, DosError error) {
    ShowMessage(Message::CannotOpenFile, Concat(name, ": ", DescribeDosError(error)));
}

bool RefuseFigureBeyondForm(const BulkStatement& changed, const BulkStatement& unchanged) {
    const std::optional<std::string> figure = FigureBeyondForm(changed);
    // A statement that is already beyond the form may be changed freely; otherwise it could not be
    // brought back within bounds one figure at a time.
    if (!figure || FigureBeyondForm(unchanged))
        return false;
    ShowMessage(Message::FigureBeyondForm, *figure);
    return true;
}

}  // namespace lettrova::postage
