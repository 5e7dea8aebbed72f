#include "compiler/compiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lettrova::compiler {
namespace {

TEST(DataCompiler, RefusesWhatWouldNotWorkAndSaysWhere) {
    const std::string message = "@message 1 A error\n| text\nhelp\n";
    const std::string label = "\"" + std::string(11, 'x') + "\" ";
    const std::pair<std::string, const char*> cases[] = {
        {"@message 1 A error\n|" + std::string(51, 'x') + "\nhelp", "f:1: longer than 50"},
        {message + "@message 1 B error\n| text\nhelp", "f:4: message 1 is defined twice"},
        {message + "@message 2 A error\n| text\nhelp", "message A is defined twice"},
        {"@message 1 A error\n| text\n", "no help text"},
        {message + "See {Nowhere}.", "there is no topic Nowhere"},
        {"@menu 1 A\n| F1=" + label + "F2=" + label + "F3=" + label + "F4=" + label +
             "F5=" + label + "F6=" + label,
         "84 columns wide"},
        {"@screen 1 A at=1,1 width=3\n| long", "wider than the window"},
        {"@screen 1 A at=1,1 width=9\n| Name ░░\n= 1 required", "field 1 is the prompt Name"},
        {"@screen 1 A at=1,1 width=9\n| Tel ░░░░\n= 2 mask=3 width=10", "from 0 to 4: 10"},
        {"@screen 1 A at=1,1 width=9\n| Note ░░░\n= 2 width=81", "from 0 to 80: 81"},
        {"@topic A\n€", "f:2: a character is not in code page 437"}};
    for (const auto& [source, reason] : cases) {
        EXPECT_THAT([&] { Compile(ParseSource(source, "area", "f")); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace lettrova::compiler
