#include "batch/script_line.h"

#include <gtest/gtest.h>

namespace lettrova {
namespace {

TEST(ScriptLine, IsTightenedOutsideQuotationMarksOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"do print outfile = a.txt / o,output= 5", "DO PRINT OUTFILE=A.TXT/O OUTPUT=5"},
        {R"(set a = "x = y, z" , b = 1)", R"(SET A="X = Y, Z"   B=1)"},
        {R"(do pause = "open , end)", R"(DO PAUSE="OPEN   END)"}};
    for (const auto& [typed, normal] : cases)
        EXPECT_EQ(NormaliseScriptLine(typed), normal);
}

TEST(ScriptLine, Values) {
    struct Case {
        const char* line;
        const char* maintenance;
        const char* printSide;
    };
    const Case cases[] = {{"DO X KEY=1 OTHER=2", "1", "1"},
                          {"DO X", "default", "default"},
                          {"DO KEY", "default", "default"},
                          {R"(DO A="Q" KEY="TWO  WORDS" B=1)", "TWO  WORDS", "TWO  WORDS"},
                          {R"(DO KEY="TO THE END)", "TO THE END", "TO THE END"},
                          {R"(DO KEY="")", R"("")", R"("")"},
                          {"DO KEY=<13>", "\r", "<13>"},
                          {"DO KEY=<A>", "default", "<A>"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScriptValue(c.line, "KEY", "default", ScriptDialect::Maintenance), c.maintenance);
        EXPECT_EQ(ScriptValue(c.line, "KEY", "default", ScriptDialect::PrintSide), c.printSide);
    }
}

}  // namespace
}  // namespace lettrova
