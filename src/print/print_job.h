// The one path to a printer or the destination file: jobs, pages and printer codes.
//
// In a text, "{" and a letter, or the control character of that letter, stand for the printer's
// code of that letter. Most codes are switched on and off in turn: "{Bbold{B". In a destination
// file they are left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/text_ids.h"
#include "print/printer_definition.h"

namespace lettrova {

// The codes that the programs send by themselves.
namespace PrinterCode {
inline constexpr std::string_view Pitch12 = "\x01";         // A
inline constexpr std::string_view Pitch16 = "\x03";         // C
inline constexpr std::string_view HalfLine = "\x04";        // D
inline constexpr std::string_view EndOfLines = "\x05";      // E
inline constexpr std::string_view Graphics = "\x07";        // G
inline constexpr std::string_view StartUp = "\x0B";         // K
inline constexpr std::string_view EightLines = "\x0E";      // N
inline constexpr std::string_view EndOfNarrow = "\x0F";     // O
inline constexpr std::string_view Reset = "\x12";           // R
inline constexpr std::string_view Pitch10 = "\x17";         // W
inline constexpr std::string_view SixLines = "\x18";        // X
inline constexpr std::string_view LabelSpacing = "\x19";    // Y
inline constexpr std::string_view BeforeGraphics = "\x1A";  // Z
}  // namespace PrinterCode

struct PageSettings {
    int length = 0;
    int width = 0;
    int topMargin = 0;
    int bottomMargin = 0;
};

enum class PageNumbers { Off, On };

struct PrintJobState {
    int slot = 0;
    PageSettings page;
    PageNumbers numbers = PageNumbers::Off;
    int pageNumber = 1;
    int line = 1;  // where the next character goes
    int column = 1;
    int pitch = 10;
    int linesPerInch = 6;
    char doubleRule = '=';  // what this printer draws rules with
    char singleRule = '-';
};
inline PrintJobState PrintJob;

// Printed at the top of every page. Opening a job empties it.
inline std::vector<std::string> PageHeaderLines;

// Nothing more is printed until the next job or EjectPage. CancelRequested is set with it.
inline bool PrintoutCancelled = false;

// The job's lines go to the destination file. Opening a job sets it for the disk slot.
inline bool DiskOutputActive = false;

// Loads the slot's printer, and sets its port and codes up unless the last job had the same slot.
void OpenPrintJob(int slot, PageNumbers numbers);
void OpenPrintJobWithSettings(int slot, const PageSettings& page, PageNumbers numbers);

// The copy of the printer's definition whose codes are sent. A change to it lasts until the slot is
// set up afresh.
PrinterDefinition& CodesOfPrintJob();

// The next job on this slot sets it up afresh.
void ForgetSlotSetUp(int slot);

// Lets go of the port, as when a list is closed.
void CloseDeviceOutput();

// Both turn the page when it is full, and look for Esc or F10 afterwards.
void PrintText(std::string_view text);
void PrintLine(std::string_view text = {});

// What ends a page, such as a form feed: no page is turned before it, even when the page is full.
// Esc or F10 is looked for afterwards.
void PrintPageEnd(std::string_view text);

// No page is turned, and no key looked for.
void SendPrintText(std::string_view text);

// Bytes that must reach the printer as they are.
void SendRawBytes(std::string_view bytes);

void PrintPageHeader();
void NewPage();

// Feeds the last page out.
void EjectPage();

// Until the line has been passed.
void SkipToLine(int line);
void PrintToColumn(int column);

// Asks whether to cancel when Esc or F10 is waiting.
void PollPrintCancel();

// Stops the printout with a message; a script that is running stops too.
void FailPrintout(MessageId message, std::string_view parameter);

}  // namespace lettrova
