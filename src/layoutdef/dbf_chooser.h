// Choosing the field of a dBase file that is to be placed next.
#pragma once

#include "layoutdef/dbf_file.h"
#include "layoutdef/painter_grid.h"

namespace lettrova::layoutdef {

// Null for F10. The bar passes over the fields that are in the grid, but a letter takes any.
const DbfField* PickDbfField(const DbfFile& file, const PainterGrid& grid);

}  // namespace lettrova::layoutdef
