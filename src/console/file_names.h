// Taking DOS file names apart, and finding files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lettrova {

// The position, from 1, of the "." that starts the extension.
std::optional<int> FindExtension(std::string_view name);

std::string ReplaceExtension(std::string_view name, std::string_view extension);
std::string StripPath(std::string_view name);      // C:\DIR\FILE gives FILE
std::string StripFileName(std::string_view name);  // C:\DIR\FILE gives C:\DIR
std::string AppendBackslash(std::string_view directory);

// False for a directory.
bool PlainFileExists(std::string_view name);

// Looks for a file as named, then in the program's directory, then along PATH.
std::optional<std::string> FindOnPath(std::string_view name);

}  // namespace lettrova
