/*
 * Holds the entries of a table file and tells whether a value matches one of them. LoadTableSet
 * feeds each word to Add, which sorts it into beginnings or ranges, and InTableSet tries the
 * beginnings first. Comparison is by text and not by number.
 */
#include "select/table_set.h"

#include <algorithm>

#include "console/text.h"
#include "console/text_file.h"
#include "console/words.h"
#include "dialogue/message.h"
#include "platform/memory.h"
#include "texts/common.h"
#include "texts/select.h"

namespace lettrova {

void TableSet::Add(std::string_view word) {
    std::string entry = UpperCaseText(word.substr(0, EntryLength));
    // The first dash splits the entry, so "100-199" becomes low "100" and high "199". The cut to
    // 20 characters comes first and covers both ends and the dash.
    if (const std::size_t dash = entry.find('-'); dash != std::string::npos)
        ranges_.push_back({entry.substr(0, dash), entry.substr(dash + 1)});
    else
        beginnings_.insert(std::move(entry));
}

bool TableSet::InTableSet(std::string_view value) const {
    value = value.substr(0, EntryLength);
    for (std::size_t length = 1; length <= value.size(); ++length) {
        if (beginnings_.contains(value.substr(0, length)))
            return true;
    }
    return std::ranges::any_of(ranges_, [value](const Range& range) {
        // Each end is compared with as many characters of the value as it has itself: "19955" is
        // within 100-199 because "199" is not above "199", while "20000" is not. An empty end
        // matches anything, so "100-" has no upper limit.
        return value.substr(0, range.low.size()) >= range.low &&
               value.substr(0, range.high.size()) <= range.high;
    });
}

std::optional<TableSet> LoadTableSet(std::string_view fileName) {
    TableSet table;
    std::size_t room = FreeHeapBytes() / TableSet::EntryLength;
    TextReader reader(fileName);
    for (std::string line; reader.ReadLine(line);) {
        ControlsToBlanks(line);
        for (int word = 1, count = CountWords(line); word <= count; ++word) {
            // The test comes before the decrement, so exactly room words are accepted. Repeated
            // words count too, although the set stores them once.
            if (room-- == 0) {
                ShowMessage(Message::OutOfMemory, "Table Set has used all memory");
                return std::nullopt;
            }
            table.Add(TakeWord(line, word));
        }
    }
    // ReadLine returns false at the end of the file and on an error alike, so the error is asked
    // for after the loop.
    if (Failed(reader.Error())) {
        ShowMessage(Message::TableSetUnreadable, fileName);
        return std::nullopt;
    }
    return table;
}

}  // namespace lettrova
