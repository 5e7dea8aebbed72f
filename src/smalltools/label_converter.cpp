/*
 * Asks for an input file, an output file and the shape of a label, then turns each printed label
 * image that is not blank into one record of fixed length. The order of the questions matters,
 * because later answers are checked against earlier ones: the output name against the input name,
 * the data lines against the image lines. An answer that cancels halts the program inside the
 * question, so Convert starts only with a full set of checked values.
 */
#include <algorithm>

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/site_config.h"
#include "console/text.h"
#include "console/text_file.h"
#include "console/text_window.h"
#include "platform/program.h"
#include "smalltools/label_images.h"
#include "smalltools/line_console.h"

namespace lettrova::smalltools {

namespace {

constexpr int MaxNameLength = 60;
constexpr int MaxImageLines = 12;
constexpr int RecordLengthLimit = 1020;
constexpr int WarningColumn = 20;

[[noreturn]] void Cancel(std::string_view text) {
    ClearTextWindow();
    SayLastingLine(text);
    Halt();
}

std::string AskInputName() {
    while (true) {
        std::string name = Ask("Enter File Name To Convert (RETURN to Cancel) ", MaxNameLength);
        if (name.empty())
            Cancel("Program Cancelled");
        // The reader is opened only for its error and dropped at once; Convert opens the file
        // again.
        if (!Failed(TextReader(name).Error()))
            return name;
        SayLine("FILE NOT FOUND");
    }
}

std::string AskOutputName(std::string_view input) {
    while (true) {
        std::string name = Ask("Enter Name of File To Receive Output ", MaxNameLength);
        if (name.empty())
            Cancel("Program Cancelled");
        // Both names are expanded first, so that a bare name and a full path to the same file
        // count as equal.
        if (ExpandPath(name) != ExpandPath(input))
            return name;
        SayLine("\aThe Output File Must Not Be The File To Convert");
    }
}

// An answer of 0 cancels; so does one that is no number, which is also a failure.
int AskNumber(std::string_view question, std::string_view cancelSound = {}) {
    constexpr int MaxDigits = 9;
    const std::string answer(WithoutOuterBlanks(Ask(question, MaxNameLength)));
    const bool isNumber = !answer.empty() && std::ranges::all_of(answer, IsDigit);
    if (!isNumber)
        NoteFailure();
    // Zeros go before the cut to nine digits: 0000000012 gives 12, and 000 gives an empty text,
    // which cancels. Nine digits fit an int, and what is returned is at least 1.
    const std::string digits = TrimChar(answer, TextEnd::Leading, '0');
    if (!isNumber || digits.empty())
        Cancel(Concat(cancelSound, "Program Cancelled by Operator"));
    return ParseWholeNumber(SliceText(digits, 1, MaxDigits));
}

int AskImageLines() {
    while (true) {
        const int lines =
            AskNumber("Enter Number of Lines from top of one Label Image to top of next ", "\a");
        if (lines <= MaxImageLines)
            return lines;
        SayLine("\aNumber of Lines Must Be 12 or Less");
    }
}

int AskDataLines(int imageLines) {
    while (true) {
        const int lines = AskNumber("Enter maximum number of lines actually containing data ");
        if (lines <= imageLines)
            return lines;
        SayLine(Concat("\aNumber of Data Lines Must Be ", IntToText(imageLines, 2), " or Less"));
    }
}

// The length of one line is tested before the product. With 6 data lines, a length of 100 makes
// 600 and is taken; 200 makes 1200 and is refused, naming 1020 / 200 = 5.
int AskLineLength(int dataLines) {
    while (true) {
        const int length = AskNumber("Enter maximum characters on one line of Label Image ");
        if (length > MaxTextLength)
            SayLine("\aNumber of Characters Must Be 255 or Less");
        else if (dataLines * length < RecordLengthLimit)
            return length;
        else if (dataLines * length > RecordLengthLimit)
            SayLine(Concat("\aNumber of Data Lines Must Be less then ",
                           IntToText(RecordLengthLimit / length, 3)));
    }
}

LabelGeometry AskLabelImageGeometry() {
    LabelGeometry geometry;
    geometry.imageLines = AskImageLines();
    geometry.dataLines = AskDataLines(geometry.imageLines);
    geometry.lineLength = AskLineLength(geometry.dataLines);
    SayLastingLine(Concat("Output File Record Length is ", IntToText(geometry.RecordLength(), 4)));
    return geometry;
}

// The image count already stands on this row, so the warning starts to the right of it, and its
// line end gives the next count a fresh row. The last words are read without that count and carry
// the number themselves.
void WarnOfLostLines(int image) {
    constexpr std::string_view Warning = "WARNING: Excess Data Lines Found - Data May Be Lost";
    MoveCursor({WarningColumn, CursorInWindow().row});
    WriteLine(Concat('\a', Warning));
    LeaveLastWords(Concat(RightAligned(image, 8), ' ', Warning));
}

void Convert(std::string_view inputName, std::string_view outputName,
             const LabelGeometry& geometry) {
    TextReader input(inputName);
    FileReplacement output;
    Require(output.Begin(outputName), outputName);

    std::uint64_t written = 0;
    int image = 0;
    bool linesLost = false;
    while (!input.AtEnd()) {
        // A carriage return without a line feed lets the next count overwrite this one.
        WriteText(RightAligned(++image, 8) + '\r');
        std::vector<std::string> lines(geometry.imageLines);
        for (std::string& line : lines)
            input.ReadLine(line);

        const ConvertedLabel label = ConvertLabelImage(std::move(lines), geometry);
        if (label.linesLost)
            WarnOfLostLines(image);
        linesLost |= label.linesLost;
        // Records lie end to end. A blank label has an empty record: it is counted in `image` but
        // takes no room in the output.
        Require(output.Draft().WriteAt(written, label.record), outputName);
        written += label.record.size();
        // Looking for a key keeps the count on the screen moving, and notices a hang-up.
        if (IsKeyWaiting())
            ReadKeystroke();
    }
    // The input's error is checked before Finish, so that the output is not completed from an
    // input that failed.
    Require(input.Error(), inputName);
    Require(output.Finish(), outputName);
    SayLastingLine(RightAligned(image, 8) + " Label Images Read");
    // The menu would cover the warnings at once.
    if (linesLost && HasTerminal()) {
        Say("Press any key.");
        ReadKeystroke();
    }
}

}  // namespace

void RunLabelImageConverter() {
    InitConsoleUnit();
    InitSiteConfig();
    ClearTextWindow();

    const std::string input = AskInputName();
    const std::string output = AskOutputName(input);
    const LabelGeometry geometry = AskLabelImageGeometry();
    SayLine();
    Convert(input, output, geometry);
}

}  // namespace lettrova::smalltools
