// Laying a field into the grid, and letting the operator stretch it.
#pragma once

#include "layoutdef/canvas.h"

namespace lettrova::layoutdef {

// False, after telling the operator why, when the field cannot go there.
bool LayFieldCells(Canvas& canvas, const GridItem& field);

// What a field is made of while its length is open.
struct FieldShape {
    Point start;
    FieldType type;
    int width;
    Byte attribute = 0;

    GridItem Item() const { return GridItem::Field(start, type, width, attribute); }
};

// Lets the operator change the width and the mask or format of a field that has just been laid. A
// width of 0 afterwards means that it has been removed.
void AdjustFieldLength(Canvas& canvas, FieldShape& field);

}  // namespace lettrova::layoutdef
