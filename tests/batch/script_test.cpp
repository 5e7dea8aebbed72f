#include "batch/script.h"

#include <gtest/gtest.h>

#include "console/key_reader.h"
#include "console/text.h"
#include "datastore/list_directory.h"
#include "datastore/open_list.h"
#include "dialogue/help.h"
#include "dialogue/script_answers.h"
#include "support/test_home.h"

namespace lettrova {
namespace {

using enum ScriptDialect;

class ScriptTest : public testing::Test {
protected:
    ScriptTest() { InitDataStore(); }
    ~ScriptTest() override { CloseListDirectory(); }

    void Start(const ScriptSetup& setup, std::string_view section, std::string_view lines) {
        home.Write("QXLIST.SCP", Concat("a comment\n", section, '\n', lines));
        InitBatchScript(setup);
        FindScriptSection(section);
    }

    static std::vector<int> Step() {
        StepBatchScript();
        return {ChoiceQueue.begin(), ChoiceQueue.end()};
    }

    test::TestHome home;
};

TEST_F(ScriptTest, DoLinesQueueTheChoicesOfTheirSection) {
    struct Case {
        ScriptDialect dialect;
        const char* section;
        const char* line;
        std::vector<int> choices;
    };
    const Case cases[] = {
        {Maintenance, "[MAINT]", "do tools replace", {8, 7}},
        {Maintenance, "[MAINT]", "DO TOOLS REDEFINE", {8, 2}},
        {Maintenance, "[MAINT]", "DO TOOLS AUTODUPE", {8, 16, 1, 1, 1, 1}},
        {Maintenance, "[MAINT]", "DO TOOLS AUTODUPE=3, PRIORITY=2, CODE=Y", {8, 16, 1, 3, 2, 2}},
        {Maintenance, "[MAINT]", "DO SOMETHING", {}},
        {Maintenance, "[REBUILD]", "DO REBUILD", {2}},
        {Maintenance, "[REBUILD]", "DO REDEFINE", {3}},
        {Maintenance, "[EXPORT]", "DO EXPORT=OUT.TXT", {2}},
        {PrintSide, "[MAIN]", "DO TOOLS KAV", {8, 14}},
        {PrintSide, "[MAIN]", "DO LABELS", {4, 1}},
        {PrintSide, "[MAIN]", "DO LABELS PRESORT=2-TRAY", {4, 3, 3}},
        {PrintSide, "[MAIN]", "DO LABELS PRESORT=2", {4, 3, 1}},
        {PrintSide, "[PRINT LABELS]", "DO SUMMARY", {8, 9}},
        {PrintSide, "[PRINT PSFORM]", "DO STATEMENT=METER RATE=LOWEST", {3, 2}},
        {PrintSide, "[PRINT PSFORM]", "DO GETPOSTAL", {61, 1}},
        {PrintSide, "[KAV]", "DO PRINT3553=N", {'N'}},
        {PrintSide, "[KAV]", "DO ANYTHING", {'Y'}},
        {PrintSide, "[IMPORT]", "DO INPUT=NEW.TXT/M2CN", {3, 2, 1, 'N'}},
    };
    HelpContext = "MAIN";
    for (const Case& c : cases) {
        Start({.dialect = c.dialect, .statementCodes = "A B METER D"}, c.section, c.line);
        EXPECT_EQ(Step(), c.choices) << c.line;
    }
}

TEST_F(ScriptTest, AStepRunsOneDoLineAndTheNextSectionEndsTheRun) {
    Start({Maintenance, "MARK1 MARK2 MARK3", "A B C"}, "[MAINT]",
          "set mark=\"x y\" mark10=z mark3\nDO SELECT=7\nDO EXIT\n[REBUILD]\nDO REBUILD\n");
    EXPECT_TRUE(Step().empty());
    EXPECT_EQ(Batch.select, "7");
    EXPECT_EQ(MarkVariable(1), "X Y");
    EXPECT_EQ(MarkVariable(2), std::nullopt);
    EXPECT_EQ(MarkVariable(3), "C");
    EXPECT_EQ(Step(), std::vector{10});
    EXPECT_EQ(ScriptLineNumber(), 5);
    Step();
    EXPECT_FALSE(BatchRunning);
}

TEST_F(ScriptTest, OnlyThePrintSideForgivesBlanksAroundASectionLine) {
    home.Write("QXLIST.SCP", "[kav] \nDO X\n");
    for (ScriptDialect dialect : {Maintenance, PrintSide}) {
        InitBatchScript({dialect});
        FindScriptSection("[KAV]");
        EXPECT_EQ(BatchRunning, dialect == PrintSide);
    }
}

TEST_F(ScriptTest, OutputNamesAreNumbered) {
    Directory.currentList = 1;
    home.Write("BTOUT001.000", "taken");
    Start({PrintSide}, "[KAV]", "DO X OUTFILE=LAB++.TXT/O\nDO X\nDO X OUTFILE=PLAIN\n");
    for (const std::string_view names :
         {"LAB00.TXT LAB01.TXT", "BTOUT001.001 BTOUT001.002", "PLAIN PLAIN"}) {
        Step();
        EXPECT_EQ(Batch.overwriteOutput, names.starts_with("LAB"));
        const std::string first = TakeBatchOutputName();
        EXPECT_EQ(Concat(first, ' ', TakeBatchOutputName()), names);
    }
}

TEST_F(ScriptTest, LoadingStartsTheOtherScriptAndAMissingOneRunsNothing) {
    home.Write("NEXT.SCP", "[MAIN]\nDO MAINT\nDO LOAD=MISSING.SCP\nDO EXIT\n");
    Start({PrintSide}, "[MAIN]", "DO LOAD=NEXT.SCP\nDO EXIT\n");
    Step();
    EXPECT_EQ(Step(), std::vector{3});
    EXPECT_TRUE(Step().empty());
    EXPECT_FALSE(BatchRunning);
}

TEST_F(ScriptTest, CopyingTheActiveScriptOntoItselfKeepsIt) {
    home.Write("QXLIST.SCP", "[MAINT]\nDO EXIT\n");
    InitBatchScript({Maintenance});
    CopyBatchScript("C:\\LETTROV\\qxlist.scp", "[MAINT]");
    EXPECT_EQ(Step(), std::vector{10});
}

TEST_F(ScriptTest, AResumeLineThatDoesNotFitEndsTheRun) {
    for (int line : {255, 256}) {
        Start({Maintenance}, "[MAINT]", std::string(line - 3, '\n') + "DO REBUILD\n");
        Step();
        EXPECT_EQ(SaveResumeLine(), line == 255);
        EXPECT_EQ(BatchRunning, line == 255);
        EXPECT_EQ(Directory.batchResumeLine, line == 255 ? line : 0);
    }
}

}  // namespace
}  // namespace lettrova
