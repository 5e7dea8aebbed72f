// The site settings, and the start-up that every program shares.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lettrova {

// As many characters as a list's password holds. A longer one in settings.ini is not taken.
inline constexpr std::size_t MaxPasswordLength = 10;

// The first four are the lines of QXLIST.CFG.
struct SiteSettings {
    std::string dataDrive = "C:";
    std::string dataDirectory = "\\LETTROV";
    std::string networkDrives;
    std::string networkPrefix;
    std::string masterPassword;  // from settings.ini; empty matches nothing
};
inline SiteSettings SiteConfig;

// Reads the settings and starts the on-screen clock.
void InitSiteConfig();

// A file of the data directory by its full path.
std::string DataFilePath(std::string_view name);

}  // namespace lettrova
