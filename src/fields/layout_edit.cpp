/*
 * Stores an edited layout, where that is asked for, before putting it in force.
 */
#include "fields/layout_edit.h"

#include "datastore/list_directory.h"

namespace lettrova {

bool LayoutEdit::Save() {
    if (saving_ == LayoutSaving::AtOnce && CurrentList.layout >= 0) {
        // A second copy, so that clearing the skip marks leaves copy_ as it is.
        Screen stored = copy_;
        for (FieldDescriptor& field : stored.fields) {
            if (field.IsInput())
                field.skipped = false;
        }
        if (!SaveScreen(stored, CurrentList.layout, LayoutFiles))
            return false;
    }
    layout_ = copy_;
    return true;
}

}  // namespace lettrova
