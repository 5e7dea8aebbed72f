/*
 * Writes the label and form sources of the current list to their definition files and has each one
 * stored, after loading the list's entry and layout into the shared CurrentList and ListLayout.
 */
#include <sstream>

#include "console/text_file.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "demo/demo.h"
#include "platform/launch.h"
#include "standins/designer.h"

namespace lettrova::demo {

void MakeLabelAndForm(const std::filesystem::path& sources) {
    using standins::DefinitionKind;
    LoadListEntry(Directory.currentList);
    ListLayout = LoadScreen(LayoutFiles, CurrentList.layout);
    for (const auto& [kind, source] : {std::pair(DefinitionKind::Label, "members.lbt"),
                                       std::pair(DefinitionKind::Form, "members.fmt")}) {
        std::vector<std::string> lines;
        std::istringstream text(ReadHostFile(sources / source));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        // StoreDefinition is told only the kind, so the lines must be in the file first.
        Require(WriteTextLines(standins::DefinitionFileName(kind), lines), source);
        standins::StoreDefinition(kind);
    }
}

}  // namespace lettrova::demo
