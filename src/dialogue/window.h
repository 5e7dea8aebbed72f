// Framed windows, opened and closed last in, first out; and the prompt line.
#pragma once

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

// The window opened last, or BaseWindow.
const WindowRecord& CurrentWindow();

enum class Interior { Clear, Keep };

// Saves what the window covers, draws it, and makes its interior the text window.
void OpenWindow(const WindowRecord& window, Interior interior = Interior::Clear);

// Closes the window opened last.
void CloseWindow();

// A window that is open to the end of the scope. Whatever still stands above it closes with it.
class [[nodiscard]] ScopedWindow : Pinned {
public:
    explicit ScopedWindow(const WindowRecord& window, Interior interior = Interior::Clear);
    explicit ScopedWindow(const WindowDefinition& definition, Interior interior = Interior::Clear)
        : ScopedWindow(DefineWindow(definition), interior) {}
    ~ScopedWindow();

private:
    std::size_t depth_;
};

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
