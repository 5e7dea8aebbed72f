/*
 * Checks the first three digits of a ZIP code against a table that is read from a file once and
 * kept for the rest of the run.
 */
#include "select/zip_prefixes.h"

#include <algorithm>

#include "console/text.h"
#include "console/zip_codes.h"
#include "platform/files.h"

namespace lettrova {

namespace {

ZipPrefixTable ReadZipPrefixTable() {
    File file;
    ZipPrefixTable table;
    Require(file.Open(ZipPrefixFileName, OpenMode::Read), ZipPrefixFileName);
    Require(file.ReadRecord(0, table), ZipPrefixFileName);
    return table;
}

}  // namespace

bool HasValidZipPrefix(std::string_view zip) {
    static const ZipPrefixTable table = ReadZipPrefixTable();
    if (zip.size() < ZipWidth || !std::ranges::all_of(zip.substr(0, ZipWidth), IsDigit))
        return false;
    const int prefix = (zip[0] - '0') * 100 + (zip[1] - '0') * 10 + (zip[2] - '0');
    // "10025" gives 100 and looks at table[99]; 999 looks at the last word, table[998]. Prefix 0
    // has no word, so it must be ruled out before the index is formed.
    return prefix > 0 && table[prefix - 1] != 0;
}

}  // namespace lettrova
