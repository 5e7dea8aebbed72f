// The search that the directories of lists, layouts and selection sets share.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "dialogue/lettered_page.h"

namespace lettrova {

// Gives the entry that has a name, counted from 1.
using EntryFinder = std::function<std::optional<int>(std::string_view name)>;

// Asks for a name, and turns the page to its entry.
void SearchPage(LetteredPage& page, const EntryFinder& find);

}  // namespace lettrova
