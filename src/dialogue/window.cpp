// The stack of open windows.
#include "dialogue/window.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "console/key_reader.h"
#include "console/text.h"
#include "dialogue/help.h"

namespace lettrova {

namespace {

constexpr int ShadowDepth = 2;
constexpr Attribute ShadowColours{Blue, Black};

// Only an Ordinary layer can be the current window. A Standing one stays drawn but is passed over,
// and a Dismissed one waits until nothing lies above it.
enum class Role { Ordinary, Standing, Dismissed };

struct Layer {
    WindowId id;
    WindowRecord window;
    VideoImage covered;
    Point cursorBeneath;
    Role role = Role::Ordinary;
};

struct WindowStack {
    std::vector<Layer> layers;
    // Counted up before use, so the first id is 1 and WindowId::None is not given out.
    std::uint64_t openings = 0;
    std::string savedHelpContext;  // of the last opening alone
} Stack;

// The help window neither sets nor restores the context, so opening and closing it leaves
// HelpContext as it was.
bool KeepsHelpContext(const WindowRecord& window) {
    return window.name == HelpWindowName;
}

void TakeHelpContext(const WindowRecord& window) {
    if (KeepsHelpContext(window))
        return;
    Stack.savedHelpContext = HelpContext;
    if (window.name.empty())
        ForgetHelpTopic();
    else
        SetHelpContext(window.name);
}

// A framed window 10 columns wide with a shadow takes 1 + 10 + 3 = 14 columns, and 13 without the
// frame.
Area CoveredArea(const WindowRecord& window) {
    const int before = window.style < FrameStyle::None ? 1 : 0;
    // The shadow falls beyond the frame's place even when there is no frame.
    const int after = window.shadow ? 1 + ShadowDepth : before;
    return {window.x1 - before, window.y1 - before, before + window.Width() + after,
            before + window.Height() + after};
}

void DrawShadow(const WindowRecord& window) {
    SetVideoColours({window.x1, window.y2 + 2, window.Width() + 1, 1}, ShadowColours);
    SetVideoColours({window.x2 + 2, window.y1, ShadowDepth, window.Height() + 2}, ShadowColours);
}

void ResumeCurrentWindow(Point cursor) {
    SetTextWindow(CurrentWindow().Interior());
    TextWindow.colours = CurrentWindow().textColours;
    Cursor.position = cursor;
}

// Layers must go from the top down, since each image shows the screen as it was when that layer
// opened. The layer leaves the stack first, so that ResumeCurrentWindow finds the window beneath.
void PopLayer() {
    const Layer layer = std::move(Stack.layers.back());
    Stack.layers.pop_back();
    if (layer.role == Role::Ordinary && !KeepsHelpContext(layer.window))
        HelpContext = Stack.savedHelpContext;
    RestoreVideoArea(layer.covered);
    RestoreClock(layer.covered.area);
    ResumeCurrentWindow(layer.cursorBeneath);
}

void PopDismissedLayers() {
    while (!Stack.layers.empty() && Stack.layers.back().role == Role::Dismissed)
        PopLayer();
}

Layer* FindLayer(WindowId id) {
    const auto layer = std::ranges::find(Stack.layers, id, &Layer::id);
    return layer == Stack.layers.end() ? nullptr : &*layer;
}

const Layer* CurrentLayer() {
    const auto fromTop = Stack.layers | std::views::reverse;
    const auto layer = std::ranges::find(fromTop, Role::Ordinary, &Layer::role);
    return layer == fromTop.end() ? nullptr : &*layer;
}

}  // namespace

WindowRecord BaseWindow = DefineWindow(
    {.x1 = 2, .x2 = 79, .y1 = 2, .y2 = 23, .frame = {LightGrey, Blue}, .text = {Yellow, Black}});

WindowRecord DefineWindow(const WindowDefinition& definition) {
    WindowRecord window;
    window.title = definition.title;
    window.x1 = static_cast<Byte>(definition.x1);
    window.x2 = static_cast<Byte>(definition.x2);
    window.y1 = static_cast<Byte>(definition.y1);
    window.y2 = static_cast<Byte>(definition.y2);
    window.style = definition.style;
    window.frameColours = definition.frame;
    window.textColours = definition.text;
    window.shadow = definition.shadow;
    window.name = UpperCaseAscii(definition.name);
    return window;
}

// The reference may point into Stack.layers, so it must not be held while windows open or close.
const WindowRecord& CurrentWindow() {
    const Layer* layer = CurrentLayer();
    return layer != nullptr ? layer->window : BaseWindow;
}

WindowId OpenWindow(const WindowRecord& window, Interior interior) {
    WindowRecord shown = window;
    shown.x2 = std::max(shown.x1, shown.x2);  // a damaged record may have its corners crossed
    shown.y2 = std::max(shown.y1, shown.y2);
    if (MonochromeMode)
        shown.textColours = MonochromeColours(shown.textColours);
    TakeHelpContext(shown);

    const WindowId id{++Stack.openings};
    // The image must be saved before the frame is drawn over it. The layer keeps the adjusted
    // colours, which ResumeCurrentWindow sets again later.
    Stack.layers.push_back({id, shown, SaveVideoArea(CoveredArea(shown)), Cursor.position});

    DrawWindowFrame(shown, interior);
    if (shown.shadow)
        DrawShadow(shown);
    SetTextWindow(shown.Interior());
    return id;
}

void CloseWindow() {
    if (const Layer* layer = CurrentLayer())
        CloseWindow(layer->id);
}

// With windows 1, 2 and 3 open, closing 2 pops 3 and then 2; an id already closed skips the loop.
void CloseWindow(WindowId id) {
    while (IsWindowOpen(id))
        PopLayer();
    PopDismissedLayers();
}

bool IsWindowOpen(WindowId id) {
    return FindLayer(id) != nullptr;
}

// Acts on the topmost layer, so it must be called before another window opens. The cursor returns
// to where it was when this one opened.
void LeaveWindowStanding() {
    if (Stack.layers.empty())
        return;
    Stack.layers.back().role = Role::Standing;
    ResumeCurrentWindow(Stack.layers.back().cursorBeneath);
}

// If a window still lies over this one, only its role changes here, and the CloseWindow that
// uncovers it pops it.
void DismissWindow(WindowId id) {
    if (Layer* layer = FindLayer(id))
        layer->role = Role::Dismissed;
    PopDismissedLayers();
}

}  // namespace lettrova
