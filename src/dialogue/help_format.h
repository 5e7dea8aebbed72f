// The help file as it is stored. docs/formats/screens.md describes it.
#pragma once

#include <array>
#include <cstdint>

#include "console/stored.h"

namespace lettrova {

inline constexpr std::array<char, 4> HelpSignature = {'V', 'X', 'H', '2'};

// Followed by the topics' names, their HelpIndexEntry records and the order of the help index.
struct HelpFileHeader {
    std::array<char, 4> signature = HelpSignature;
    Int16 topicCount;
    Int16 largestTopic;  // in bytes, decoded
    Int16 indexCount;    // how many topics the help index lists
    Byte nameSize = 0;   // of a name's record, the length byte included
    Byte width = 0;      // of the window that the texts were laid out for
    std::array<char, 15> codeTable{};
    Unused<1> unused27{};
};
static_assert(sizeof(HelpFileHeader) == 28);

struct HelpIndexEntry {
    static constexpr std::uint32_t Absent = 0xFFFFFFFF;

    UInt32 offset = Absent;
    Int16 compressedSize;
};
static_assert(sizeof(HelpIndexEntry) == 6);

// A text is a stream of nibbles, the low one of each byte first. This one is followed by the low
// and the high nibble of a character; any other is a place in the code table.
inline constexpr int HelpLiteralNibble = 15;

// The bytes of a decoded text that are not shown.
enum class HelpCode : char {
    End = 0,
    Colour1 = 1,  // each colour's code starts it, and ends it
    Colour2 = 2,
    Colour3 = 3,
    Reference = 4,  // then the target's number as an Int16, then its text between two of:
    ReferenceText = 5,
    NewPage = 12,
    NewLine = 13,
};

inline constexpr int HelpPageRows = 17;
inline constexpr int MaxHelpPages = 19;
inline constexpr int MaxHelpReferences = 50;  // in one topic

}  // namespace lettrova
