// The function-key bar on the bottom row.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "console/keys.h"
#include "dialogue/text_ids.h"
#include "platform/scope.h"

namespace lettrova {

// What the key bar and a script's DO lines give a menu loop.
// clang-format off
enum class ChoiceCode : std::uint8_t {
    None,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    Home, Down, Up, End, PgUp, PgDn,
    FirstHotKey,        // 12 of them, in the order of ProgramHotKeys
    FirstLetter = 'A',  // to 'U'
};
// clang-format on

// Keys that choose at once on any key bar of the program.
inline std::array<Key, 12> ProgramHotKeys{};

// The last choice was made with Ctrl-Enter.
inline bool CtrlEnterChosen = false;

void OpenMenuFile();

// Draws a menu and takes its help topic and context.
void DrawKeyBar(MenuId menu);

struct KeyLabel {
    ChoiceCode item;
    std::string_view text;  // empty takes the item away
};

// DrawKeyBar for a screen that reads its keys itself: F1 leads to this menu's help, whatever it led
// to before. Changed labels last until another menu or a prompt takes the bar's place.
void SwitchKeyBar(MenuId menu, std::initializer_list<KeyLabel> changedLabels = {});

// Puts the key bar and what F1 leads to back at the end of the scope.
class [[nodiscard]] ScopedKeyBar : Pinned {
public:
    ScopedKeyBar();
    ~ScopedKeyBar();

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// Draws the menu read last again.
void RedrawKeyBar();

// The menu on the bar; nothing when a prompt has replaced it.
std::optional<MenuId> LoadedMenu();

// The bar has been written over, so the next RunKeyBar draws it afresh.
void ForgetKeyBar();

void HighlightKeyBarItem(ChoiceCode item, bool on);

// Waits for a choice, with `start` highlighted first. Serves F1 and the screen saver.
ChoiceCode RunKeyBar(MenuId menu, ChoiceCode start = ChoiceCode::F2);

// RunKeyBar for a program's main menu, which with no terminal is left as by F10.
ChoiceCode RunMainKeyBar(MenuId menu, ChoiceCode start = ChoiceCode::F2);

// The fixed bar of the field choosers.
void DrawChooserKeyBar();

}  // namespace lettrova
