// The tools that work over every field of the selected records, and the check of their ZIP codes.
#include <algorithm>
#include <optional>
#include <string>

#include "console/text.h"
#include "console/text_file.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/list_pass.h"
#include "dialogue/field_types.h"
#include "dialogue/message.h"
#include "dialogue/pick_list.h"
#include "dialogue/progress.h"
#include "dialogue/window.h"
#include "entry/entry_checks.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "entry/record_screen.h"
#include "maint/tools/filter_screen.h"
#include "maint/tools/tool_run.h"
#include "maint/tools/tools.h"
#include "maint/tools/translation.h"
#include "platform/memory.h"
#include "print/record_filter.h"
#include "select/selection.h"
#include "texts/common.h"

namespace lettrova::maint {

namespace {

constexpr std::string_view ZipCheckTitle = "Zip Code Check";

using FieldTool = std::function<void(const FieldDescriptor& field, std::string& text)>;

std::string_view RecordText() {
    return RecordBuffer.Text(1, CurrentList.recordLength);
}

void ApplyFieldTool(const FieldTool& tool) {
    for (const FieldDescriptor& field : ListLayout.fields) {
        if (!field.IsInput() || field.skipped)
            continue;
        std::string text = GetRecordFieldText(field, {.rawLookup = true});
        tool(field, text);
        PutRecordFieldText(field, WithoutTrailingBlanks(text));
    }
}

void RunFieldTool(std::string_view title, const FieldTool& tool) {
    const ScopedValue checkAtEntry(CurrentList.checkZipAtEntry, false);
    std::string before;
    RunOverSelection(title, [&] {
        before = RecordText();
        ApplyFieldTool(tool);
        if (RecordText() != before)
            SaveOrCancel();
    });
}

std::optional<std::string> ChooseTranslationFile() {
    std::optional<std::string> name = "*.RPL";
    while ((name = PromptText({.prompt = "Enter name of translation file: ",
                               .width = 50,
                               .defaultText = *name,
                               .helpName = "GLOBAL REPLACE"}))) {
        const PickResult result = BrowseForFile(*name);
        if (result == PickResult::Chosen)
            return name;
        if (result == PickResult::Cancelled)
            break;
    }
    return std::nullopt;
}

std::optional<TranslationTable> LoadTranslationTable() {
    constexpr std::size_t BytesPerEntry = 160;
    const ScopedKeyBar keyBar;
    const std::optional<std::string> name = ChooseTranslationFile();
    if (!name)
        return std::nullopt;

    const std::size_t mostEntries = FreeHeapBytes() / BytesPerEntry;
    TranslationTable table;
    TextReader file(*name);
    for (std::string line; table.Size() <= mostEntries && file.ReadLine(line);)
        table.AddLine(line);
    if (Failed(file.Error()))
        ShowMessage(Message::CannotOpenFile, *name);
    else if (table.Size() > mostEntries)
        ShowMessage(Message::OutOfMemory, *name);
    else
        return table;
    return std::nullopt;
}

void RetypeField(FieldNumber number) {
    FieldDescriptor field = ListLayout.GetField(number);
    field.colours = {LightGreen, Black};
    field.text = GetRecordFieldText(field);
    if (EditField(field) == Key::F10)
        CancelRequested = AskYesNo(Message::ConfirmCancel, ZipCheckTitle);
    else
        PutRecordFieldText(field, field.text);
}

void CheckZipCodesOfRecord() {
    const std::string before(RecordText());
    while (!CancelRequested) {
        const std::optional<FieldNumber> doubtful = CheckCityState(CityCheck::Scanning);
        if (!doubtful)
            break;
        RetypeField(*doubtful);
    }
    if (!CancelRequested && RecordText() != before) {
        ShowRecord();
        SaveOrCancel();
    }
}

}  // namespace

void FilterSelected() {
    if (EditFilterOptions() && AskForSelection())
        RunFilter();
}

void RunFilter() {
    const ScopedValue chosen(FilterChosen, true);
    RunFieldTool(FilterTitle(FilterOptions), [](const FieldDescriptor& field, std::string& text) {
        ApplyFilterOptions(text, field.type);
    });
}

void TranslateSelected() {
    if (!AskForSelection())
        return;
    if (const std::optional<TranslationTable> table = LoadTranslationTable()) {
        RunFieldTool("Word Substitution Function",
                     [&table](auto&, std::string& text) { text = table->TranslateText(text); });
    }
}

void ConvertDates() {
    constexpr int MonthLength = 2;
    if (!AskForSelection())
        return;
    RunFieldTool("Convert Dates", [](const FieldDescriptor& field, std::string& text) {
        if (field.type == FieldType::Date && text.size() == DateWidth)
            std::rotate(text.begin(), text.end() - MonthLength, text.end());
    });
}

void CheckZipCodes() {
    const ToolRun run;
    ClearRecord(RecordBuffer);
    ShowRecord();
    ShowPrompt("Checking Zip Codes - Press F10 To Cancel");

    ListPass pass({.title = ZipCheckTitle, .window = PassWindow::None});
    for (const RecordNumber number : pass) {
        ShowRecordNumber(number);
        if (RecordPassesSelection())
            CheckZipCodesOfRecord();
    }
    if (!CancelRequested) {
        ErrorBeep();
        PromptForAnyKey();
    }
}

}  // namespace lettrova::maint
