// The printout of a table or a definition, on the default output.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lettrova {

// Opens a job with page numbers on the default output, makes `headings` the lines at the top of
// every page and prints the first page's, runs `body`, then feeds the last page out and closes the
// destination file. The headings are made once the job is open, for the width of its page.
void PrintListing(const std::function<std::vector<std::string>(int pageWidth)>& headings,
                  const std::function<void()>& body);

}  // namespace lettrova
