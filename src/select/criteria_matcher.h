// Testing records against the criteria of one set.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datastore/record.h"
#include "select/selection_set.h"
#include "select/table_set.h"

namespace lettrova {

// Whatever does not depend on the record is worked out once, when the matcher is made.
class CriteriaMatcher {
public:
    CriteriaMatcher(const Criteria& criteria, const Screen& layout, TableSet table = {});

    // Strictly from left to right: a true criterion before OR, or a false one before AND, settles
    // the answer. So "a AND b OR c" is a and (b or c). Without criteria every record passes.
    bool EvaluateCriteriaRing(const Record& record, RecordNumber number);

private:
    struct Test : Criterion {
        std::vector<int> offsets = {};  // its own, then those that Multi goes on to
        bool wildcards = false;
        bool numeric = false;
        bool leftAligned = false;  // both sides lose their leading blanks
        long double amount = 0;
        long double thruAmount = 0;
        int length = 0;
        std::string sound = {};
    };

    static Test Prepare(const Criterion& criterion, const Screen& layout);
    bool Passes(const Test& test, const Record& record, RecordNumber number);
    void TakeValue(const Test& test, int offset, const Record& record, RecordNumber number);
    bool ValuePasses(const Test& test) const;
    bool IsValidUspsZip(const Record& record) const;

    std::vector<Test> tests_;
    TableSet table_;
    std::optional<FieldDescriptor> zipField_;
    std::string value_;  // kept, so that a test allocates nothing
};

}  // namespace lettrova
