// The topics of a help file. Topics count from 1.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/help_format.h"

namespace lettrova {

class HelpFile {
public:
    // Nothing when the contents do not begin as those of a help file.
    static std::optional<HelpFile> Parse(std::string contents);

    int Width() const { return header_.width; }

    // Empty for a topic that the file lacks.
    std::string TopicName(int topic) const;

    // The name under which the index lists the topic's text, which several topics may share; else
    // the topic's own.
    std::string TopicTitle(int topic) const;

    // The first topic of that name in any case, or else the fallback topic.
    int FindTopicByName(std::string_view name) const;

    // The decoded text; nothing for a topic that is absent or damaged.
    std::optional<std::string> LoadTopic(int topic) const;

    // The topics that the help index lists, in its order.
    std::vector<int> IndexedTopics() const;

private:
    HelpFile() = default;

    bool HasTopic(int topic) const { return topic >= 1 && topic <= header_.topicCount; }
    std::size_t EntriesOffset() const;
    std::optional<HelpIndexEntry> EntryOf(int topic) const;  // nothing for an absent topic
    std::optional<std::string_view> BytesAt(std::size_t offset, std::size_t count) const;

    template <Stored T>
    std::optional<T> RecordAt(std::size_t offset) const;

    std::string contents_;
    HelpFileHeader header_;
};

}  // namespace lettrova
