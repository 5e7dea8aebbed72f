/*
 * Builds, byte for byte, the message, menu and help files that the dialogue tests read, and reads
 * text back from video memory. Records are filled in as structs, joined by FileOf, and then
 * written to the test's home directory or returned as a string. Help texts also pass through
 * Compress, whose codes are positions in the same table that MakeHelpFile puts into the header, so
 * the two must agree.
 */
#include "dialogue/fixtures.h"

#include <algorithm>

#include "console/text.h"
#include "dialogue/help_format.h"
#include "dialogue/records.h"
#include "platform/codepage.h"

namespace lettrova::test {

namespace {

// Fifteen characters take the codes 0 to 14. The space is code 0, which is also the nibble that
// pads an odd text.
constexpr std::string_view CodeTable = " etaoinsrhldcum";

template <Stored T>
std::string FileOf(const std::vector<T>& records) {
    std::string contents;
    for (const T& record : records)
        contents += AsText(BytesOf(record));
    return contents;
}

MessageRecord MakeMessage(AnswerType type, std::string_view line) {
    MessageRecord record;
    record.name = "message";
    record.lines[1] = line;
    record.answerType = type;
    return record;
}

MenuRecord MakeMenu(const std::vector<int>& items) {
    MenuRecord menu;
    for (int item : items)
        menu.labels[item - 1] = Concat(" L", item, ' ');
    return menu;
}

// A character of the table takes one nibble, any other three: the literal mark, its low half and
// its high half. Bytes are filled low half first, so "the" gives 2, 9, 1 and the bytes 0x92 0x01.
std::string Compress(std::string_view text) {
    std::vector<int> nibbles;
    for (unsigned char character : text) {
        if (const auto code = CodeTable.find(static_cast<char>(character)); code != CodeTable.npos)
            nibbles.push_back(static_cast<int>(code));
        else
            nibbles.insert(nibbles.end(), {HelpLiteralNibble, character % 16, character / 16});
    }
    // Completes the last byte of an odd count; after an even count it has no partner and the loop
    // drops it.
    nibbles.push_back(0);
    std::string bytes;
    for (std::size_t i = 0; i + 1 < nibbles.size(); i += 2)
        bytes += static_cast<char>(nibbles[i + 1] << 4 | nibbles[i]);
    return bytes;
}

}  // namespace

void WriteMessagesAndMenus(const TestHome& home) {
    std::vector messages(150, MakeMessage(AnswerType::YesOrNo, "Message ^?"));
    // Messages are numbered from 1 in their file, hence the - 1; menus are numbered from 0.
    messages[Notice.number - 1] = MakeMessage(AnswerType::NoWait, "Notice ^ and ^");
    messages[Refusal.number - 1] = MakeMessage(AnswerType::Acknowledge, "Cannot ^");
    for (int acknowledged : {60, 144})
        messages[acknowledged - 1].answerType = AnswerType::Acknowledge;
    home.Write("QX-ERROR.MSG", FileOf(messages));

    std::vector menus(40, MakeMenu({1, 2, 10, 11, 12, 13, 14}));
    menus[ShortMenu.number] = MakeMenu({1, 3, 10});
    menus[MovementMenu.number] = MakeMenu({11, 12, 13, 14, 15, 16});
    menus[UpMenu.number] = MakeMenu({2, 10, 13});
    home.Write("QZ.MNU", FileOf(menus));
}

std::string MakeHelpFile(const std::vector<Topic>& topics) {
    const auto count = static_cast<std::int16_t>(topics.size());
    HelpFileHeader header;
    header.topicCount = header.indexCount = count;
    header.nameSize = sizeof(ShortString<16>);
    header.width = 61;
    std::ranges::copy(CodeTable, header.codeTable.begin());

    // Entries hold offsets from the start of the file, so this sum must match the tables that the
    // return statement puts before the texts.
    const std::size_t start =
        sizeof header + count * (header.nameSize + sizeof(HelpIndexEntry) + sizeof(Int16));
    std::vector<ShortString<16>> names;
    std::vector<HelpIndexEntry> entries;
    std::vector<Int16> order;
    std::string texts;
    for (const Topic& topic : topics) {
        order.emplace_back(static_cast<std::int16_t>(count - names.size()));
        names.emplace_back() = topic.name;
        HelpIndexEntry& entry = entries.emplace_back();
        if (topic.text.empty())
            continue;
        const std::string compressed = Compress(topic.text + '\0');
        entry = {static_cast<std::uint32_t>(start + texts.size()),
                 static_cast<std::int16_t>(compressed.size())};
        texts += compressed;
        // The terminating zero given to Compress counts as well.
        header.largestTopic = std::max<std::int16_t>(header.largestTopic, Length(topic.text) + 1);
    }
    return Concat(AsText(BytesOf(header)), FileOf(names), FileOf(entries), FileOf(order), texts);
}

// The topic number goes low byte first: 300 becomes 0x2C 0x01.
std::string Reference(int topic, std::string_view text) {
    return Concat('\4', static_cast<char>(topic), static_cast<char>(topic >> 8), '\5', text, '\5');
}

std::string TextAt(Point at, int width) {
    std::string text;
    for (const Cell& cell : SaveVideoArea({at.column, at.row, width}).cells)
        text += cell.character;
    return ToUtf8(text);
}

}  // namespace lettrova::test
