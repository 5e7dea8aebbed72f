// The tables QXLSLKU.nnn whose entry numbers lookup fields store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "datastore/open_list.h"
#include "dialogue/records.h"
#include "platform/files.h"

namespace lettrova {

inline constexpr int MaxLookupEntry = 9998;

std::string LookupTableFileName(int tableNumber);

class LookupTableFile {
public:
    // Opens a lookup field's table, making it when it is missing.
    DosError OpenLookupTable(const FieldDescriptor& field);

    int TextWidth() const { return textWidth_; }
    int LastEntry() const;  // entries count from 1

    // Nothing for an entry that is missing or damaged.
    std::optional<std::string> ReadEntry(int number) const;
    DosError WriteEntry(int number, std::string_view text);

private:
    std::uint64_t OffsetOf(int number) const;

    File file_;
    int textWidth_ = 0;
};

// The field's four-character entry number followed by the entry's text, or by blanks.
std::string ReadLookupText(const FieldDescriptor& field, const Record& record = RecordBuffer);

// While a list is open, ReadLookupText keeps its tables open. Whoever replaces one calls this.
void CloseLookupTables();

}  // namespace lettrova
