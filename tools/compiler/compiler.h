// Turning source blocks into the files that the programs read.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>

#include "compiler/source.h"

namespace lettrova::compiler {

class Output {
public:
    std::map<std::string, std::string> files;      // of C:\LETTROV, by name
    std::map<std::string, std::string> constants;  // lines of C++, by area

    // Record `number` of a file, which grows as need be.
    template <Stored T>
    void PutRecord(const std::string& file, std::size_t number, const T& record) {
        std::string& bytes = files[file];
        bytes.resize(std::max(bytes.size(), (number + 1) * sizeof record));
        bytes.replace(number * sizeof record, sizeof record, AsText(BytesOf(record)));
    }

    // Fails when the same thing is claimed twice.
    void Claim(const Block& block, const std::string& thing);

    // Claims the block's number and name, and declares `scope::name` of a type with these values.
    void Declare(const Block& block, std::string_view scope, std::string_view type,
                 std::string_view moreValues = {});

private:
    std::set<std::string> claimed_;
};

Output Compile(std::span<const Block> blocks);

// One for each kind of block.
void CompileMessage(const Block& block, Output& output);
void CompileMenu(const Block& block, Output& output);
void CompileScreen(const Block& block, Output& output);
void CompileMasks(const Block& block, Output& output);
void CompilePrinter(const Block& block, Output& output);
void CompileDirectory(const Block& block, Output& output);
void CompileEmptyFile(const Block& block, Output& output);

// The prefixes in use, from a table whose lines begin with ZIP codes.
void CompileZipPrefixes(std::string_view zipCodes, Output& output);

// Takes the help of every block.
void CompileHelp(std::span<const Block> blocks, Output& output);

}  // namespace lettrova::compiler
