// The resident ZIP-code directory. It answers from resident/zip-codes.tsv, whose lines are a ZIP
// code, a city and a state between tabs, and reads the file when it is first asked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrova {

class ZipDirectory {
public:
    struct Place {
        std::string city;
        std::string state;
    };

    // Nothing for an unknown code, and for every code when the home has no such file.
    std::optional<Place> Find(int zip);

    // Longer city names are abbreviated to fit.
    void SetCityWidth(int width) { cityWidth_ = width; }

private:
    void Read();

    std::string text_;
    std::vector<std::string_view> lines_;  // by ZIP code, from the city on
    std::optional<int> cityWidth_;
};

}  // namespace lettrova
