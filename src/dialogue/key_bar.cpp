/*
 * Shows a menu's labels along the prompt row and turns keys into choice codes. Bar holds the menu;
 * DrawKeyBar has ReadMenu fill it from the menu file when another menu is wanted, then writes the
 * labels and notes their places for highlighting. RunKeyBar loops: WaitForBarKey gives a key, and
 * ServeKey either acts on it or gives the choice that ends the loop. The bar also steers the help,
 * through ExplicitHelpTopic and the help context. Code that writes over the row must call
 * ForgetKeyBar, or RunKeyBar takes the bar to be still there.
 */
#include "dialogue/key_bar.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "console/key_reader.h"
#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/program.h"

namespace lettrova {

namespace {

constexpr std::string_view MenuFileName = "QZ.MNU";
constexpr Attribute PrefixColours{Yellow, Magenta};
constexpr Attribute LabelColours{LightCyan, Blue};
constexpr Attribute HighlightedLabelColours{Black, LightGrey};
constexpr int ScreenSaverMinutes = 10;
constexpr char LastChoiceLetter = 'U';
constexpr std::size_t AltZHotKey = 10;  // Alt-Z serves as this hot key while that is Alt-C

// An item is numbered by its choice code.
constexpr int ItemOf(ChoiceCode code) {
    return static_cast<int>(code);
}
constexpr int FirstItem = ItemOf(ChoiceCode::F1);
constexpr int LastFunctionKey = ItemOf(ChoiceCode::F10);
constexpr int LastItem = ItemOf(ChoiceCode::PgDn);

// Writes prefixes and labels one after another on a cleared prompt row.
class BarWriter {
public:
    BarWriter() { WriteVideoText({1, PromptRow}, PrefixColours, BlankString(ScreenColumns)); }

    // Gives the place of the label.
    Area Add(std::string_view prefix, std::string_view label) {
        const Area place{column_ + Length(prefix), PromptRow, Length(label), 1};
        WriteVideoText({column_, PromptRow}, PrefixColours, prefix);
        WriteVideoText({place.column, PromptRow}, LabelColours, label);
        column_ = place.column + place.width;
        return place;
    }

private:
    int column_ = 1;
};

File MenuFile;

// Labels and places are indexed by choice code, from F1 at 1 to PgDn at 16, which leaves slot 0
// unused. lastRead outlives `loaded`, so RedrawKeyBar can bring a menu back after ForgetKeyBar.
struct KeyBar {
    std::optional<MenuId> lastRead;
    bool loaded = false;  // lastRead is on the screen
    std::array<std::string, LastItem + 1> labels;
    std::string helpName;
    std::array<Area, LastItem + 1> labelPlaces;
    int lastLabelled = 0;
    int lastStart = ItemOf(ChoiceCode::F2);
} Bar;

std::string_view Label(int item) {
    return Bar.labels[item];
}

bool HasLabel(int item) {
    // The range test comes first, so any choice code may be asked about: 'A' (65) simply has no
    // label.
    return item >= FirstItem && item <= LastItem && !Label(item).empty();
}

void ReadMenu(MenuId menu) {
    if (!MenuFile.IsOpen())
        Require(MenuFile.Open(MenuFileName, OpenMode::Read), MenuFileName);
    MenuRecord record;
    Require(MenuFile.ReadRecord(menu.number, record), MenuFileName);
    std::ranges::copy(record.labels, Bar.labels.begin() + FirstItem);
    Bar.helpName = record.helpName;

    // With labels on F1, F2 and Down the search goes from 16 to 12. MovementChoice reads the
    // result to tell which movement keys are on offer.
    Bar.lastLabelled = LastItem;
    while (!HasLabel(Bar.lastLabelled)) {
        if (--Bar.lastLabelled < FirstItem)  // nobody could ever leave such a menu
            Require(DosError::InvalidData, MenuFileName);
    }
    Bar.lastRead = menu;
    Bar.loaded = true;
}

int StartItem(ChoiceCode start) {
    // A movement code, 11 to 16, starts where the run before started; None, a hot key or a letter
    // starts at F2. The search then goes down to a labelled item and from F1 round to PgDn: with
    // F1 and F2 empty it tries 2, 1, 16, 15 and so on.
    int item = ItemOf(start);
    if (item < FirstItem || item > LastItem)
        item = ItemOf(ChoiceCode::F2);
    else if (item > LastFunctionKey)
        item = Bar.lastStart;
    // Ends only if some label is left, which ReadMenu makes sure of for the record as read.
    while (!HasLabel(item))
        item = item > FirstItem ? item - 1 : LastItem;
    Bar.lastStart = item;
    return item;
}

// The nearest labelled item in a direction; `item` itself at the end of the bar.
int Neighbour(int item, int step) {
    for (int other = item + step; other >= FirstItem && other <= LastItem; other += step) {
        if (HasLabel(other))
            return other;
    }
    return item;
}

// An extended key, or one of the letters that choose.
Key WaitForBarKey() {
    // Starts afresh each time RunKeyBar asks for a key; a character that chooses nothing leaves
    // the count running.
    KeyReader.clockTicks = 0;
    while (true) {
        if (KeyReader.clockTicks >= ScreenSaverMinutes)
            RunScreenSaver();
        const Key key = WaitForKeyOrTick();
        if (ExtendedKey(key))
            return key;
        if (const char letter = UpperCaseAscii(KeyCharacter(key));
            letter >= 'A' && letter <= LastChoiceLetter)
            return CharacterKey(letter);
    }
}

std::optional<ChoiceCode> HotKeyChoice(Key key) {
    // Swapped before the search, so Alt-Z gives the same choice as Alt-C, but just while Alt-C
    // holds that place in the table.
    if (key == Key::AltZ && ProgramHotKeys[AltZHotKey] == Key::AltC)
        key = Key::AltC;
    const auto hotKey = std::ranges::find(ProgramHotKeys, key);
    if (hotKey == ProgramHotKeys.end())
        return std::nullopt;
    // The first hot key gives 17 and the one at subscript 10 gives 27, well below the letters,
    // which start at 65.
    return static_cast<ChoiceCode>(ItemOf(ChoiceCode::FirstHotKey) +
                                   (hotKey - ProgramHotKeys.begin()));
}

// A movement key needs no label of its own. Home to End are offered together by any bar that goes
// past F10; PgUp and PgDn only by one that reaches as far as their own item.
std::optional<ChoiceCode> MovementChoice(ChoiceCode code) {
    // A last label on Down (12) lets Home, Down, Up and End through, since 11 is enough for them;
    // PgUp needs 15 and PgDn 16.
    const int reach = code <= ChoiceCode::End ? LastFunctionKey + 1 : ItemOf(code);
    return Bar.lastLabelled >= reach ? std::optional(code) : std::nullopt;
}

std::optional<ChoiceCode> FunctionKeyChoice(Key key) {
    // Relies on F1 to F10 having consecutive key codes: F3 gives 3. A key below F1 gives an item
    // under 1, which HasLabel turns down; one beyond F10 must be stopped by the first test, or
    // HasLabel could take it for a movement item.
    const int item = KeyCode(key) - KeyCode(Key::F1) + FirstItem;
    if (item <= LastFunctionKey && HasLabel(item))
        return static_cast<ChoiceCode>(item);
    ErrorBeep();
    return std::nullopt;
}

// Nothing when the key does not end the wait.
std::optional<ChoiceCode> ServeKey(Key key, int& highlighted) {
    if (IsCharacterKey(key))
        return static_cast<ChoiceCode>(KeyCharacter(key));
    // Looked up before the switch, so a program's hot key takes precedence over the key's usual
    // meaning here, even that of F1 or Enter.
    if (const std::optional<ChoiceCode> hotKey = HotKeyChoice(key))
        return hotKey;

    switch (key) {
        case Key::F1: ShowHelp(); return std::nullopt;
        case Key::Left: highlighted = Neighbour(highlighted, -1); return std::nullopt;
        case Key::Right: highlighted = Neighbour(highlighted, +1); return std::nullopt;
        case Key::Enter:
        case Key::CtrlEnter:
            CtrlEnterChosen = key == Key::CtrlEnter;
            return static_cast<ChoiceCode>(highlighted);
        case Key::Home: return MovementChoice(ChoiceCode::Home);
        case Key::Down: return MovementChoice(ChoiceCode::Down);
        case Key::Up: return MovementChoice(ChoiceCode::Up);
        case Key::End: return MovementChoice(ChoiceCode::End);
        case Key::PgUp: return MovementChoice(ChoiceCode::PgUp);
        case Key::PgDn: return MovementChoice(ChoiceCode::PgDn);
        case Key::AltF3: return ChoiceCode::None;
        case Key::AltF9: return ChoiceCode::Home;
        default: return FunctionKeyChoice(key);
    }
}

}  // namespace

void OpenMenuFile() {
    Bar = KeyBar();
    MenuFile = File();
    std::ignore = MenuFile.Open(MenuFileName, OpenMode::Read);  // ReadMenu tells of a failure
}

void DrawKeyBar(MenuId menu) {
    // A topic that the caller has already set stands here; RunKeyBar puts its own menu's topic in
    // its place all the same.
    if (ExplicitHelpTopic == 0)
        ExplicitHelpTopic = MenuHelpTopicBase + menu.number;
    if (LoadedMenu() != menu)
        ReadMenu(menu);
    if (!Bar.helpName.empty())
        SetHelpContext(Bar.helpName);

    SetCursorShape(CursorShape::Hidden);
    BarWriter writer;
    Bar.labelPlaces = {};
    for (int item = FirstItem; item <= LastItem; ++item) {
        if (HasLabel(item))
            Bar.labelPlaces[item] =
                writer.Add(item <= LastFunctionKey ? Concat('F', item) : Glyphs(U"│"), Label(item));
    }
}

void SwitchKeyBar(MenuId menu, std::initializer_list<KeyLabel> changedLabels) {
    // Reads the record even if this menu is loaded, which undoes labels changed earlier.
    // DrawKeyBar then finds the menu loaded and does not read over the new ones.
    ReadMenu(menu);
    for (const KeyLabel& label : changedLabels)
        Bar.labels.at(ItemOf(label.item)) = label.text;
    ExplicitHelpTopic = 0;
    DrawKeyBar(menu);
}

struct ScopedKeyBar::Saved {
    ScopedValue<KeyBar> bar{Bar};
    ScopedVideoArea row{WholeRow(PromptRow)};
    ScopedValue<int> topic{ExplicitHelpTopic};
    ScopedValue<std::string> context{HelpContext};
};

ScopedKeyBar::ScopedKeyBar() : saved_(std::make_unique<Saved>()) {}
ScopedKeyBar::~ScopedKeyBar() = default;

void RedrawKeyBar() {
    // Changed labels survive while the menu counts as loaded; after ForgetKeyBar the record is
    // read again, without them.
    if (Bar.lastRead)
        DrawKeyBar(*Bar.lastRead);
}

std::optional<MenuId> LoadedMenu() {
    return Bar.loaded ? Bar.lastRead : std::nullopt;
}

void ForgetKeyBar() {
    Bar.loaded = false;
}

void HighlightKeyBarItem(ChoiceCode item, bool on) {
    if (HasLabel(ItemOf(item)))
        SetVideoColours(Bar.labelPlaces[ItemOf(item)], on ? HighlightedLabelColours : LabelColours);
}

ChoiceCode RunKeyBar(MenuId menu, ChoiceCode start) {
    CtrlEnterChosen = false;
    if (LoadedMenu() != menu)
        DrawKeyBar(menu);

    int highlighted = StartItem(start);
    std::optional<ChoiceCode> choice;
    while (!choice) {
        ExplicitHelpTopic = MenuHelpTopicBase + menu.number;
        HighlightKeyBarItem(static_cast<ChoiceCode>(highlighted), true);
        const Key key = WaitForBarKey();
        // Taken off before ServeKey, which may move `highlighted`; the next pass lights the item
        // that is then current.
        HighlightKeyBarItem(static_cast<ChoiceCode>(highlighted), false);
        choice = ServeKey(key, highlighted);
    }
    // With no explicit topic left, help goes by the context again.
    ExplicitHelpTopic = 0;
    CloseMessage();
    return *choice;
}

ChoiceCode RunMainKeyBar(MenuId menu, ChoiceCode start) {
    if (HasTerminal())
        return RunKeyBar(menu, start);
    CloseMessage();
    return ChoiceCode::F10;
}

void DrawChooserKeyBar() {
    // The labels below never enter Bar, so the menu it holds must first stop counting as on the
    // screen.
    ForgetKeyBar();
    BarWriter writer;
    writer.Add("F1", "Help ");
    writer.Add("F10", "Prev Menu ");
    writer.Add(Glyphs(U"◄─┘"), "Select ");
    for (const char32_t* label : {U"Home", U"↑", U"↓", U"End"})
        writer.Add(Glyphs(U"│"), Glyphs(label));
}

}  // namespace lettrova
