/*
 * Lays the items of a label out on Rows, closing up empty lines and gaps. ComposeLabel passes
 * items and values in order to one LabelComposer, which takes the steering marks out of a literal
 * and then finds the row and column of the value. Its state carries over from item to item, and it
 * reads back what is already on the row, so the order of the items affects the result.
 * DeliveryPointOf stands apart and draws two digits from an address line.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "console/text.h"
#include "console/words.h"
#include "dialogue/masks.h"
#include "print/composition.h"
#include "print/print_job.h"

namespace lettrova {

namespace {

// No blank stands before the first kind of character, or after the second.
constexpr std::string_view Closing = "\x10\"#)+,-./:;\\]}\xB0";
constexpr std::string_view Opening = "\x10#(+-/[\\{\xB0";

// What a barrier becomes for the devices that take it as a character.
constexpr char BarrierMark = '\x1F';

class LabelComposer {
public:
    // Keeps references to the rows, items and place, which must therefore outlive the composer.
    LabelComposer(Rows& rows, std::span<const FieldDescriptor> items, const LabelPlace& place)
        : rows_(rows), items_(items), place_(place) {}

    // Expects the items one by one from the first, since it looks at the neighbours of the index.
    void Add(std::size_t index, std::string value) {
        index_ = index;
        const FieldDescriptor& item = items_[index];
        // Switching squeezing off holds for one row: after a toggle in row 3, the first item of
        // row 4 switches it on again.
        squeezeMode_ |= item.row != squeezeRow_;
        squeeze_ = squeezeMode_;
        if (item.kind == FieldKind::Prompt)
            Steer(value);

        const ItemCode code = CodeOf(item);
        // Done before the test for an empty value, so the row is kept even if nothing is placed on
        // it.
        if (code == ItemCode::Barcode || code == ItemCode::DeliveryPointBarcode ||
            (code == ItemCode::PostnetPosition && place_.postnetKeepsRow))
            KeepRow();
        // An empty value leaves lastRow_ alone, which is what lets its line be closed up.
        if (!value.empty())
            Place(value);
    }

private:
    const FieldDescriptor& Item() const { return items_[index_]; }
    char At(int column) const { return rows_.At(row_, column); }
    // The last column that the item may fill. With base 0, width 40 and gap 2, data ends at 38 and
    // a literal at 40.
    int Limit() const { return place_.base + place_.width - (Item().IsInput() ? place_.gap : 0); }
    int Barrier() const { return barrierRow_ == Item().row ? barrier_ : 0; }

    // The item after this one, when it stands on the same row.
    const FieldDescriptor* NextOnRow() const {
        const bool has = index_ + 1 < items_.size() && items_[index_ + 1].row == Item().row;
        return has ? &items_[index_ + 1] : nullptr;
    }

    // Puts the item back on its defined row: for row 5 the last row becomes 4 and the shift 0, so
    // Place sees no gap to close. Later rows shift afresh from there.
    void KeepRow() {
        shift_ = 0;
        lastRow_ = Item().row - 1;
    }

    void Steer(std::string& literal) {
        const LiteralSteering steering = SteerLiteral(literal, place_.barrierIsMark);
        if (steering.keepsRow)
            KeepRow();
        if (steering.togglesSqueeze) {
            squeeze_ = squeezeMode_ = !squeezeMode_;
            squeezeRow_ = Item().row;
        }
        // The literal with the barrier stays in its own column, and later items of the row are not
        // pulled left past that column.
        if (steering.setsBarrier) {
            squeeze_ = false;
            barrier_ = place_.base + Item().column;
            barrierRow_ = Item().row;
        }
    }

    void Place(std::string_view value) {
        row_ = Item().row - shift_;
        // With text in row 1 and none in row 2, an item of row 3 finds lastRow_ at 1, moves up to
        // row 2 and raises the shift to 1; row 4 then becomes row 3.
        if (place_.closeUp && row_ > lastRow_ + 1) {
            shift_ += row_ - (lastRow_ + 1);
            row_ = lastRow_ + 1;
        }
        int column = place_.base + Item().column;
        // A blank to the left means there may be a gap to close; anything else means that earlier
        // text has reached this column. Items in column 1 are never moved.
        if (squeeze_ && Item().column > 1)
            column = At(column - 1) == ' ' ? PulledLeft(column, value) : PushedRight(column, value);

        // An unsqueezed literal is cut by the row's edge alone, an unsqueezed field by the start
        // of the next item: from column 5 to one at 20 it has 15 characters.
        int room = MaxRowWidth;
        if (squeeze_)
            room = Limit() - column + 1;
        else if (Item().IsInput() && NextOnRow() != nullptr)
            room = NextOnRow()->column - Item().column;
        rows_.Put(row_, column, SliceText(value, 1, room));
        lastRow_ = row_;
    }

    // A field ends where its printed value does, its mask's literals included.
    bool FollowsClosely() const {
        // Adding the size before subtracting keeps the unsigned index from going below zero; the
        // first item wraps round to the last.
        const FieldDescriptor& previous = items_[(index_ + items_.size() - 1) % items_.size()];
        const int width = previous.IsInput() ? DisplayWidth(previous) : previous.width;
        // At most one column may lie between them. After a field at column 5 with width 10, an
        // item at 16 follows closely and one at 17 does not, so wider gaps in the design survive.
        return previous.row == Item().row && Item().column - (previous.column + width) <= 1;
    }

    int PulledLeft(int column, std::string_view value) const {
        const bool fixed = Item().IsInput() && (Item().type == FieldType::CarrierRoute ||
                                                Item().type == FieldType::WalkingSequence);
        if (!FollowsClosely() || Barrier() >= column || fixed)
            return column;

        const int first = place_.base + 1;
        // Goes back over the blanks to just behind the text, but not past the barrier or the
        // label's first column.
        while (At(column - 1) == ' ' && column > std::max(Barrier(), first))
            --column;
        if (column > first) {
            // Puts one blank after the text unless the value begins with a closing character, and
            // takes it back if the text ends with an opening one. After "JOHN" in columns 1 to 4,
            // "SMITH" goes to column 6 and a comma to column 5; after "#" in column 1, "12" goes
            // to column 2.
            column += Contains(Closing, value.front()) ? 0 : 1;
            column -= Contains(Opening, At(column - 2)) && At(column - 1) == ' ' ? 1 : 0;
        }
        return column;
    }

    int PushedRight(int column, std::string_view value) {
        // Settled when a blank stands before the value and another at its own place, or when the
        // two may touch anyway.
        const auto settled = [&] {
            return (At(column - 1) == ' ' && At(column) == ' ') ||
                   Contains(Opening, At(column - 1)) || Contains(Closing, value.front());
        };
        // Moves only when no data field follows on the row, and only while the value still fits
        // before the limit. Over text that ends in column 14, the value starts at 16.
        if (NextOnRow() == nullptr || !NextOnRow()->IsInput()) {
            while (Length(value) < Limit() - column + 1 && !settled())
                ++column;
        }
        // Clears the remains of the longer text, which would otherwise show behind a short value.
        rows_.Put(row_, column, BlankString(Limit() - column + 1));
        return column;
    }

    Rows& rows_;
    std::span<const FieldDescriptor> items_;
    const LabelPlace& place_;
    std::size_t index_ = 0;
    int row_ = 1;
    // Starts as if row 1 were filled, so a first item in row 2 is not moved up.
    int lastRow_ = 1;
    int shift_ = 0;  // the empty lines closed up so far
    bool squeezeMode_ = true;
    bool squeeze_ = true;  // for the item in hand
    int squeezeRow_ = 0;
    int barrier_ = 0;
    int barrierRow_ = 0;
};

// Of "12-34" it is 34, but of "12-A" 12.
std::string DigitsOf(std::string_view word) {
    std::string current;
    // Stays unset until a hyphen is met, so the letter in "12B" does not disturb its digits.
    std::optional<std::string> saved;
    for (char c : word) {
        if (IsDigit(c))
            current += c;
        else if (c == '-')
            saved = std::exchange(current, {});
        else if (saved)
            current = *saved;
    }
    // A word ending in a hyphen, such as "12-", falls back on the digits before it.
    return current.empty() ? saved.value_or("") : current;
}

}  // namespace

LiteralSteering SteerLiteral(std::string& literal, bool barrierIsMark) {
    LiteralSteering steering;
    // Applies only when the mark is the entire literal.
    if (literal == std::string{Steering::LineMode})
        literal = PrinterCode::Reset;
    steering.keepsRow = std::erase(literal, Steering::KeepLine) > 0;
    // Only the first toggle is taken out and acted on.
    if (const std::size_t toggle = literal.find(Steering::Squeeze); toggle != std::string::npos) {
        literal.erase(toggle, 1);
        steering.togglesSqueeze = true;
    }
    // Has to be looked up before the replacement below removes the barriers. These are replaced
    // one for one, so the literal keeps its length.
    steering.setsBarrier = Contains(literal, Steering::Barrier) && !barrierIsMark;
    std::ranges::replace(literal, Steering::Barrier, barrierIsMark ? BarrierMark : ' ');
    return steering;
}

// Any place outside the rows reads as blank, so callers may look to the left of column 1. The row
// is tested first, so that rows_[0] is not touched when there are no rows.
char Rows::At(int row, int column) const {
    const bool inside =
        row >= 1 && row <= std::ssize(rows_) && column >= 1 && column <= Length(rows_[0]);
    return inside ? rows_[row - 1][column - 1] : ' ';
}

// Text that starts outside is ignored, and text that runs over the right edge is cut: from column
// 78 of 80, three characters are stored. The length of a row never changes.
void Rows::Put(int row, int column, std::string_view text) {
    if (row >= 1 && row <= std::ssize(rows_) && column >= 1 && column <= Length(rows_[0]))
        text.copy(&rows_[row - 1][column - 1], Length(rows_[0]) - column + 1);
}

// Needs a value for every item, at the same index.
void ComposeLabel(Rows& rows, std::span<const FieldDescriptor> items,
                  std::span<const std::string> values, const LabelPlace& place) {
    LabelComposer composer(rows, items, place);
    for (std::size_t i = 0; i < items.size(); ++i)
        composer.Add(i, values[i]);
}

std::string DeliveryPointOf(std::string_view address) {
    const std::string first = UpperCaseAscii(TakeWord(address, 1));
    const int words = CountWords(address);
    std::string digits = DigitsOf(first);
    // The 2 of "RR 2" is the route's number, and no address.
    if (digits.empty() && (first.find_first_of("RHCS") == std::string::npos || words > 2))
        digits = DigitsOf(TakeWord(address, words));
    // A single digit gets a leading zero: "5 OAK ST" gives "05".
    return digits.empty() ? "99" : PadLeft(digits, 2, '0');
}

}  // namespace lettrova
