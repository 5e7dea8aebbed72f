// The grid as it is being painted in the current window.
#pragma once

#include "layoutdef/dbf_file.h"
#include "layoutdef/painter_grid.h"

namespace lettrova::layoutdef {

struct Canvas {
    PainterGrid grid;
    const DbfFile* dbf = nullptr;  // for a dBase list, whose fields all come from its file
    Point cursor{1, PainterGrid::FirstRow};

    int RecordLength() const { return dbf != nullptr ? dbf->recordLength : grid.RecordLength(); }

    // The status line and every row. The cursor of the screen is put on `cursor`.
    void Draw() const;
};

}  // namespace lettrova::layoutdef
