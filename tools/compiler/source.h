// The text sources of the shipped files, as data/README.md describes them.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/stored.h"

namespace lettrova::compiler {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words of a line: bare or in quotation marks, and name=value options.
struct Arguments {
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> options;

    static Arguments Parse(std::string_view line);

    bool Has(std::string_view word) const;
    std::string Option(std::string_view name, std::string_view fallback = {}) const;
};

// An @ line and everything up to the next. Texts are in the code page.
struct Block {
    std::string area;
    std::string place;  // file:line
    std::string kind;
    Arguments arguments;
    std::vector<std::string> rows;   // the lines that begin with "|" or ":", mark included
    std::vector<Arguments> details;  // those that begin with "="
    std::vector<std::string> help;   // the rest

    [[noreturn]] void Fail(std::string_view reason) const;

    const std::string& Word(std::size_t index) const;
    int Number(std::string_view text, int least, int most) const;

    template <std::size_t N>
    void Put(ShortString<N>& field, std::string_view text) const {
        if (text.size() > N)
            Fail("longer than " + std::to_string(N) + " characters: " + std::string(text));
        field = text;
    }
};

std::vector<Block> ParseSource(std::string_view utf8, const std::string& area,
                               const std::string& fileName);

}  // namespace lettrova::compiler
