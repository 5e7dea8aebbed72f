/*
 * Keeps the table of input masks and works out what a mask adds to a field's text. A blank in a
 * mask takes one character of the text; other symbols are literals put in between.
 * CountMaskLiterals walks a mask as InsertMaskLiterals does, so DisplayWidth has room for a field
 * filled to its width.
 */
#include "dialogue/masks.h"

#include "platform/files.h"

namespace lettrova {

namespace {

constexpr int MoneyMask = 7;
constexpr char InputPosition = ' ';

}  // namespace

void LoadMaskTable() {
    // Cleared first, so without the file the masks are empty and texts show bare.
    MaskTable = {};
    File file;
    if (Failed(file.Open(MaskFileName, OpenMode::Read)))
        return;
    Require(file.ReadRecord(0, MaskTable), MaskFileName);
    MaskTable[MoneyMask] = "$ ";
}

std::string_view MaskText(int maskNumber) {
    const bool known = maskNumber >= 0 && maskNumber < std::ssize(MaskTable);
    return known ? MaskTable[maskNumber].view() : std::string_view();
}

int CountMaskLiterals(int maskNumber, int width) {
    int literals = 0;
    for (char symbol : MaskText(maskNumber)) {
        // Literals that follow the last character's position are left out, as InsertMaskLiterals
        // leaves them out.
        if (width <= 0)
            break;
        if (symbol == InputPosition)
            --width;
        else
            ++literals;
    }
    return literals;
}

std::string InsertMaskLiterals(int maskNumber, std::string_view text) {
    std::string shown;
    for (char symbol : MaskText(maskNumber)) {
        if (text.empty())
            break;
        if (symbol == InputPosition) {
            shown += text.front();
            text.remove_prefix(1);
        } else {
            shown += symbol;
        }
    }
    // Text beyond the mask's end follows unchanged: "125" under "$ " gives "$1" from the loop and
    // "$125" here.
    return shown.append(text);
}

int DisplayWidth(const FieldDescriptor& field) {
    return DisplayWidth(field, field.width);
}

int DisplayWidth(const FieldDescriptor& field, int width) {
    return width + (TakesMask(field.type) ? CountMaskLiterals(field.mask, width) : 0);
}

}  // namespace lettrova
