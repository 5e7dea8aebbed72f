// The boxes and prompts of the statement programs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "dialogue/records.h"
#include "platform/files.h"
#include "postage/entries.h"

namespace lettrova::postage {

// The item's number; NoChoice for F10.
int Choose(const ItemList& list, std::string_view helpContext, int first = 1);

// Edits one value in the window in front, and gives the key that ended the edit.
Key EditCell(Point inside, int width, std::string& text,
             FieldClass fieldClass = FieldClass::Number);

// A count as it is offered for editing: empty for none.
std::string CountText(std::int64_t count);

// A file that exists, typed or picked from a directory; or `keyword`, if that was typed.
std::optional<std::string> AskFileToLoad(std::string_view prompt, std::string_view offered,
                                         std::string_view keyword = {});

// A file that does not exist, or that the operator has agreed to replace.
std::optional<std::string> AskFileToSave(std::string_view prompt, std::string_view offered,
                                         std::string_view helpContext);

// A failure is reported, and leaves the old file.
bool SaveLines(std::string_view name, const Lines& lines);

void ReportUnreadable(std::string_view name, DosError error);

// Says so when a change would give the bulk form a figure that it has no room for, and was not
// already giving it one. True when the change is to be refused.
struct BulkStatement;
bool RefuseFigureBeyondForm(const BulkStatement& changed, const BulkStatement& unchanged);

}  // namespace lettrova::postage
