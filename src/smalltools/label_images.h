// Turning printed label images into fixed-length records.
#pragma once

#include <string>
#include <vector>

namespace lettrova::smalltools {

struct LabelGeometry {
    int imageLines = 0;  // from the top of one label to the top of the next
    int dataLines = 0;
    int lineLength = 0;

    int RecordLength() const { return dataLines * lineLength; }
};

struct ConvertedLabel {
    std::string record;  // empty for a blank label
    bool linesLost = false;
};

// Each line gets a slot filled out with zero bytes. The last two lines of an address always take
// the last two slots, so street and city stand in the same place in every record.
ConvertedLabel ConvertLabelImage(std::vector<std::string> lines, const LabelGeometry& geometry);

// The program QZ-LBCNV.
void RunLabelImageConverter();

}  // namespace lettrova::smalltools
