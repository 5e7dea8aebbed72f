// Framed windows, opened and closed last in, first out; and the prompt line.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/text_window.h"
#include "dialogue/records.h"
#include "platform/scope.h"

namespace lettrova {

struct WindowDefinition {
    std::string_view title = {};
    int x1, x2, y1, y2;  // the interior
    FrameStyle style = FrameStyle::Double;
    Attribute frame = {};
    Attribute text = {};
    bool shadow = false;
    std::string_view name = {};  // the help context
};
WindowRecord DefineWindow(const WindowDefinition& definition);

// Stands for the screen beneath all windows.
extern WindowRecord BaseWindow;

// The window opened last, or BaseWindow. A standing message does not count.
const WindowRecord& CurrentWindow();

enum class Interior { Clear, Keep };

// One opening of a window; never used twice.
enum class WindowId : std::uint64_t { None };

// Saves what the window covers, draws it, and makes its interior the text window.
WindowId OpenWindow(const WindowRecord& window, Interior interior = Interior::Clear);

// Closes the current window, and a message that stands above it.
void CloseWindow();

// Closes a window, if it is still open, and whatever stands above it.
void CloseWindow(WindowId id);

bool IsWindowOpen(WindowId id);

// The window just opened stays on the screen, but the one beneath it is the current one again.
void LeaveWindowStanding();

// Closes a standing window: at once, or when the last window that was opened over it has closed.
void DismissWindow(WindowId id);

// A window that is open to the end of the scope. Whatever still stands above it closes with it.
class [[nodiscard]] ScopedWindow : Pinned {
public:
    explicit ScopedWindow(const WindowRecord& window, Interior interior = Interior::Clear)
        : id_(OpenWindow(window, interior)) {}
    explicit ScopedWindow(const WindowDefinition& definition, Interior interior = Interior::Clear)
        : ScopedWindow(DefineWindow(definition), interior) {}
    ~ScopedWindow() { CloseWindow(id_); }

private:
    WindowId id_;
};

// What stands for a window's text colours in MonochromeMode.
Attribute MonochromeColours(Attribute colours);

void DrawWindowFrame(const WindowRecord& window, Interior interior);

// Writes a text centred on a row of the current window.
void WriteWindowLine(int row, std::string_view text);

// Writes a text centred on the prompt row, in place of the key bar.
void ShowPrompt(std::string_view text);
void ShowProcessingPrompt();

// Shows "Press Any Key To Continue" and waits for the key.
void PromptForAnyKey();

// Blanks the screen until a key is pressed.
void RunScreenSaver();

}  // namespace lettrova
