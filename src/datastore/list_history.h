// The text of a list's history: its latest runs, in one section for each kind of work.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lettrova {

struct SessionCounts {
    std::int32_t hidden = 0;
    std::int32_t added = 0;
    std::int32_t changed = 0;
    std::int32_t deleted = 0;
    int startTime = 0;  // minutes since midnight
    int endTime = 0;    // 0 while the session goes on
};

struct PresortResults {
    struct Range {
        int minimum = 0;
        int maximum = 0;
    };

    std::int32_t nonPostalNames = 0;
    Range packSize, carrierRoute, mixedRoute, fiveDigit, threeDigit, state;
};

struct RunResults {
    enum class Merge { None, ByRecordNumber, ByIndex };

    std::int32_t count = 0;  // labels, reports, forms, records or presorted names
    std::string name;        // of the output order, or of the file imported
    Merge merge = Merge::None;
    PresortResults presort;
};

struct FinishedRun {
    std::string program;  // QZ-MAINT.EXE; decides the section
    std::string date;
    std::string time;
    SessionCounts session = {};
    RunResults results = {};
};

class ListHistory {
public:
    // Whatever `stored` lacks of the 55 lines is as in a new history.
    explicit ListHistory(std::string_view description, const std::vector<std::string>& stored = {});

    // False when the run did nothing worth a line, or its program has no section.
    bool Add(const FinishedRun& run);

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    struct Section;

    void SetLine(int number, std::string_view text);
    void Push(const Section& section, std::string_view line);
    bool AddMaintenanceLine(const FinishedRun& run);
    bool AddSectionLine(const Section& section, const FinishedRun& run, std::int32_t count,
                        std::string_view name);
    void SetPresortLines(const FinishedRun& run);

    static const Section Maintenance, Labels, Reports, Forms, Imports, Exports;

    std::vector<std::string> lines_;
};

// "1 hour 5 minutes", between two times of day in minutes.
std::string ElapsedTimeText(int startTime, int endTime);

}  // namespace lettrova
