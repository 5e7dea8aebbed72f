/*
 * Builds the help file qx.hlp from the help text of all blocks. AddTopics first gives every topic
 * a number, then Typesetter wraps each block's text and turns links into topic numbers, and
 * Compress packs the result. CompileHelp puts a header and three tables in front of the packed
 * texts. Numbering must be finished before any text is laid out, because a link may lead to a
 * later block, and all texts must be laid out before the code table is chosen, because it depends
 * on their characters.
 */
#include "dialogue/help.h"

#include <algorithm>
#include <utility>

#include "compiler/compiler.h"
#include "console/text.h"
#include "dialogue/help_format.h"

namespace lettrova::compiler {

namespace {

constexpr int WindowWidth = 63;
constexpr int TextWidth = WindowWidth - 4;
constexpr int FirstFreeTopic = 110;

constexpr char Code(HelpCode code) {
    return static_cast<char>(code);
}
constexpr char NewLine = Code(HelpCode::NewLine);

using TopicName = ShortString<16>;

struct Topic {
    TopicName name;
    // Points into the span given to CompileHelp, which has to stay in place meanwhile. It also
    // serves as the key by which names of one block find their common text.
    const Block* block = nullptr;
    bool listed = false;
};

// By number.
using Topics = std::map<int, Topic>;

// The first name is the title; the others are further help contexts that lead to the same text.
void AddTopics(const Block& block, Topics& topics, Output& output) {
    std::vector<std::string> names = block.arguments.words;
    int number = 0;
    if (block.kind == "message") {
        // Messages and menus get numbers from their own, so the number follows from the block:
        // message 12 becomes MessageHelpTopicBase + 12.
        number = MessageHelpTopicBase + std::stoi(block.Word(0));
        names = {"Message " + block.Word(0)};
    } else if (block.kind == "menu" && names.size() > 2) {
        number = MenuHelpTopicBase + std::stoi(block.Word(0));
        // A menu's first two words are its number and its name; only the words after them name
        // help. A menu with no further words adds no topic.
        names.erase(names.begin(), names.begin() + 2);
    } else if (block.kind != "topic") {
        return;
    } else if (const std::string given = block.arguments.Option("number"); !given.empty()) {
        number = block.Number(given, 1, MenuHelpTopicBase - 1);
    }
    // This is also true of a block with no help lines at all.
    if (std::ranges::all_of(block.help, &std::string::empty))
        block.Fail("there is no help text");

    for (const std::string& name : names) {
        output.Claim(block, "topic " + name);
        // Zero means that no number is fixed yet. The search starts at 110 for each name and stops
        // at the first number not taken so far.
        for (int free = FirstFreeTopic; number == 0; ++free)
            number = topics.contains(free) ? 0 : free;
        if (block.kind != "message" && number > MessageHelpTopicBase)
            block.Fail("too many topics");
        // The block's fixed number goes to the first name only; the exchange leaves zero, so each
        // further name searches for one of its own.
        Topic& topic = topics[std::exchange(number, 0)];
        block.Put(topic.name, name);
        topic.block = &block;
        // Only titles go into the index. Further names and messages can be reached by number or
        // link but are not listed.
        topic.listed = block.kind != "message" && name == names.front();
    }
}

// Lays out one topic's text.
class Typesetter {
public:
    Typesetter(const Block& block, const Topics& topics) : block_(block), topics_(topics) {}

    std::string Text() {
        for (const std::string& line : block_.help)
            AddLine(line);
        EndRow();
        // Blank lines at the end are removed until a single line end is left.
        while (text_.ends_with(Concat(NewLine, NewLine)))
            text_.pop_back();
        return text_ + Code(HelpCode::End);
    }

private:
    struct Piece {
        std::string bytes;
        int width = 0;
    };

    void AddLine(std::string_view line) {
        // Lines that begin in the first column flow together into paragraphs. An empty line, an
        // indented one or "---" ends the row and stands by itself.
        if (!line.empty() && !line.starts_with(' ') && line != "---") {
            while (!line.empty()) {
                if (line.front() == ' ')  // the arrows are control characters, and must stay
                    line.remove_prefix(1);
                else
                    AddWord(TakePiece(line, ' '));
            }
            return;
        }
        EndRow();
        if (line == "---") {
            // Blank lines before the first text are dropped by the condition below; later ones
            // become empty rows.
            text_ += Code(HelpCode::NewPage);
        } else if (!line.empty() || !text_.empty()) {
            // Taken up to a newline, the whole line is one piece, so its spaces are kept and it is
            // never wrapped. One wider than the window is an error.
            AddWord(TakePiece(line, '\n'));
            text_ += NewLine;
            column_ = 0;
        }
    }

    void AddWord(const Piece& word) {
        if (word.width > TextWidth)
            block_.Fail("too wide for the help window: " + word.bytes);
        // The one is for the space between words. With 50 columns used, a word of 8 still fits
        // into 59 and one of 9 starts a new row.
        if (column_ + 1 + word.width > TextWidth)
            EndRow();
        if (column_ > 0) {
            text_ += ' ';
            ++column_;
        }
        text_ += word.bytes;
        column_ += word.width;
    }

    void EndRow() {
        // A row with nothing in it gets no line end, so calling this twice adds no blank line.
        if (std::exchange(column_, 0) > 0)
            text_ += NewLine;
    }

    Piece TakePiece(std::string_view& text, char end) const {
        Piece piece;
        while (!text.empty() && text.front() != end) {
            const char c = text.front();
            if (c == '{') {
                // The link is consumed whole, so spaces in its shown text do not end the word.
                TakeLink(text, piece);
                continue;
            }
            // The two marks become colour codes, which take up a byte but no column.
            const bool colour = c == '`' || c == '~';
            piece.bytes += !colour    ? c
                           : c == '`' ? Code(HelpCode::Colour1)
                                      : Code(HelpCode::Colour2);
            piece.width += colour ? 0 : 1;
            text.remove_prefix(1);
        }
        return piece;
    }

    // {Topic}, or {shown text|Topic}.
    void TakeLink(std::string_view& text, Piece& piece) const {
        // The two added below stand for the braces. If the closing one is missing, the rest of the
        // text is the link and the minimum stops at its end.
        const std::string_view link = text.substr(1, text.find('}') - 1);
        text.remove_prefix(std::min(link.size() + 2, text.size()));
        // Without a bar, find returns npos: the first substr then takes everything, and npos + 1
        // wraps to 0, so the name is the whole link too.
        const std::string_view shown = link.substr(0, link.find('|'));
        const std::string_view name = link.substr(link.find('|') + 1);
        const auto target = std::ranges::find_if(topics_, [name](const auto& topic) {
            return CompareTextNoCase(topic.second.name, name) == 0;
        });
        if (target == topics_.end())
            block_.Fail(Concat("there is no topic ", name));

        // The number goes in as raw bytes, between the code that opens the reference and the shown
        // text. Only the shown text counts towards the width.
        const Int16 number = static_cast<std::int16_t>(target->first);
        piece.bytes += Concat(Code(HelpCode::Reference), AsText(BytesOf(number)),
                              Code(HelpCode::ReferenceText), shown, Code(HelpCode::ReferenceText));
        piece.width += Length(shown);
    }

    const Block& block_;
    const Topics& topics_;
    std::string text_;
    int column_ = 0;
};

// Fifteen characters take the codes 0 to 14 and leave one of a nibble's sixteen values over to
// mark a literal. Setting a chosen count to -1 keeps it from being chosen again; among equal
// counts the lower character wins.
std::array<char, 15> CommonestCharacters(const std::map<const Block*, std::string>& texts) {
    std::array<int, 256> counts{};
    for (const auto& [block, text] : texts) {
        for (unsigned char c : text)
            ++counts[c];
    }
    std::array<char, 15> table{};
    for (char& character : table) {
        int* const most = std::ranges::max_element(counts);
        character = static_cast<char>(most - counts.begin());
        *most = -1;
    }
    return table;
}

// A spare half byte at the end would decode as a character, so the text's End is made to fill it.
std::string Compress(std::string_view text, std::string_view table) {
    // Each entry is one nibble. A character in the table takes one; any other takes three: the
    // marker, its low half and its high half, so 0x41 gives the marker, 1 and 4.
    std::vector<int> codes;
    const auto addLiteral = [&codes](unsigned char c) {
        codes.insert(codes.end(), {HelpLiteralNibble, c & 15, c >> 4});
    };
    for (char c : text) {
        if (const std::size_t code = table.find(c); code != std::string_view::npos)
            codes.push_back(static_cast<int>(code));
        else
            addLiteral(static_cast<unsigned char>(c));
    }
    // A literal adds three nibbles, which makes an odd count even: 5 become 8.
    if (codes.size() % 2 != 0)
        addLiteral(Code(HelpCode::End));

    std::string bytes;
    // The earlier nibble goes into the low half, so codes 2 and 5 make the byte 0x52.
    for (std::size_t i = 0; i < codes.size(); i += 2)
        bytes += static_cast<char>(codes[i] | codes[i + 1] << 4);
    return bytes;
}

std::vector<Int16> IndexOrder(const Topics& topics) {
    std::vector<Int16> order;
    for (const auto& [number, topic] : topics) {
        if (topic.listed)
            order.emplace_back(static_cast<std::int16_t>(number));
    }
    std::ranges::sort(order, [&topics](int a, int b) {
        return CompareTextNoCase(topics.at(a).name, topics.at(b).name) < 0;
    });
    return order;
}

template <Stored T>
std::string_view Image(const std::vector<T>& records) {
    // This is a view of the vector's own memory, valid only until the vector is resized or
    // destroyed.
    return {reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T)};
}

}  // namespace

void CompileHelp(std::span<const Block> blocks, Output& output) {
    Topics topics;
    for (const Block& block : blocks)
        AddTopics(block, topics, output);
    std::map<const Block*, std::string> texts;
    for (const auto& [number, topic] : topics)
        texts[topic.block] = Typesetter(*topic.block, topics).Text();

    // The tables are indexed by topic number less one, so their length is the highest number and
    // not the number of topics. Unused numbers keep empty entries.
    const int count = topics.empty() ? 0 : topics.rbegin()->first;
    std::vector<TopicName> names(count);
    std::vector<HelpIndexEntry> places(count);
    std::vector<Int16> order = IndexOrder(topics);

    HelpFileHeader header;
    header.topicCount = static_cast<std::int16_t>(count);
    header.indexCount = static_cast<std::int16_t>(order.size());
    header.nameSize = sizeof(TopicName);
    header.width = WindowWidth;
    header.codeTable = CommonestCharacters(texts);
    // The index is padded to the length of the other tables only after its real size has gone into
    // the header.
    order.resize(count);

    // Places count from the beginning of the file, so the size of everything ahead of the texts
    // must be known before the first is placed.
    const std::size_t start =
        sizeof header + Image(names).size() + Image(places).size() + Image(order).size();
    std::string bodies;
    std::map<const Block*, HelpIndexEntry> stored;  // the names of one block share its text
    for (const auto& [number, topic] : topics) {
        const std::string& text = texts[topic.block];
        const std::string body = Compress(text, AsText(header.codeTable));
        const HelpIndexEntry end{static_cast<std::uint32_t>(start + bodies.size()),
                                 static_cast<std::int16_t>(body.size())};
        // For a block already stored, emplace keeps the earlier entry and returns it. A second
        // name thus gets the same place, and the text is not appended again.
        const auto [place, isNew] = stored.emplace(topic.block, end);
        names[number - 1] = topic.name;
        places[number - 1] = place->second;
        if (!isNew)
            continue;
        bodies += body;
        // Both forms are compared because packing can lengthen a text: ten literals need 30
        // nibbles, which is 15 bytes.
        header.largestTopic = static_cast<std::int16_t>(
            std::max<int>({header.largestTopic, Length(text) + 1, Length(body)}));
    }
    output.files["qx.hlp"] =
        Concat(AsText(BytesOf(header)), Image(names), Image(places), Image(order), bodies);
}

}  // namespace lettrova::compiler
