// Lists of short names to pick from, and the file picker.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lettrova {

enum class PickMode { Choose, ViewOnly };

// Shows names in columns, with type-ahead. The result indexes `names`; nothing for F10.
std::optional<int> RunPickList(std::span<const std::string> names, int entryWidth,
                               std::string_view title, PickMode mode = PickMode::Choose);

enum class PickResult { Chosen, BadPath, NoFiles, Cancelled };

// `path` comes in as a directory or pattern and, when Chosen, goes out as the file.
PickResult PickFile(std::string& path, PickMode mode = PickMode::Choose);

// The same, telling the operator of the wait, and of a bad path or one without files.
PickResult BrowseForFile(std::string& path);

}  // namespace lettrova
