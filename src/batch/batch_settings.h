// What a script's DO lines have said so far.
#pragma once

#include <string>

namespace lettrova {

// The options of jobs that other programs of the family run from the same script.
struct ExportSettings {
    bool header = false;
    char delimiter = '\0';
    char lookups = '\0';
    char masks = '\0';
    std::string sort;
};

struct PrintJobSettings {
    std::string category;
    char cost = '\0';
    char breaks = '\0';
    char postageForm = '\0';
    char show = '\0';
    char save = '\0';
    std::string weight;
    std::string sort;
    std::string presort;
    std::string saveSet;
    bool labelsFromZero = false;
};

struct ImportSettings {
    std::string options;
    bool overwrite = false;
};

struct BatchSettings {
    std::string select = "0";  // a selection set by number or name; "0" or empty for none
    std::string range = "ALL";
    std::string value;      // the last AUTODUPE or CODE value
    std::string itemValue;  // FORMAT, LABELS or CHANGE
    char outputCode = '0';  // OUTPUT: the destination's number, counted from '0'
    std::string statement;  // STATEMENT or RATE

    std::string outputBaseName = "BTOUT";  // of the names that are made up
    std::string outputName;                // the file that the next output goes to
    std::string outputNameMask;            // "+" where outputName has its sequence number
    bool overwriteOutput = false;

    ExportSettings exportJob;
    PrintJobSettings printJob;
    ImportSettings importJob;
};
inline BatchSettings Batch;

}  // namespace lettrova
