// The input fields of the list information window.
#include <string>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "entry/form.h"
#include "entry/list_definition.h"
#include "entry/list_info.h"
#include "texts/common.h"
#include "texts/lists.h"

namespace lettrova {

namespace {

namespace Field = ListInformationField;

constexpr std::string_view NoPassword = "Not Needed";

// The dBase directory and the name, as they were typed; the drive has a field of its own.
std::string DbasePath() {
    return Concat(WithoutOuterBlanks(CurrentList.dbaseDirectory.view()), ListFileName());
}

void ReportFault(DefinitionFault fault) {
    if (fault == DefinitionFault::Description)
        ShowMessage(Message::DescriptionTaken, "List Description");
    else if (fault == DefinitionFault::Drive)
        ShowMessage(Message::NameRefused, "Drive");
    else if (fault == DefinitionFault::NoDbaseFile)
        ShowMessage(Message::DbaseFileNotFound, DbasePath());
    else
        ShowMessage(Message::NameRefused, "File Name");
}

}  // namespace

void ListInfoWindow::ShowInfoField(FieldNumber number, std::string_view text) {
    FieldDescriptor& field = screen_.GetField(number);
    field.text = text;
    ShowField(field);
}

void ListInfoWindow::ShowFileFields() {
    const ListEntry& list = CurrentList;
    const std::string name = UpperCaseAscii(ListFileName());
    ShowInfoField(Field::Description, UpperCaseAscii(list.description));
    ShowInfoField(Field::Drive, Concat(UpperCaseAscii(list.drive)));
    ShowInfoField(Field::NameStart, SliceText(name, 1, 1));
    ShowInfoField(Field::NameRest, SliceText(name, 2));
    ShowInfoField(Field::DbaseDirectory, list.dbaseDirectory);
    ShowInfoField(Field::Dbase, list.dbase ? "Y" : "N");

    // The field never holds the password, so what is typed into it unseen is the whole new one.
    const bool masked = !list.password.empty() || list.layout < 0;
    ShowInfoField(Field::Password,
                  masked ? std::string(list.password.Capacity, '*') : std::string(NoPassword));
    screen_.GetField(Field::Password).text = "";
}

void ListInfoWindow::TakeFileFields() {
    const auto typed = [this](FieldNumber number) {
        return std::string(WithoutOuterBlanks(screen_.GetField(number).text));
    };
    ListEntry& list = CurrentList;
    list.description = typed(Field::Description);
    list.drive = UpperCaseAscii(typed(Field::Drive)[0]);
    list.dbase = UpperCaseAscii(typed(Field::Dbase)) == "Y";

    std::string name = UpperCaseAscii(typed(Field::NameStart) + typed(Field::NameRest));
    RemoveBlanks(name);
    list.nameStart = name[0];
    list.nameRest = SliceText(name, 2);

    const std::string directory = typed(Field::DbaseDirectory);
    list.dbaseDirectory = directory.starts_with('\\') ? UpperCaseAscii(directory) : directory;

    if (const std::string password = UpperCaseAscii(typed(Field::Password)); !password.empty())
        list.password = password == UpperCaseAscii(NoPassword) ? "" : password;
    screen_.GetField(Field::Password).text = "";
}

void ListInfoWindow::LockInfoField(FieldNumber number, bool locked) {
    screen_.GetField(number).skipped = locked;
    const FieldDescriptor& caption = screen_.GetField(screen_.Previous(number));
    const Point at = FieldPosition(caption);
    SetVideoColours({at.column, at.row, Length(caption.text), 1},
                    {locked ? LightGrey : LightCyan, Blue});
}

void ListInfoWindow::LockFileName(bool locked) {
    for (FieldNumber number : {Field::NameStart, Field::NameRest, Field::Dbase})
        LockInfoField(number, locked);
}

bool ListInfoWindow::RunDefinitionForm(Definition definition) {
    const ScopedValue topic(ExplicitHelpTopic);
    DrawKeyBar(Menu::Definition);
    ExplicitHelpTopic = 0;

    const SpecialFormFields special{
        .secret = Field::Password, .runsOn = Field::NameStart, .capitals = Field::NameRest};
    for (FieldNumber start = Field::Description;;) {
        SetHelpContext("DEFINE LIST");
        if (EditForm(screen_, screen_.Previous(start), special) == Key::F10)
            return false;
        TakeFileFields();
        const DefinitionFault fault =
            CheckListDefinition(CurrentList, definition == Definition::New ? 0 : listNumber_);
        if (fault == DefinitionFault::None)
            return true;
        ReportFault(fault);
        start = fault == DefinitionFault::Description ? Field::Description
                : fault == DefinitionFault::Drive     ? Field::Drive
                                                      : Field::NameStart;
    }
}

bool ListInfoWindow::EditListDefinition(Definition definition) {
    const bool changing = definition == Definition::Change;
    if (!changing) {
        CurrentList = NewListEntry();
        ShowListInfo(listNumber_);
    }
    LockFileName(changing);
    const bool accepted = RunDefinitionForm(definition);
    LockFileName(false);

    bool stored = true;
    if (accepted && changing) {
        OpenListDirectory();
        stored = WriteWentThrough(StoreListEntry(listNumber_, CurrentList), DirectoryFileName);
    }
    if (!accepted || !stored)
        LoadListEntry(listNumber_);
    return accepted && stored;
}

}  // namespace lettrova
