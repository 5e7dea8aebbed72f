/*
 * Packs the lines of one label image that are not blank into the slots of a fixed-length record.
 */
#include "smalltools/label_images.h"

#include <algorithm>

#include "console/text.h"

namespace lettrova::smalltools {

ConvertedLabel ConvertLabelImage(std::vector<std::string> lines, const LabelGeometry& geometry) {
    std::ranges::for_each(lines, TrimTrailingBlanks);
    std::erase(lines, "");
    if (lines.empty())
        return {};

    ConvertedLabel label{std::string(geometry.RecordLength(), '\0'),
                         std::ssize(lines) > geometry.dataLines};
    const int count = std::min(static_cast<int>(lines.size()), geometry.dataLines);
    for (int line = 0; line < count; ++line) {
        const int slot = line < count - 2 ? line : geometry.dataLines - (count - line);
        lines[line].copy(&label.record[slot * geometry.lineLength], geometry.lineLength);
    }
    return label;
}

}  // namespace lettrova::smalltools
