/*
 * Splits a text source into blocks and gives checked access to their words, options and numbers.
 * ParseSource converts each line to the code page and sorts it by its first character: @ opens a
 * block, and other lines join the block opened last. Arguments::Parse cuts up the @ and = lines.
 * Errors are thrown as SourceError; those raised through a block name the place of its @ line,
 * even if a later line is at fault.
 */
#include "compiler/source.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "console/text.h"
#include "platform/codepage.h"

namespace lettrova::compiler {

Arguments Arguments::Parse(std::string_view line) {
    Arguments arguments;
    while (!(line = WithoutLeadingBlanks(line)).empty()) {
        std::string name;
        std::string value;
        // Only the first = outside quotation marks ends a name, so a=b=c gives a the value b=c. In
        // title="A=B c" the quotes protect both the = and the blank.
        for (bool quoted = false; !line.empty() && (quoted || line.front() != ' ');
             line.remove_prefix(1)) {
            if (line.front() == '"')
                quoted = !quoted;
            else if (line.front() == '=' && !quoted && name.empty())
                name.swap(value);
            else
                value += line.front();
        }
        if (name.empty())
            arguments.words.push_back(value);
        else
            arguments.options[name] = value;
    }
    return arguments;
}

bool Arguments::Has(std::string_view word) const {
    return std::ranges::find(words, word) != words.end();
}

std::string Arguments::Option(std::string_view name, std::string_view fallback) const {
    const auto option = options.find(name);
    return option == options.end() ? std::string(fallback) : option->second;
}

void Block::Fail(std::string_view reason) const {
    throw SourceError(Concat(place, ": ", ToUtf8(reason)));
}

const std::string& Block::Word(std::size_t index) const {
    if (index >= arguments.words.size())
        Fail("too few words after @" + kind);
    return arguments.words[index];
}

int Block::Number(std::string_view text, int least, int most) const {
    // Starting below the range catches empty and overflowing texts too: from_chars leaves the
    // number untouched there, though its end pointer can still match.
    int number = least - 1;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, number).ptr != end || number < least || number > most)
        Fail(Concat("not a number from ", least, " to ", most, ": ", text));
    return number;
}

std::vector<Block> ParseSource(std::string_view utf8, const std::string& area,
                               const std::string& fileName) {
    std::vector<Block> blocks;
    std::istringstream lines{std::string(utf8)};
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        const std::string place = Concat(fileName, ':', ++number);
        const std::optional<std::string> line = FromUtf8(raw);
        if (!line)
            throw SourceError(place + ": a character is not in code page 437");

        if (line->starts_with('@')) {
            Block& block = blocks.emplace_back();
            block.area = area;
            block.place = place;
            // Without a blank, find gives npos, and the whole rest of the line becomes the kind,
            // with no arguments.
            block.kind = line->substr(1, line->find(' ') - 1);
            block.arguments = Arguments::Parse(line->substr(block.kind.size() + 1));
        } else if (line->starts_with('#') || (blocks.empty() && line->empty())) {
            continue;
        } else if (blocks.empty()) {
            throw SourceError(place + ": text before the first @ line");
        } else if (line->starts_with('|') || line->starts_with(':')) {
            blocks.back().rows.push_back(*line);
        } else if (line->starts_with('=')) {
            blocks.back().details.push_back(Arguments::Parse(line->substr(1)));
        } else {
            // Empty lines after the first @ line also land here and keep their place in the help.
            blocks.back().help.push_back(*line);
        }
    }
    return blocks;
}

}  // namespace lettrova::compiler
