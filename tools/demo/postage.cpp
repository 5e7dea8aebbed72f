#include "demo/demo.h"
#include "platform/files.h"
#include "postage/presort_summary.h"

namespace lettrova::demo {

// The files that are counted are in data/postage/demo.
void MakePresortSummaries() {
    const auto write = [](std::string_view name, Byte numberedFiles) {
        postage::PresortSummary summary{.numberedFiles = numberedFiles};
        Require(WriteWholeFile(name, BytesOf(summary)), name);
    };
    write("MEMBERS.PRE", 2);
    write("SUPPLY.PRE", 1);
}

}  // namespace lettrova::demo
