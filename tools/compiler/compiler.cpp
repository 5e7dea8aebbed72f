/*
 * Hands each source block to the compiler for its kind and gathers the resulting files and
 * constants in one Output. Topics have no compiler in the table, since help is built afterwards
 * from the whole set of blocks.
 */
#include "compiler/compiler.h"

#include "console/text.h"

namespace lettrova::compiler {

void Output::Claim(const Block& block, const std::string& thing) {
    // Names are compared in upper case, so two that differ only in case clash.
    if (!claimed_.insert(UpperCaseAscii(thing)).second)
        block.Fail(thing + " is defined twice");
}

void Output::Declare(const Block& block, std::string_view scope, std::string_view type,
                     std::string_view moreValues) {
    // Number and name are claimed separately, each together with the kind, so different kinds may
    // use the same number.
    Claim(block, Concat(block.kind, ' ', block.Word(0)));
    Claim(block, Concat(block.kind, ' ', block.Word(1)));
    constants[block.area] += Concat("namespace ", scope, " { inline constexpr ", type, ' ',
                                    block.Word(1), '{', block.Word(0), moreValues, "}; }\n");
}

Output Compile(std::span<const Block> blocks) {
    const std::map<std::string, void (*)(const Block&, Output&)> compilers = {
        {"message", CompileMessage}, {"printer", CompilePrinter}, {"menu", CompileMenu},
        {"screen", CompileScreen},   {"masks", CompileMasks},     {"directory", CompileDirectory},
        {"empty", CompileEmptyFile},
    };
    Output output;
    for (const Block& block : blocks) {
        // Naming the entry creates it, so an area without constants still gets its header.
        output.constants[block.area];
        if (const auto compiler = compilers.find(block.kind); compiler != compilers.end())
            compiler->second(block, output);
        else if (block.kind != "topic")
            block.Fail("unknown kind @" + block.kind);
    }
    CompileHelp(blocks, output);
    return output;
}

}  // namespace lettrova::compiler
