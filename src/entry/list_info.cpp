// What the list information window shows.
#include "entry/list_info.h"

#include <algorithm>
#include <string>
#include <vector>

#include "console/numbers.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "datastore/record_store.h"
#include "entry/list_definition.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "texts/lists.h"

namespace lettrova {

namespace {

constexpr Attribute WarningColours{Yellow, Red};
constexpr int FirstDetailRow = 5;

// `at` counts from the window's corner; row 0 is the top of its frame.
void ShowInfoText(Point at, std::string_view text, Attribute colours = {Yellow, Blue}) {
    const int room = CurrentWindow().Width() + 1 - at.column;
    WriteVideoText(TextWindow.ToScreen(at), colours, text.substr(0, std::max(room, 0)));
}

void ShowHeading(int row, std::string_view text) {
    ShowInfoText({1, row}, PadRight(text, 20), {Blue, LightGrey});
}

void ClearDetails() {
    const WindowRecord& window = CurrentWindow();
    ShowInfoText({10, 0}, std::string(24, Glyph(U'═')), window.frameColours);
    for (int row = FirstDetailRow; row <= window.Height(); ++row)
        ShowInfoText({1, row}, BlankString(window.Width()));
}

void ShowFileState() {
    constexpr Point At{12, 0};
    FileInfo file;
    if (IsOnFloppy(CurrentList))
        ShowInfoText(At, "  Floppy Disk List   ", {Yellow, Black});
    else if (Failed(GetFileInfo(ListDataFile(), file)))
        ShowInfoText(At, " List Is Not Present ", {Yellow, Black});
    else if (file.archive)
        ShowInfoText(At, "Backup Is Not Current", WarningColours);
}

std::string MemoryFreeText() {
    return RealToText(static_cast<long double>(FreeHeapBytes()) / 1024, 0, 1) + "k";
}

std::string FreeSpaceText() {
    const std::string drive =
        "Drive Free >" + FormatDiskSpace(CurrentList.drive, DiskMeasure::Free);
    const std::string memory = "Mem Free >" + MemoryFreeText();
    const std::string text = Concat(drive, Glyphs(U" │ "), memory);
    // The figure of a large disk needs the blanks' room.
    return Length(text) < CurrentWindow().Width() ? text : Concat(drive, Glyph(U'│'), memory);
}

// Index pages are between half full and full, so the answer is a range.
std::string NamesAvailableText() {
    const ListEntry& list = CurrentList;
    const auto free =
        static_cast<std::int64_t>(GetDiskSpace(list.drive).value_or(DiskSpace{}).free);
    constexpr int BytesBesideKey = 7;
    const int indexBytes = std::max(BytesBesideKey * list.indexCount + list.totalKeyLength, 0);
    const auto names = [&](int bytesEach) {
        const std::int64_t numbersLeft = std::max(MaxRecordNumber - list.recordCount, 0);
        return FormatLongCommasTrimmed(std::min(list.deletedCount + free / bytesEach, numbersLeft));
    };
    return Concat(names(list.recordLength + 2 * indexBytes), '-',
                  names(list.recordLength + indexBytes));
}

void ShowStatistics(int listNumber) {
    const ListEntry& list = CurrentList;
    ShowHeading(7, "List Statistics");
    ShowInfoText({2, 8}, "Record Length     > " + FormatLongCommasTrimmed(list.recordLength, 5));
    ShowInfoText({30, 8}, "List ID > " + FormatLongCommasTrimmed(listNumber, 5));
    ShowInfoText({2, 9}, "Number Of Records > " + FormatLongCommasTrimmed(list.recordCount));
    ShowInfoText({2, 10}, "Records Deleted   > " + FormatLongCommasTrimmed(list.deletedCount));
    if (list.hiddenCount > 0)
        ShowInfoText({32, 9}, Concat('(', FormatLongCommasTrimmed(list.hiddenCount), " Hid)"));
    if (IsOnFloppy(list))
        return;
    ShowInfoText({2, 11}, FreeSpaceText());
    if (list.recordLength > 0)
        ShowInfoText({2, 12}, "Names Available   > " + NamesAvailableText());
}

void ShowIndexes(const Screen& layout) {
    constexpr int HeadingRow = 13;
    ShowHeading(HeadingRow, "Indexes Defined");
    const std::vector<std::string> captions = BuildIndexCaptions(layout, 30);
    for (int index = 1; index < std::ssize(captions); ++index)
        ShowInfoText({2, HeadingRow + index}, UpperCaseAscii(captions[index]));
    if (captions.size() <= 1)
        ShowInfoText({2, HeadingRow + 1}, "None");
}

void ShowActiveLabel() {
    ShowHeading(17, "Active Label Name");
    const auto label = ReadScreenHeader(LabelFiles, CurrentList.activeLabel);
    if (!label)
        CurrentList.activeLabel = NoDefinition;
    ShowInfoText({2, 18}, label ? UpperCaseAscii(SliceText(label->title, 1, 30)) : "None");
}

void ShowHistorySwitch() {
    constexpr Point At{23, 19};
    ShowHeading(At.row, "History File");
    if (!Directory.statusFilesOn)
        ShowInfoText(At, " ALL OFF ", WarningColours);
    else if (CurrentList.statusFileOff)
        ShowInfoText(At, "   OFF   ", WarningColours);
    else
        ShowInfoText(At, "   ON    ", {White, Blue});
}

}  // namespace

ListInfoWindow::ListInfoWindow() : screen_(SystemScreen::ListInformation) {}

void ListInfoWindow::ShowListInfo(int listNumber) {
    listNumber_ = listNumber;
    ClearDetails();
    ShowFileFields();
    if (CurrentList.layout < 0) {
        if (ListFileName().empty())
            return;  // it is still being defined
        return ShowInfoText({12, 8}, " Layout Not Defined  ", WarningColours);
    }

    const Screen layout = LoadScreen(LayoutFiles, CurrentList.layout);
    ShowFileState();
    ShowHeading(FirstDetailRow, "Layout Name");
    ShowInfoText({2, FirstDetailRow + 1}, UpperCaseAscii(layout.window.title));
    ShowStatistics(listNumber);
    ShowIndexes(layout);
    ShowActiveLabel();
    ShowHistorySwitch();
}

void ListInfoWindow::PreviewListEntry(int listNumber) {
    LoadListEntry(listNumber);
    ShowListInfo(listNumber);
}

void ShowListInfo() {
    ListInfoWindow window;
    window.ShowListInfo(Directory.currentList);
    PromptForAnyKey();
}

}  // namespace lettrova
