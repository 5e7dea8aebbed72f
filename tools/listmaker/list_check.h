// Reads a list back from its files, to judge what a program has done to it.
//
// These take no lock and leave the program's own state as it was, so the list may be open. List
// number 0 is the directory's current list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datastore/index_page.h"
#include "listmaker/list_maker.h"

namespace lettrova::listmaker {

enum class Records { Active, Hidden, InUse };

// In file order, each text without its outer blanks.
std::vector<Row> ReadRows(Records which = Records::Active, int listNumber = 0);

// Empty when the list is sound: closed properly, each index a valid tree with exactly the keys of
// the active records, every free record on the chain, and the directory's counts true. Otherwise
// the first fault in words.
//
//     EXPECT_EQ(FindListFault(), "");
std::string FindListFault(int listNumber = 0);

// The items of a closed index file in order, read byte by byte without the index code. A file that
// breaks a rule of the format throws.
std::vector<IndexItem> ReadIndexFile(std::string_view name, int keyLength);

}  // namespace lettrova::listmaker
