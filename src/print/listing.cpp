/*
 * PrintJob.page gets its width from OpenPrintJob, which also empties PageHeaderLines, so the
 * headings can be made and stored only after that call.
 */
#include "print/listing.h"

#include "datastore/list_directory.h"
#include "print/destination.h"
#include "print/print_job.h"

namespace lettrova {

void PrintListing(const std::function<std::vector<std::string>(int pageWidth)>& headings,
                  const std::function<void()>& body) {
    OpenPrintJob(Directory.defaultOutput, PageNumbers::On);
    PageHeaderLines = headings(PrintJob.page.width);
    PrintPageHeader();
    body();
    EjectPage();
    CloseDestinationFile();
}

}  // namespace lettrova
