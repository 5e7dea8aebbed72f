/*
 * Finds a place by using the ZIP code as an index into 100,000 lines, which Read cuts out of the
 * file on the first Find. The lines are views of text_, so that text must stay unchanged while
 * they are in use.
 */
#include "resident/zip_directory.h"

#include <algorithm>

#include "console/proper_case.h"
#include "console/text.h"
#include "console/zip_codes.h"
#include "platform/codepage.h"
#include "platform/home.h"
#include "resident/address_line.h"

namespace lettrova {

namespace {

constexpr std::string_view DirectoryFile = "zip-codes.tsv";
constexpr int ZipCount = 100'000;

}  // namespace

void ZipDirectory::Read() {
    // Comes before the reading: if that fails, the empty lines stand for unknown codes, and Find
    // does not try the file again.
    lines_.resize(ZipCount);
    ResidentFile file;
    if (Failed(ReadResidentFile(DirectoryFile, file)))
        return;
    text_ = std::move(file.contents);

    for (std::string_view rest = text_; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        const std::string_view zip = line.substr(0, ZipWidth);
        // A line of 10001, NEW YORK and NY is kept at index 10001 from the city on; a repeated
        // code keeps its last line.
        if (line.find('\t') == ZipWidth && std::ranges::all_of(zip, IsDigit))
            lines_[DigitsValue(zip)] = line.substr(ZipWidth + 1);
    }
}

std::optional<ZipDirectory::Place> ZipDirectory::Find(int zip) {
    if (lines_.empty())
        Read();
    const std::string_view line = zip >= 0 && zip < ZipCount ? lines_[zip] : std::string_view();
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return std::nullopt;

    const std::string_view city = line.substr(0, tab);
    Place place{FromUtf8(city).value_or(std::string(city)), std::string(line.substr(tab + 1, 2))};
    if (cityWidth_) {
        Abbreviate(place.city, *cityWidth_);
        place.city = WithoutTrailingBlanks(SliceText(place.city, 1, *cityWidth_));
    }
    return place;
}

}  // namespace lettrova
