// The window in which the operator lays fields into the rows of an IndexKeyGrid.
#pragma once

#include "dialogue/window.h"
#include "layoutdef/index_key_grid.h"

namespace lettrova::layoutdef {

// Shows and changes `grid`, whose field numbers are those of ListLayout.
class IndexWindow : Pinned {
public:
    explicit IndexWindow(IndexKeyGrid& grid) : grid_(grid) {}
    ~IndexWindow() { CloseWindow(id_); }

    // Opens the window, or moves it, so that it leaves a screen row in view.
    void KeepClearOf(int row);

    // Takes the window off the screen until the next KeepClearOf.
    void Hide() { CloseWindow(id_); }

    // Lets the operator choose the place of a field. False when it was not laid.
    bool LayField(FieldNumber field);

    void ClearAll();

private:
    Area PlaceOf(KeySpan span) const;
    Point LengthPosition() const;
    void DrawFurniture() const;
    void DrawKeys() const;
    void DrawBar(KeySpan span, bool soundsLike) const;

    IndexKeyGrid& grid_;
    WindowId id_ = WindowId::None;
    int top_ = 0;  // the screen row of the first index
};

}  // namespace lettrova::layoutdef
