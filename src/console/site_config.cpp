/*
 * Fills the shared SiteConfig at start-up. InitSiteConfig restores the defaults, lets
 * ReadConfigFile replace those that the file sets, and then takes the master password from the
 * home settings. DataFilePath builds on the result, so a path asked for earlier has the default
 * directory.
 */
#include "console/site_config.h"

#include <utility>

#include "console/file_names.h"
#include "console/key_reader.h"
#include "console/text.h"
#include "console/text_file.h"
#include "platform/home.h"

namespace lettrova {

namespace {

constexpr int MaxSettingLength = 20;

void ReadConfigFile(std::string_view path) {
    TextReader reader(path);
    std::string line;
    // A first line that is not exactly two characters long leaves all the defaults in place.
    if (!reader.ReadLine(line) || line.size() != 2)
        return;
    SiteConfig.dataDrive = Concat(UpperCaseChar(line[0]), ':');

    // A line that the file lacks is an empty setting.
    for (std::string* setting :
         {&SiteConfig.dataDirectory, &SiteConfig.networkDrives, &SiteConfig.networkPrefix}) {
        // At the end of the file ReadLine leaves the line empty. After a read error this setting
        // and those behind it keep their defaults.
        if (!reader.ReadLine(line) && Failed(reader.Error()))
            break;
        *setting = SliceText(line, 1, MaxSettingLength);
    }
    SiteConfig.networkDrives = UpperCaseAscii(SiteConfig.networkDrives);
}

}  // namespace

void InitSiteConfig() {
    SiteConfig = {};
    if (const std::optional<std::string> path = FindOnPath("QXLIST.CFG"))
        ReadConfigFile(*path);
    // One that is too long is reported where settings.ini is applied.
    if (std::string master = HomeSetting("passwords", "master").value_or("");
        master.size() <= MaxPasswordLength)
        SiteConfig.masterPassword = std::move(master);

    KeyReader.clockEnabled = true;
    KeyReader.batchRequestBlocked = false;
}

std::string DataFilePath(std::string_view name) {
    return Concat(AppendBackslash(SiteConfig.dataDrive + SiteConfig.dataDirectory), name);
}

}  // namespace lettrova
