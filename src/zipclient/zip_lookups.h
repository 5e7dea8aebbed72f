// The ZIP+4 keys of the record editor. Each works on RecordBuffer, and leaves it as it was when the
// operator backs out of its list.
#pragma once

#include <string_view>

namespace lettrova {

// Ctrl-F2: codes the record, and lets the operator choose when several ranges fit.
void CodeAndPickCandidate();

// Ctrl-F3: takes the address from the ranges of a ZIP+4 code.
void LookupZipPlus4(std::string_view digits);

// Ctrl-F4: takes the address from a scan of the streets of a ZIP code.
void ScanStreetsForZip();

// Gives the record editor these keys.
void InstallZipLookupKeys();

}  // namespace lettrova
