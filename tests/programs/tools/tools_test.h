// List maintenance on a small list, for the tests of its tools.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "listmaker/list_check.h"
#include "support/maintenance_test.h"

namespace lettrova::test {

using listmaker::ListKind;
using listmaker::ListPlan;
using listmaker::Records;
using Texts = std::vector<std::string>;

class ToolsTest : public MaintenanceTest {
protected:
    // Each step is typed once the program has dealt with the one before.
    void Type(std::initializer_list<std::string> steps) {
        for (const std::string& keys : steps) {
            terminal->Send(keys);
            terminal->WaitUntilIdle();
        }
    }

    // Types the steps of a run, and the key that it waits for at its end.
    void Run(std::initializer_list<std::string> steps) {
        Type(steps);
        terminal->WaitFor("Key To Continue");
        Type({" "});
    }

    void Leave() {
        MaintenanceTest::Leave();
        EXPECT_EQ(listmaker::FindListFault(), "");
    }

    static Texts Column(std::size_t place, Records which = Records::Active) {
        Texts texts;
        for (const listmaker::Row& row : listmaker::ReadRows(which))
            texts.push_back(row.at(place));
        return texts;
    }

    // The keys that answer the selection dialogue of a list without saved sets.
    static std::string AllRecords() { return "a"; }
    void SelectByFirstField(const std::string& criterion) {
        Type({"{Alt-S}c" + criterion + "{Enter}{F2}", "n"});
    }
};

}  // namespace lettrova::test
