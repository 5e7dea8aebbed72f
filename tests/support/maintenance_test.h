// The fixture of the tests that work on a list through QZ-MAINT.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "listmaker/list_maker.h"
#include "support/program_run.h"

namespace lettrova::test {

class MaintenanceTest : public testing::Test {
protected:
    // Both return once the main menu is waiting.
    Terminal& Start() {
        terminal.emplace(home, "qz-maint").WaitFor(MainMenu);
        return *terminal;
    }
    Terminal& Start(const listmaker::ListPlan& plan) {
        listmaker::MakeList(plan);
        return Start();
    }
    // On a disk that takes no more writes.
    Terminal& StartOnAFullDisk() {
        terminal.emplace(home, RunOptions{{"qz-maint"}, {{"LETTROVA_TEST_WRITES", "0"}}})
            .WaitFor(MainMenu);
        return *terminal;
    }

    // The keys are answered with the disk-space message, which the operator then clears.
    void Refused(std::string_view keys, std::string_view message = "The disk is full: under") {
        terminal->Send(keys, message);
        terminal->Send("{Enter}");
        terminal->WaitUntilGone("The disk is full");
    }

    // From the main menu; the run must have gone well.
    void Leave() {
        terminal->WaitFor(MainMenu);
        terminal->WaitUntilIdle();
        terminal->Send("{F10}");
        EXPECT_EQ(terminal->WaitForExit(), 0);
    }

    static constexpr std::string_view MainMenu = "F8Options";

    TestHome home;
    std::optional<Terminal> terminal;
};

}  // namespace lettrova::test
