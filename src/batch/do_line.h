// A DO line as the commands of a section see it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "batch/script.h"
#include "batch/script_line.h"
#include "dialogue/key_bar.h"
#include "dialogue/script_answers.h"

namespace lettrova {

struct DoLine {
    std::string_view text;
    const ScriptSetup& setup;
    std::string command = ScriptKeyword(text, 2);

    std::string Value(std::string_view key, std::string_view fallback = {}) const {
        return ScriptValue(text, key, fallback, setup.dialect);
    }
    char Letter(std::string_view key, char fallback) const {
        return Value(key, {&fallback, 1}).front();
    }

    // The place in `tools` of the tool that the line's third word names; 0 for none.
    int Tool(std::string_view tools) const { return WordHolding(ScriptKeyword(text, 3), tools); }
};

// A choice is a key of a key bar, or the number of a line of a choice box.
template <typename... Choices>
void Queue(Choices... choices) {
    (ChoiceQueue.push_back(static_cast<std::uint8_t>(choices)), ...);
}

// For look-ups that give 0 when they find nothing.
inline void QueueIfFound(int choice) {
    if (choice != 0)
        Queue(choice);
}

// The sections of the maintenance dialect.
void RunMaintCommand(const DoLine& line);
void RunRebuildCommand(const DoLine& line);
void RunExportCommand(const DoLine& line);

// The sections of the print-side dialect.
void RunMainCommand(const DoLine& line);
void RunPresortCommand(const DoLine& line);
void RunPrintPresortCommand(const DoLine& line);
void RunPrintLabelsCommand(const DoLine& line);
void RunPostageCommand(const DoLine& line);
void RunCodingCommand(const DoLine& line);
void RunImportCommand(const DoLine& line);

}  // namespace lettrova
