/*
 * Reads topics from a help file held whole in memory. After the header come the topic names, then
 * one index entry for each topic, then the list of topics for the index, and the offsets of these
 * tables are worked out from the header's counts. Parse checks only the signature and the topic
 * count, so every later read goes through BytesAt, which refuses a range outside the contents.
 * Topics count from 1.
 */
#include "dialogue/help_file.h"

#include <algorithm>
#include <utility>

#include "console/text.h"
#include "dialogue/help.h"

namespace lettrova {

namespace {

// Nothing when the text is longer than the header allows.
std::optional<std::string> Decode(std::string_view compressed, const HelpFileHeader& header) {
    const std::size_t nibbles = compressed.size() * 2;
    std::size_t next = 0;
    const auto take = [&] {
        // The low half of a byte comes first: 0x21 gives 1, then 2.
        const int shift = next % 2 == 0 ? 0 : 4;
        return static_cast<Byte>(compressed[next++ / 2]) >> shift & 0x0F;
    };

    std::string text;
    while (next < nibbles) {
        // At the size limit, one nibble may be left over, since an odd number of them is filled up
        // to a whole byte. More than that means the text is too long.
        if (Length(text) >= header.largestTopic) {
            const bool onlyFillerLeft = next + 1 == nibbles;
            return onlyFillerLeft ? std::optional(text) : std::nullopt;
        }
        if (const int code = take(); code != HelpLiteralNibble) {
            text += header.codeTable[code];
        } else if (next + 2 <= nibbles) {
            // A literal character also has its low half first: 1 then 4 gives 0x41, 'A'. It is
            // taken in a statement of its own because the operands of | have no fixed order of
            // evaluation.
            const int low = take();
            text += static_cast<char>(take() << 4 | low);
        } else {
            // A literal cut off by the end of the data is dropped, and the text so far is kept.
            break;
        }
    }
    return text;
}

}  // namespace

std::optional<std::string_view> HelpFile::BytesAt(std::size_t offset, std::size_t count) const {
    // Compares by subtraction, since offset + count could wrap round; the first test keeps the
    // subtraction from going below zero.
    if (offset > contents_.size() || count > contents_.size() - offset)
        return std::nullopt;
    return std::string_view(contents_).substr(offset, count);
}

template <Stored T>
std::optional<T> HelpFile::RecordAt(std::size_t offset) const {
    const std::optional<std::string_view> bytes = BytesAt(offset, sizeof(T));
    if (!bytes)
        return std::nullopt;
    T record;
    // Copied byte by byte, so a record may start at an offset that does not suit its type's
    // alignment.
    std::ranges::copy(*bytes, BytesOf(record).begin());
    return record;
}

std::optional<HelpFile> HelpFile::Parse(std::string contents) {
    HelpFile file;
    file.contents_ = std::move(contents);
    const auto header = file.RecordAt<HelpFileHeader>(0);
    if (!header || header->signature != HelpSignature || header->topicCount < 0)
        return std::nullopt;
    file.header_ = *header;
    return file;
}

std::size_t HelpFile::EntriesOffset() const {
    return sizeof header_ + header_.topicCount * header_.nameSize;
}

std::string HelpFile::TopicName(int topic) const {
    if (!HasTopic(topic))
        return {};
    const auto record = BytesAt(sizeof header_ + (topic - 1) * header_.nameSize, header_.nameSize);
    if (!record || record->empty())
        return {};
    // The first byte of a record is the length: 3 followed by "ABCD" gives "ABC". A length beyond
    // the record is cut by substr to what is there.
    return std::string(record->substr(1, static_cast<Byte>(record->front())));
}

// Returns the first match, ignoring case. An empty or unknown name gives the fallback topic, so
// the caller always has a number to show.
int HelpFile::FindTopicByName(std::string_view name) const {
    for (int topic = 1; !name.empty() && HasTopic(topic); ++topic) {
        if (CompareTextNoCase(TopicName(topic), name) == 0)
            return topic;
    }
    return FallbackHelpTopic;
}

std::optional<HelpIndexEntry> HelpFile::EntryOf(int topic) const {
    if (!HasTopic(topic))
        return std::nullopt;
    const auto entry =
        RecordAt<HelpIndexEntry>(EntriesOffset() + (topic - 1) * sizeof(HelpIndexEntry));
    if (!entry || entry->offset == HelpIndexEntry::Absent || entry->compressedSize < 0)
        return std::nullopt;
    return entry;
}

// Several topics may share one text, which shows as equal offsets. The title is then the name of
// the first such topic in the index list; a topic whose text is not listed there keeps its own
// name.
std::string HelpFile::TopicTitle(int topic) const {
    if (const auto own = EntryOf(topic)) {
        for (int listed : IndexedTopics()) {
            if (const auto entry = EntryOf(listed); entry && entry->offset == own->offset)
                return TopicName(listed);
        }
    }
    return TopicName(topic);
}

// Nothing comes back for an absent topic, a text outside the file, or one that decodes to more
// than the header allows.
std::optional<std::string> HelpFile::LoadTopic(int topic) const {
    const auto entry = EntryOf(topic);
    if (!entry)
        return std::nullopt;
    const auto compressed = BytesAt(entry->offset, entry->compressedSize);
    return compressed ? Decode(*compressed, header_) : std::nullopt;
}

std::vector<int> HelpFile::IndexedTopics() const {
    const std::size_t order = EntriesOffset() + header_.topicCount * sizeof(HelpIndexEntry);
    std::vector<int> topics;
    // The smaller count bounds the loop, and places that cannot be read or name no topic are
    // skipped, so the result may be shorter than indexCount.
    for (int place = 0; place < std::min<int>(header_.indexCount, header_.topicCount); ++place) {
        if (const auto topic = RecordAt<Int16>(order + place * sizeof(Int16));
            topic && HasTopic(*topic))
            topics.push_back(*topic);
    }
    return topics;
}

}  // namespace lettrova
