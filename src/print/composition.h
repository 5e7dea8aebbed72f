// Placing the values of a label's or a form's items in rows of text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/definitions.h"

namespace lettrova {

// Rows of one width, blank to begin with. Rows and columns count from 1.
class Rows {
public:
    Rows() = default;
    Rows(int count, int width) : rows_(count, std::string(width, ' ')) {}

    const std::vector<std::string>& Lines() const { return rows_; }

    // Outside the rows everything is blank, and nothing can be put.
    char At(int row, int column) const;
    void Put(int row, int column, std::string_view text);

private:
    std::vector<std::string> rows_;
};

struct LabelPlace {
    int base = 0;  // the columns left of this label
    int width = 0;
    int gap = 0;
    bool closeUp = true;  // empty lines are closed up
    bool postnetKeepsRow = true;
    bool barrierIsMark = false;  // for the devices that take it as a character
};

// What the steering characters of a label's literal ask of the items after it.
struct LiteralSteering {
    bool keepsRow = false;  // the literal stands on its own row, and closing up starts again there
    bool togglesSqueeze = false;
    bool setsBarrier = false;
};

// Takes the steering characters out of a literal's text, or turns them into what is printed.
LiteralSteering SteerLiteral(std::string& literal, bool barrierIsMark);

// `values` go with `items`; a literal's is its text.
void ComposeLabel(Rows& rows, std::span<const FieldDescriptor> items,
                  std::span<const std::string> values, const LabelPlace& place);

struct FormPlace {
    int base = 0;
    int width = 0;
    bool taggedText = false;
};

void ComposeForm(Rows& rows, std::span<const FieldDescriptor> items,
                 std::span<const std::string> values, const FormPlace& place);

// A composed row of a form as it goes out.
struct FormRow {
    std::string text;
    bool dropped = false;
    bool withLineEnd = true;
    bool keepsLine = false;  // it is printed on its own line, whatever was dropped above it
};
FormRow FinishFormRow(std::string row, bool toDisk, bool taggedText);

// The last two digits of the house or box number, or "99".
std::string DeliveryPointOf(std::string_view address);

}  // namespace lettrova
