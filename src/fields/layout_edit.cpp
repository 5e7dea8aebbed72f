#include "fields/layout_edit.h"

#include "datastore/list_directory.h"

namespace lettrova {

void LayoutEdit::Save() {
    layout_ = copy_;
    if (saving_ == LayoutSaving::ByCaller || CurrentList.layout < 0)
        return;
    Screen stored = copy_;
    for (FieldDescriptor& field : stored.fields) {
        if (field.IsInput())
            field.skipped = false;
    }
    SaveScreen(stored, CurrentList.layout, LayoutFiles);
}

}  // namespace lettrova
