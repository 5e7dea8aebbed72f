// The demo's contents, made in the current home.
#pragma once

#include <filesystem>

namespace lettrova::demo {

// `sources` is the folder with members.tsv and suppliers.tsv. The members are the current list.
void MakeLists(const std::filesystem::path& sources);

// Of the current list.
void MakeLabelAndForm(const std::filesystem::path& sources);

// Tells the statement programs how many numbered postal data files each list has.
void MakePresortSummaries();

// Two selection sets for the members.
void MakeSelections();

}  // namespace lettrova::demo
