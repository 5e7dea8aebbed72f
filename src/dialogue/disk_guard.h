// When a filling disk is worth a warning.
#pragma once

#include "platform/video.h"

namespace lettrova {

// In order of urgency.
enum class DiskLevel { Ample, Low, VeryLow, Full };

DiskLevel DiskLevelOf(double freePercent);

// The bar on the top row that shows the used share of a disk.
struct DiskGauge {
    int cells;
    Colour background;
    bool operator==(const DiskGauge&) const = default;
};
DiskGauge DiskGaugeOf(double freePercent);

}  // namespace lettrova
