// The record of <list>.PRE, which the label run leaves behind.
#pragma once

#include "console/stored.h"

namespace lettrova::postage {

struct PresortSummary {
    Unused<206> unused0{};
    Byte numberedFiles = 0;  // <list>.P01 and up
    Unused<305> unused207{};
};
static_assert(sizeof(PresortSummary) == 512);

}  // namespace lettrova::postage
