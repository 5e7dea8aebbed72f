/*
 * Lays a decoded topic out as pages of coloured cells and finds the way between the
 * cross-references on a page. Paginator takes the text byte by byte: Place sends codes to the
 * methods that change colour, reference, row or page, and other bytes become cells of row_.
 * Finished rows move into page_ and finished pages into pages_, so one object serves for one Run.
 * HelpPage's methods then work on the references that BeginReference recorded, and rely on their
 * reading order.
 */
#include "dialogue/help_pages.h"

#include <utility>

#include "dialogue/help_format.h"

namespace lettrova {

namespace {

constexpr int MaxOpenColours = 6;

Attribute ColoursOf(HelpCode code) {
    switch (code) {
        case HelpCode::Colour1: return {White, LightGrey};
        case HelpCode::Colour2: return {Yellow, LightGrey};
        case HelpCode::Colour3: return {White, Red};
        default: return {Black, LightGrey};
    }
}

class Paginator {
public:
    Paginator(std::string_view text, int columns) : rest_(text), columns_(columns) {}

    std::vector<HelpPage> Run() && {
        while (!rest_.empty() && std::ssize(pages_) < MaxHelpPages)
            Place(Take());
        EndPage();
        if (pages_.empty())
            pages_.emplace_back();
        return std::move(pages_);
    }

private:
    char Take() {
        if (rest_.empty())
            return '\0';
        const char byte = rest_.front();
        rest_.remove_prefix(1);
        return byte;
    }

    void Place(char byte) {
        switch (const auto code = static_cast<HelpCode>(byte)) {
            case HelpCode::End: rest_ = {}; break;
            case HelpCode::Colour1:
            case HelpCode::Colour2:
            case HelpCode::Colour3:
            case HelpCode::ReferenceText: SwitchColour(code); break;
            case HelpCode::Reference: BeginReference(); break;
            case HelpCode::NewPage: EndPage(); break;
            case HelpCode::NewLine: EndRow(); break;
            default: PlaceCharacter(byte);
        }
    }

    void PlaceCharacter(char character) {
        if (std::ssize(row_) >= columns_)
            return;
        row_.push_back(
            {character, colours_.empty() ? HelpTextColours : ColoursOf(colours_.back())});
        if (inReference_)
            ++page_.references.back().length;
    }

    void SwitchColour(HelpCode code) {
        // The code of the innermost open colour closes it; another code opens a colour inside it.
        // Open colours carry on across rows and pages.
        if (!colours_.empty() && colours_.back() == code) {
            colours_.pop_back();
            inReference_ = inReference_ && code != HelpCode::ReferenceText;
        } else if (std::ssize(colours_) < MaxOpenColours) {
            colours_.push_back(code);
        }
    }

    void BeginReference() {
        // The target comes low byte first: 0x2C, 0x01 gives 1 << 8 | 0x2C = 300.
        const auto low = static_cast<Byte>(Take());
        const auto high = static_cast<Byte>(Take());
        // References past the 50th still show their text but get no record, so they cannot be
        // selected.
        inReference_ = ++referenceCount_ <= MaxHelpReferences;
        if (inReference_)
            page_.references.push_back({.row = static_cast<int>(page_.rows.size()),
                                        .column = static_cast<int>(row_.size()),
                                        .topic = high << 8 | low});
    }

    void EndRow() {
        page_.rows.push_back(std::exchange(row_, {}));
        inReference_ = false;
        if (std::ssize(page_.rows) == HelpPageRows)
            EndPage();
    }

    void EndPage() {
        if (!row_.empty())
            page_.rows.push_back(std::exchange(row_, {}));
        // Must be false before page_ is emptied below: PlaceCharacter lengthens
        // page_.references.back(), which an empty page lacks.
        inReference_ = false;
        if (!page_.rows.empty())
            pages_.push_back(std::exchange(page_, {}));
    }

    std::string_view rest_;
    int columns_;
    std::vector<HelpPage> pages_;
    HelpPage page_;
    std::vector<Cell> row_;
    std::vector<HelpCode> colours_;  // the open ones, innermost last
    int referenceCount_ = 0;
    bool inReference_ = false;
};

}  // namespace

int HelpPage::Neighbour(int reference, int step) const {
    const auto count = static_cast<int>(references.size());
    // Adding count keeps the sum from going negative: from 0 by -1 among 3, (0 - 1 + 3) % 3 = 2.
    return (reference + step + count) % count;
}

int HelpPage::NeighbourByRow(int reference, int step) const {
    const CrossReference& from = references[reference];
    int found = reference;
    do {
        found = Neighbour(found, step);
    } while (found != reference && references[found].row == from.row);

    // `found` is now the first reference of the next such row going down, or the last going up.
    // Going down from column 20 to references at 5 and 30, the one at 5 falls short and 30 is
    // taken; with 5 alone on the row, 5 stays.
    const auto fallsShort = [&](int other) {
        return (from.column - references[other].column) * step > 0;
    };
    while (fallsShort(found) && references[Neighbour(found, step)].row == references[found].row)
        found = Neighbour(found, step);
    return found;
}

std::vector<HelpPage> PaginateTopic(std::string_view text, int columns) {
    return Paginator(text, columns).Run();
}

}  // namespace lettrova
