/*
 * Looks up numbered messages in a record file, puts the caller's parameter into their lines and
 * shows them in a red box. ShowMessage drives the rest: it closes a box left standing, reads the
 * record, and lets the record's answer type decide between a box that stays up and one that waits
 * for a key. Without a terminal the text is reported instead. OpenMessageFile has to come first;
 * while no file is open, messages are merely logged and the previous answer is returned.
 */
#include "dialogue/message.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "console/key_reader.h"
#include "console/text.h"
#include "dialogue/help.h"
#include "dialogue/window.h"
#include "platform/files.h"
#include "platform/program.h"

namespace lettrova {

namespace {

File MessageFile;

// One slot is enough, because ShowMessage closes the standing box before it opens another.
struct StandingMessage {
    WindowId box = WindowId::None;
    std::string helpContextBefore;
} Standing;

// A number below 1 is treated like a read past the end, so ReadRecord is not asked for a negative
// record.
MessageRecord ReadMessage(MessageId message, std::string_view parameter) {
    MessageRecord record;
    Require(message.number > 0 ? MessageFile.ReadRecord(message.number - 1, record)
                               : DosError::ReadPastEnd,
            MessageFile.Path());
    for (auto& line : record.lines) {
        if (const std::size_t mark = line.view().find('^'); mark != std::string_view::npos)
            line = line.str().replace(mark, 1, parameter.substr(0, MaxMessageParameter));
    }
    return record;
}

std::string Title(MessageId message) {
    return Concat("Message No ", message.number);
}

// The box keeps clear of the cursor, where the operator was looking.
WindowId OpenBox(MessageId message, const MessageRecord& record) {
    // With the cursor on row 18 the three lines go on rows 19 to 21; with the cursor on row 19 or
    // lower, on rows 10 to 12.
    constexpr int LowBoxRow = 19;
    constexpr int HighBoxRow = 10;
    const int top = Cursor.position.row < LowBoxRow ? LowBoxRow : HighBoxRow;
    const WindowId box = OpenWindow(DefineWindow({.title = Title(message),
                                                  .x1 = 10,
                                                  .x2 = 70,
                                                  .y1 = top,
                                                  .y2 = top + 2,
                                                  .frame = {Black, Red},
                                                  .text = {White, Red},
                                                  .name = record.name}));
    int row = 0;
    for (const auto& line : record.lines)
        WriteWindowLine(++row, line);
    return box;
}

void LeaveStanding(MessageId message, const MessageRecord& record) {
    // Saved before the box opens, because an open window brings its own help context.
    Standing.helpContextBefore = HelpContext;
    Standing.box = OpenBox(message, record);
    LeaveWindowStanding();
    PresentScreen();
}

// Some function keys have the codes of these letters, and must not answer in their place.
bool LooksLikeYesOrNo(Key key) {
    return ExtendedKey(key) && Contains("YyNn", static_cast<char>(KeyCode(key)));
}

// F1 shows the help for this message and the wait goes on; a key outside the set is ignored.
// Letters are compared in upper case, so "y" answers as "Y".
Key WaitForAnswerKey(MessageId message, const CharacterSet& answers) {
    const ScopedValue topic(ExplicitHelpTopic, MessageHelpTopicBase + message.number);
    while (true) {
        const Key key = WaitForKey();
        if (key == Key::F1)
            ShowHelp();
        else if (!LooksLikeYesOrNo(key) &&
                 answers[static_cast<Byte>(UpperCaseAscii(static_cast<char>(KeyCode(key))))])
            return key;
    }
}

Answer AskOperator(MessageId message, const MessageRecord& record) {
    const ScopedValue context(HelpContext);
    // The guards undo themselves in reverse: the prompt row returns, the box closes, and
    // HelpContext is put back last.
    const ScopeExit close([box = OpenBox(message, record)] { CloseWindow(box); });
    const ScopedVideoArea promptRow(WholeRow(PromptRow));
    ShowPrompt(" ");

    SetCursorShape(CursorShape::Block);
    const Key key = WaitForAnswerKey(message, AnswerSet(record.answerType));
    SetCursorShape(CursorShape::Hidden);

    const auto code = static_cast<char>(KeyCode(key));
    // An extended key keeps its code unchanged, since that code may equal a small letter without
    // being one.
    Answer answer{ExtendedKey(key) ? code : UpperCaseAscii(code), key == Key::F10};
    if (record.answerType == AnswerType::YesOrNo && !answer.IsYes())
        answer.key = 'N';
    return answer;
}

// Joins the lines into one, so "Disk full" and "Press Enter" under number 60 give "Message No 60:
// Disk full". The blank put before each line lets the search find the phrase at the start of a
// line too.
void ReportUnattended(MessageId message, const MessageRecord& record) {
    std::string report = Title(message) + ':';
    for (const auto& line : record.lines) {
        if (const std::string_view words = WithoutOuterBlanks(line); !words.empty())
            report += Concat(' ', words);
    }
    // Nobody is there to press it.
    report.resize(std::min(report.find(" Press Enter"), report.size()));
    TrimTrailingBlanks(report);
    if (record.answerType == AnswerType::YesOrNo)
        HaltUnanswered(report);
    LogUnattended(report);
}

}  // namespace

void OpenMessageFile(std::string_view name) {
    CloseMessage();
    // Drops the old file first, so that IsOpen afterwards speaks for the new one alone.
    MessageFile = File();
    std::ignore = MessageFile.Open(name, OpenMode::Read);  // without it nothing is shown
}

Answer ShowMessage(MessageId message, std::string_view parameter) {
    // Keys typed ahead must not answer a message that the operator has not seen yet.
    DiscardKeystrokes();
    ErrorBeep();
    // Stands before the test for the file, so a failure counts even when its text cannot be read.
    if (message.failure && !HasTerminal())
        NoteFailure();
    if (!MessageFile.IsOpen()) {
        LogUnattended(Concat(Title(message), " (the message file is missing) ", parameter));
        return MessageAnswer;
    }

    CloseMessage();
    const MessageRecord record = ReadMessage(message, parameter);
    if (!HasTerminal())
        ReportUnattended(message, record);

    // A message that does not wait leaves MessageAnswer alone, so its caller gets an earlier
    // answer. Without a terminal, Enter is taken as the answer.
    if (record.answerType == AnswerType::NoWait)
        LeaveStanding(message, record);
    else
        MessageAnswer = HasTerminal() ? AskOperator(message, record) : Answer{'\r'};
    return MessageAnswer;
}

bool MessageBoxStanding() {
    return IsWindowOpen(Standing.box);
}

void CloseMessage() {
    if (!MessageBoxStanding())
        return;
    const WindowId box = std::exchange(Standing.box, WindowId::None);
    DismissWindow(box);
    if (!IsWindowOpen(box))  // otherwise the context is that of a window above it
        HelpContext = Standing.helpContextBefore;
}

}  // namespace lettrova
