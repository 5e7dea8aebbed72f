#include "dialogue/dialogue.h"

#include <string>

#include "console/key_reader.h"
#include "console/site_config.h"
#include "console/text.h"
#include "dialogue/error_history.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/masks.h"
#include "dialogue/message.h"
#include "dialogue/window.h"
#include "platform/codepage.h"

namespace lettrova {

namespace {

// The characters of a part of a row, with single blanks between the words.
std::string WordsShown(Point from, int lastColumn) {
    std::string words;
    for (Point at = from; at.column <= lastColumn; ++at.column) {
        const char character = ReadVideoCell(at).character;
        if (!IsBlankLike(character))
            words += character;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    TrimTrailingBlanks(words);
    return words;
}

// What an operator would have seen: the window in front, and the prompt or key bar below it.
std::string DescribeQuestion() {
    const std::string_view title = WithoutOuterBlanks(CurrentWindow().title);
    const std::string_view place = title.empty() ? std::string_view(HelpContext) : title;
    const std::string row = WordsShown({1, PromptRow}, ScreenColumns);
    // The movement keys at the end of a bar say nothing about the question.
    const std::string prompt(WithoutTrailingBlanks(row.substr(0, row.find(Glyph(U'│')))));
    if (place.empty())
        return prompt.empty() ? "a key" : prompt;
    return prompt.empty() ? std::string(place) : Concat(place, " (", prompt, ')');
}

}  // namespace

void InitDialogueLibrary() {
    InitConsoleUnit();
    InitSiteConfig();
    KeyReader.describeQuestion = DescribeQuestion;
    InstallPlainErrorReport();

    ProgramHotKeys = {};
    ExplicitHelpTopic = 0;
    LoadMaskTable();
    OpenMessageFile("QX-ERROR.MSG");
    OpenMenuFile();
}

}  // namespace lettrova
