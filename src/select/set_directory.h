// The Directory of Selection Sets.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dialogue/lettered_page.h"
#include "dialogue/window.h"
#include "select/selection_set.h"
#include "select/set_files.h"

namespace lettrova {

// The place, from 1, of the first set with that name; see DirectoryNameMatches.
std::optional<int> SearchSets(std::span<const SetDirectoryEntry> sets, std::string_view name);

// Shows the sets of the current list's layout. Its window is open to the end of the scope.
class SetDirectory {
public:
    SetDirectory();

    enum class Wish { Use, Define, Change, Cancel };
    struct Outcome {
        Wish wish;
        std::vector<JoinedSet> sets = {};  // to use, which may be none; or the one to change
    };
    Outcome Run();

private:
    struct Added {
        int place;
        Connector connector;
    };

    std::optional<Outcome> RunCommand(ChoiceCode choice);
    std::optional<Outcome> RunMultipleCommand(ChoiceCode choice);
    std::optional<Outcome> Take(Wish wish, std::span<const Added> chosen) const;
    const SetDirectoryEntry& Current() const { return sets_.at(page_.Current() - 1); }
    bool IsAdded(int place) const;

    void LoadSets();
    void PaintSetPage() const;
    void PaintAddedSets() const;
    void ShowKeyBar() const;
    void AddSetToMultiple();
    void Delete();
    void View() const;
    void Search();

    ScopedKeyBar keyBar_;
    ScopedWindow window_;
    std::vector<SetDirectoryEntry> sets_;
    LetteredPage page_{0, 1};
    bool multiple_ = false;
    std::vector<Added> added_;
};

}  // namespace lettrova
