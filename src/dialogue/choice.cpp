/*
 * Lets the operator pick one line of a box or screen by moving a highlight or typing the line's
 * letter. ChooseLetteredItem builds its own box and reads choices through the key bar, while
 * PickField works on a screen that is already open and reads keys directly. Both draw the letters
 * in the window's last column and highlight through WaitOnLine. In a batch run, ChooseLetteredItem
 * and ChooseFromScreen take the answer from the queue and open nothing.
 */
#include "dialogue/choice.h"

#include <algorithm>

#include "console/key_reader.h"
#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/script_answers.h"
#include "texts/common.h"

namespace lettrova {

namespace {

constexpr Attribute LetterColours{Black, LightGrey};

char LetterOf(int line) {
    return LetterAt(line - 1);
}

// The inverse of LetterOf: 'A' gives 1 and 'C' gives 3. Expects a capital, and the caller must
// compare the result with its own line count.
int LineOf(char letter) {
    return letter - 'A' + 1;
}

// Lines beyond the alphabet get no letter and can be reached only with the movement keys.
void DrawLetters(const WindowRecord& window, int count) {
    for (int line = 1; line <= std::min(count, LettersInAlphabet); ++line)
        WriteVideoText({window.x2, window.y1 + line - 1}, LetterColours, Concat(LetterOf(line)));
}

// Highlights a line, all but its letter, while `wait` runs.
template <typename Wait>
auto WaitOnLine(const WindowRecord& window, int line, Attribute highlight, Wait wait) {
    // The width stops one column short because the letter stands in column x2 and keeps its own
    // colours.
    const Area row{window.x1, window.y1 + line - 1, window.Width() - 1, 1};
    SetVideoColours(row, highlight);
    const auto result = wait();
    SetVideoColours(row, window.textColours);
    return result;
}

// Up and Down wrap round here, unlike in RunFieldChooser, where they stop at the ends.
int RunChoiceBox(const WindowRecord& box, int count, int current) {
    ChoiceCode choice = ChoiceCode::F2;
    while (true) {
        // The previous choice is handed back to the key bar on each round; the first round starts
        // from F2, which accepts the current line.
        choice = WaitOnLine(box, current, {Yellow, Black},
                            [choice] { return RunKeyBar(Menu::ChoiceBox, choice); });
        switch (choice) {
            case ChoiceCode::F2: return current;
            case ChoiceCode::F10: return NoChoice;
            case ChoiceCode::Home: current = 1; break;
            case ChoiceCode::End: current = count; break;
            case ChoiceCode::Down: current = current < count ? current + 1 : 1; break;
            case ChoiceCode::Up: current = current > 1 ? current - 1 : count; break;
            default: break;
        }
        if (choice >= ChoiceCode::FirstLetter) {
            if (const int line = LineOf(static_cast<char>(choice)); line <= count)
                return line;
            current = count;
        }
    }
}

FieldNumber RunFieldChooser(const Screen& screen) {
    const int count = screen.FieldCount();
    FieldNumber current = 1;
    while (true) {
        const Key key = WaitOnLine(screen.window, current, HighlightColours, WaitForKey);
        // Letters are tried before the movement keys. One beyond the last line falls through to
        // the switch and leaves the highlight where it is.
        if (const char letter = UpperCaseAscii(KeyCharacter(key));
            IsUpper(letter) && LineOf(letter) <= count)
            return LineOf(letter);

        switch (key) {
            case Key::Enter:
            // Only these two keys set CtrlEnterChosen; a choice by letter leaves it false, as
            // PickField set it.
            case Key::CtrlEnter: CtrlEnterChosen = key == Key::CtrlEnter; return current;
            case Key::F10: return NoChoice;
            case Key::F1: ShowHelp(); break;
            case Key::Home: current = 1; break;
            case Key::End: current = count; break;
            case Key::Up: current = std::max(current - 1, 1); break;
            case Key::Down: current = std::min(current + 1, count); break;
            default: break;
        }
    }
}

}  // namespace

int ChooseLetteredItem(std::string_view title, const std::vector<std::string>& items, int itemWidth,
                       int first) {
    const auto count = static_cast<int>(items.size());
    if (BatchRunning) {
        // The queue gives up an entry even when the list is empty. A number beyond the list counts
        // as no choice.
        const int queued = TakeQueuedChoice();
        return queued <= count ? queued : NoChoice;
    }
    if (items.empty())
        return NoChoice;

    constexpr int LastRow = 21;
    // Key bars set the explicit help topic, so the caller's topic is put back at the end of the
    // scope. The guards unwind in reverse order, the window closing first.
    const ScopedValue topic(ExplicitHelpTopic);
    const ScopedVideoArea promptRow(WholeRow(PromptRow));
    const ScopeExit forgetBar(ForgetKeyBar);
    // The box grows upwards from a fixed last row: 5 items take rows 17 to 21.
    const ScopedWindow open({.title = WithoutTrailingBlanks(title),
                             .x1 = 20,
                             .x2 = itemWidth + 23,
                             .y1 = LastRow + 1 - count,
                             .y2 = LastRow,
                             .frame = {Yellow, Magenta},
                             .text = {LightCyan, Blue},
                             .shadow = true,
                             .name = HelpContext});
    const WindowRecord box = CurrentWindow();
    int row = box.y1;
    for (const std::string& item : items)
        WriteVideoText({box.x1, row++}, box.textColours, PadRight(item, itemWidth));
    DrawLetters(box, count);

    // A starting line outside the list falls back to the first.
    return RunChoiceBox(box, count, first >= 1 && first <= count ? first : 1);
}

// The base class is initialised before open_, so the window record is already loaded when open_
// uses it. Painting has to wait for the body, when the window is open.
OpenSystemScreen::OpenSystemScreen(ScreenId id)
    : Screen(LoadScreen(SystemScreenFiles, id.number)), open_(window) {
    PaintScreen(*this);
}

// The temporary screen lives until the whole expression ends, so it stays open while PickField
// runs and closes before the caller goes on.
int ChooseFromScreen(ScreenId id) {
    return BatchRunning ? TakeQueuedChoice() : PickField(OpenSystemScreen(id));
}

FieldNumber PickField(const Screen& screen) {
    constexpr Point LetterRangePosition{65, PromptRow};
    const ScopedVideoArea promptRow(WholeRow(PromptRow));
    // Cleared first, so that an earlier Ctrl-Enter is not taken for part of this choice.
    CtrlEnterChosen = false;
    ExplicitHelpTopic = 0;
    SetHelpContext(screen.window.name);

    DrawChooserKeyBar();
    DrawLetters(screen.window, screen.FieldCount());
    WriteVideoText(LetterRangePosition, {LightCyan, Blue},
                   Concat("A-", LetterOf(std::min(screen.FieldCount(), LettersInAlphabet))));
    return RunFieldChooser(screen);
}

}  // namespace lettrova
