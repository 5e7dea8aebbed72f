// compile_data DATA HEADERS SHARE: compiles the folder DATA into the headers of constants and the
// trees SHARE/home and SHARE/demo.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "compiler/compiler.h"
#include "console/text.h"
#include "platform/codepage.h"

namespace {

namespace fs = std::filesystem;
using namespace lettrova;
using namespace lettrova::compiler;

std::string Read(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

// A file that has not changed keeps its date, so that nothing is rebuilt for it.
void Write(const fs::path& path, const std::string& contents) {
    // The check for existence is needed because Read returns an empty string for a missing file,
    // which would look equal to empty contents.
    if (fs::exists(path) && Read(path) == contents)
        return;
    fs::create_directories(path.parent_path());
    // The flush brings out write errors while the stream can still be tested; otherwise they would
    // first occur in its destructor.
    if (!(std::ofstream(path, std::ios::binary) << contents << std::flush))
        throw SourceError("cannot write " + path.string());
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder));
    }
    // Directory order is not specified. Sorting fixes the order of the blocks, on which automatic
    // topic numbers depend, so equal input gives equal output.
    std::ranges::sort(files);
    return files;
}

// What goes onto a drive becomes DOS text.
void CopyIntoTree(const fs::path& source, const fs::path& inHome, const fs::path& tree) {
    const std::string contents = Read(source);
    // A first folder with a one-letter name is a drive, as in C/LETTROV. Anything else in the
    // home, such as resident/, is copied byte for byte.
    if (inHome.begin()->string().size() > 1)
        return Write(tree / inHome, contents);

    const std::optional<std::string> converted = FromUtf8(contents);
    if (!converted)
        throw SourceError(source.string() + ": a character is not in code page 437");
    std::string text;
    // Every newline gets a carriage return in front, so sources have to use bare newlines.
    for (char c : *converted)
        text += c == '\n' ? std::string("\r\n") : std::string{c};
    Write(tree / inHome, text);
}

void CompileFolder(const fs::path& data, const fs::path& headers, const fs::path& share) {
    std::vector<Block> blocks;
    for (const fs::path& file : FilesUnder(data)) {
        // The first folder below DATA is the area, which also names the header.
        const fs::path area = *file.begin();
        if (file.extension() == ".text") {
            std::ranges::move(ParseSource(Read(data / file), area, data / file),
                              std::back_inserter(blocks));
        }
        for (const char* tree : {"home", "demo"}) {
            // From help/demo, the file help/demo/C/X gives C/X and is copied, while help/a.text
            // gives a path starting with ".." and is skipped.
            if (const fs::path inHome = file.lexically_relative(area / tree);
                *inHome.begin() != "..")
                CopyIntoTree(data / file, inHome, share / tree);
        }
    }

    Output output = Compile(blocks);
    // This adds to the same output, so it must come before the loops that write it.
    CompileZipPrefixes(Read(data / "resident/home/resident/zip-codes.tsv"), output);
    // Compiled files go to the home tree only, under upper-case names, and replace a copied file
    // of the same name.
    for (const auto& [name, contents] : output.files)
        Write(share / "home/C/LETTROV" / UpperCaseAscii(name), contents);
    for (const auto& [area, constants] : output.constants) {
        Write(
            headers / (area + ".h"),
            Concat("// Generated from data/", area, ".\n#pragma once\n\n",
                   "#include \"dialogue/text_ids.h\"\n\nnamespace lettrova {\n", constants, "}\n"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: compile_data DATA HEADERS SHARE\n";
        return 2;
    }
    // Errors from reading, compiling and writing all end here as one message and exit code 1,
    // while wrong usage gives 2. Files written before the error stay.
    try {
        CompileFolder(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
