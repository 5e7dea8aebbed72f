// What the tests of the layout screens share.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "console/text.h"
#include "datastore/list_directory.h"
#include "dialogue/screen.h"
#include "listmaker/list_check.h"
#include "support/program_run.h"

namespace lettrova::test {

using listmaker::FindListFault;
using listmaker::MakeList;
using listmaker::ReadRows;
using listmaker::Row;
using testing::ElementsAre;

inline std::string Rights(int count) {
    std::string keys;
    while (count-- > 0)
        keys += "{Right}";
    return keys;
}

// As the programs have left them.
inline ListEntry StoredEntry() {
    CloseListDirectory();  // it may still be that of an earlier home
    ReadDirectoryHeader();
    return ReadListEntry(Directory.currentList);
}

inline Screen StoredLayout() {
    return LoadScreen(LayoutFiles, StoredEntry().layout);
}

inline void AcceptDrawing(Terminal& terminal, std::string_view next) {
    terminal.Send("{F2}", "Is this Layout finished?");
    terminal.Send("y", next);
}

}  // namespace lettrova::test
