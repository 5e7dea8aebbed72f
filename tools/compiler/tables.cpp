/*
 * Compiles messages, key bars, edit masks, the list directory, the ZIP prefix table and files of a
 * set size. The functions do not call each other and share only the output they write to. Most
 * check their block first, fill one record in memory and put it whole, so an error leaves no
 * partly filled record. The ZIP prefixes come from a plain text of codes instead of a block.
 */
#include <algorithm>
#include <array>
#include <sstream>

#include "compiler/compiler.h"
#include "console/numbers.h"
#include "console/text.h"
#include "datastore/directory_records.h"
#include "dialogue/records.h"
#include "select/zip_prefixes.h"

namespace lettrova::compiler {

void CompileMessage(const Block& block, Output& output) {
    // "error" and "notice" expect the same answer; they differ only in the flag passed to Declare
    // below.
    const std::map<std::string, AnswerType> kinds = {{"error", AnswerType::Acknowledge},
                                                     {"notice", AnswerType::Acknowledge},
                                                     {"question", AnswerType::YesOrNo},
                                                     {"standing", AnswerType::NoWait}};
    const int number = block.Number(block.Word(0), 1, 999);
    const std::string& kind = block.Word(2);
    if (!kinds.contains(kind))
        block.Fail("unknown kind of message: " + kind);

    MessageRecord message;
    message.name = Concat("MESSAGE ", number);
    message.answerType = kinds.at(kind);
    if (block.rows.empty() || block.rows.size() > message.lines.size())
        block.Fail("a message has one to three lines");
    // Cuts off the row's mark and the blanks at both ends, so "| Save it? " is stored as "Save
    // it?".
    for (std::size_t i = 0; i < block.rows.size(); ++i)
        block.Put(message.lines[i], TrimChar(block.rows[i].substr(1), TextEnd::Both, ' '));

    output.Declare(block, "Message", "MessageId", kind == "error" ? ", true" : ", false");
    // Messages count from 1 and records from 0: message 1 is record 0.
    output.PutRecord("QX-ERROR.MSG", number - 1, message);
}

void CompileMenu(const Block& block, Output& output) {
    constexpr std::array<std::string_view, 16> Items = {"F1", "F2",  "F3",   "F4",  "F5",   "F6",
                                                        "F7", "F8",  "F9",   "F10", "Home", "Down",
                                                        "Up", "End", "PgUp", "PgDn"};
    MenuRecord menu;
    block.Put(menu.helpName, block.arguments.Option("context"));

    std::size_t width = 0;
    for (const std::string& row : block.rows) {
        const Arguments labels = Arguments::Parse(row.substr(1));
        if (!labels.words.empty())
            block.Fail("not KEY=label: " + labels.words.front());
        for (const auto& [key, label] : labels.options) {
            const auto* item = std::ranges::find(Items, key);
            if (item == Items.end())
                block.Fail("not a key of the bar: " + key);
            // The bar shows a function key's name, and only a rule before the other labels.
            const bool functionKey = key.starts_with('F');
            // The key's position in Items is its slot in the record, F10 being slot 9 and PgDn
            // slot 15, so the order of Items must not change.
            ShortString<12>& stored = menu.labels[item - Items.begin()];
            // The added blank counts towards the 12 characters, which leaves 11 for a function
            // key's label.
            block.Put(stored, functionKey ? label + ' ' : label);
            // F1=Help takes 2 columns for the name and 5 for the label with its blank, Home=Top
            // takes 1 and 3: together 11.
            width += (functionKey ? key.size() : 1) + stored.size();
        }
    }
    if (width == 0 || width > ScreenColumns)
        block.Fail(Concat("the key bar is ", width, " columns wide"));

    output.PutRecord("QZ.MNU", block.Number(block.Word(0), 0, 99), menu);
    output.Declare(block, "Menu", "MenuId");
}

void CompileMasks(const Block& block, Output& output) {
    MaskTableRecord masks;
    for (const Arguments& detail : block.details) {
        if (detail.words.size() != 2)
            block.Fail("a mask is a number and a text");
        output.Claim(block, "mask " + detail.words[0]);
        // The number is used directly as the index. Starting at 1 leaves slot 0 as the record type
        // sets it up.
        const int number = block.Number(detail.words[0], 1, static_cast<int>(masks.size()) - 1);
        block.Put(masks[number], detail.words[1]);
    }
    output.PutRecord("QX-MASK.TBL", 0, masks);
}

// A list directory without lists; the menu adds what settings.ini says.
void CompileDirectory(const Block& /*block*/, Output& output) {
    // The block's contents play no part here. Members not set below keep the values that the type
    // gives them.
    DirectoryHeader header;
    header.autoshift = true;
    header.insertMode = true;
    header.lastFloppyDrive = 'A';
    header.lastFixedDrive = 'C';
    header.statusFilesOn = true;
    header.defaultOutput = 1;
    header.nameFlipCharacter = '^';
    header.matchCodeFill = ' ';
    output.PutRecord(std::string(DirectoryFileName), 0, header);
}

void CompileZipPrefixes(std::string_view zipCodes, Output& output) {
    ZipPrefixTable table{};
    std::istringstream lines{std::string(zipCodes)};
    for (std::string line; std::getline(lines, line);) {
        // The first three digits select the entry, shifted by one: a line with 05401 marks entry
        // 53. Further codes with the same prefix mark it again without effect, and lines that
        // yield no positive number are passed over.
        if (const int prefix = ParseWholeNumber(line.substr(0, 3)); prefix > 0)
            table.at(prefix - 1) = 1;
    }
    output.PutRecord(std::string(ZipPrefixFileName), 0, table);
}

void CompileEmptyFile(const Block& block, Output& output) {
    output.Claim(block, block.Word(0));
    // Sizes from 0 to 65536 bytes are accepted.
    output.files[block.Word(0)].resize(block.Number(block.Word(1), 0, 1 << 16));
}

}  // namespace lettrova::compiler
