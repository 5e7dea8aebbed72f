// Coding a whole list takes two programs, of which the first hands over to the second.
#pragma once

namespace lettrova::zipcoding {

// QZ-ZSORT: takes the options and the selection, and sorts the records into the order for coding.
[[noreturn]] void RunPrePassProgram();

// QZ-KAV: codes them in that order, and reports on it.
[[noreturn]] void RunCodingProgram();

}  // namespace lettrova::zipcoding
