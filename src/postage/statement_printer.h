// Sending a statement to the printer or the disk file.
#pragma once

#include <optional>

#include "platform/scope.h"
#include "postage/shell.h"

namespace lettrova::postage {

class StatementPrinter : Pinned {
public:
    // In a script a new output goes to the file that its DO line names.
    enum class Output { New, Continued };

    StatementPrinter();
    ~StatementPrinter();  // erases the values file

    // The operator's choice holds from then on, over the default printer and a script's.
    void Choose();

    // On the bottom frame of the statement screen.
    void ShowDestination() const;

    // False when it failed, which has been reported, or was cancelled.
    bool Print(Edition& edition, Output output);

private:
    int Slot() const;

    std::optional<int> chosenSlot_;
    const std::string valuesFile_ = FileOfList(".$$$");
};

}  // namespace lettrova::postage
