// A home folder for one test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scope.h"

namespace lettrova::test {

// A new home with every shipped file, removed at the end. The test's own process enters it too, so
// library code can be called on it directly.
class TestHome : Pinned {
public:
    enum class Contents { New, Demo };

    explicit TestHome(Contents contents = Contents::New);
    ~TestHome();

    const std::filesystem::path& Root() const { return root_; }

    // A name with a "/" is relative to the home ("ports/LPT1"); any other is in C:\LETTROV, in
    // whatever case it has there.
    std::filesystem::path Path(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::string Read(std::string_view name) const;
    void Write(std::string_view name, std::string_view contents) const;
    void Remove(std::string_view name) const;

    // Sets one value in settings.ini.
    void Set(std::string_view section, std::string_view key, std::string_view value) const;

private:
    std::filesystem::path root_;
};

}  // namespace lettrova::test
