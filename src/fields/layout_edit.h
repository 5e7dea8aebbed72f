// How a screen changes the open list's layout: it works on a copy, and only saving puts the copy in
// force, so that leaving without saving changes nothing.
#pragma once

#include "dialogue/screen.h"
#include "platform/scope.h"

namespace lettrova {

// A layout that is still being made is stored by whoever makes it.
enum class LayoutSaving { AtOnce, ByCaller };

class [[nodiscard]] LayoutEdit : Pinned {
public:
    explicit LayoutEdit(Screen& layout, LayoutSaving saving = LayoutSaving::AtOnce)
        : layout_(layout), saving_(saving), copy_(layout) {}

    Screen& Copy() { return copy_; }

    // Puts the copy in force and, with LayoutSaving::AtOnce, stores it as the current list's
    // layout. The skip marks are not stored, or the fields that the operator is skipping just now
    // would stay skipped for good. False, after the disk-space message, when a full disk keeps the
    // layout from being stored: the one in force stays, and the copy keeps the changes.
    bool Save();

private:
    Screen& layout_;
    const LayoutSaving saving_;
    Screen copy_;
};

}  // namespace lettrova
