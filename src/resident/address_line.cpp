/*
 * Turns an address line into tidied words and lists the ways those words can be read. Parse
 * replaces the text, words and readings of the line before, then tries the box forms when no house
 * number was found, and otherwise the street forms, first without and then with a leading
 * direction. The readings are views into the tidied text, the stored route name or constant
 * spellings, so the stored strings must not change while readings are in use.
 */
#include "resident/address_line.h"

#include <algorithm>

#include "console/street_address.h"
#include "console/text.h"
#include "resident/postal_words.h"

namespace lettrova {

namespace {

using Words = std::span<const std::string_view>;

constexpr std::string_view BoxStreet = "PO BOX";

// The engine knows directions by their postal spellings: NORTHWEST is NW, and ST is a suffix.
constexpr AddressRule EngineRule{.numberMarks = {}, .direction = StandardDirection};

// The words must be neighbours in one text.
std::string_view Joined(Words words) {
    if (words.empty())
        return {};
    // One view spans from the start of the first word to the end of the last, taking in the blanks
    // between them without a copy.
    return {words.front().data(), words.back().data() + words.back().size()};
}

bool HasDigit(std::string_view word) {
    return std::ranges::any_of(word, IsDigit);
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> spellings) {
    return std::ranges::find(spellings, text) != spellings.end();
}

// Takes the first word off when it is of the kind that `standard` knows.
std::string_view TakeStandard(Words& words, std::string_view (*standard)(std::string_view)) {
    const std::string_view form = words.empty() ? std::string_view() : standard(words.front());
    if (!form.empty())
        words = words.subspan(1);
    // An empty form means that the word was left in place for the next test.
    return form;
}

// False when the words cannot be what follows a street's name.
bool ReadTail(Words words, AddressReading& reading) {
    reading.suffix = TakeStandard(words, StandardSuffix);
    reading.postDirection = TakeStandard(words, StandardDirection);
    reading.designator = TakeStandard(words, StandardUnit);
    if (!words.empty() && words.front() == "#")
        words = words.subspan(1);
    reading.unit = Joined(words);
    // Words left over need a designator before them, or must be one word with a digit or of one
    // letter, as in 12B or B. For OAK HILL ROAD with OAK as the street, HILL is the suffix and
    // ROAD is left over, so that reading is refused.
    return words.empty() || !reading.designator.empty() ||
           (words.size() == 1 && (HasDigit(reading.unit) || reading.unit.size() == 1));
}

}  // namespace

void TidyAddressText(std::string_view text, std::string& tidy) {
    tidy.clear();
    // Adds a blank only after a word, so "5, #4" becomes "5 # 4" with no doubled or leading
    // blanks.
    const auto endWord = [&tidy] {
        if (!tidy.empty() && tidy.back() != ' ')
            tidy += ' ';
    };
    for (char c : WithoutTrailingBlanks(text)) {
        if (c == '#') {
            endWord();
            tidy += "# ";
        } else if (IsBlankLike(c) || c == ',' || c == '.') {
            endWord();
        } else {
            tidy += UpperCaseAscii(c);
        }
    }
    TrimTrailingBlanks(tidy);
}

std::uint64_t DigitsValue(std::string_view text) {
    std::uint64_t value = 0;
    for (char c : text) {
        if (IsDigit(c))
            value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

void AddressLine::Parse(std::string_view line) {
    TidyAddressText(line, text_);
    words_.clear();
    readings_.clear();
    for (std::string_view rest = text_; !rest.empty();) {
        words_.push_back(rest.substr(0, rest.find(' ')));
        // The last word has no blank after it, so the step is held to what is left.
        rest.remove_prefix(std::min(words_.back().size() + 1, rest.size()));
    }
    number_ = TakeHouseNumber(text_, EngineRule).word;
    if (words_.empty() || (number_.empty() && ReadBox()))
        return;

    Words words = words_;
    std::string_view number = number_;
    if (!number.empty()) {
        words = words.subspan(1);
        // 12 1/2 ELM: the half belongs to the number.
        if (words.size() > 1 && words.front() == "1/2") {
            number = Joined(Words(words_).first(2));
            words = words.subspan(1);
        }
    }

    ReadStreet(number, {}, words);
    // 100 N PARK AVE first gives the streets N PARK AVE and N PARK, then PARK AVE and PARK with N
    // as direction.
    if (const AddressSplit direction = TakeDirection(Joined(words), EngineRule);
        !direction.word.empty())
        ReadStreet(number, direction.word, words.subspan(1));
}

// "PO BOX 12" and "RR 2 BOX 14", in their usual spellings.
bool AddressLine::ReadBox() {
    if (words_.size() < 2)
        return false;
    // The last word is the box number; what stands before it decides the kind of box.
    const Words lead = Words(words_).first(words_.size() - 1);
    std::string_view street;

    if (IsOneOf(Joined(lead), {BoxStreet, "P O BOX", "POB", "BOX", "POST OFFICE BOX"})) {
        street = BoxStreet;
    } else if (lead.size() >= 3 && lead.back() == "BOX") {
        const std::string_view kind = Joined(lead.first(lead.size() - 2));
        const bool rural = IsOneOf(kind, {"RR", "R R", "RFD", "RT", "RTE", "ROUTE", "RURAL ROUTE"});
        if (!rural && !IsOneOf(kind, {"HC", "HCR", "HIGHWAY CONTRACT"}))
            return false;
        // The respelled name is not in the line's text, so routeName_ owns it: ROUTE 2 BOX 14
        // gives the street RR 2 and the number 14.
        street = routeName_ = Concat(rural ? "RR " : "HC ", lead[lead.size() - 2]);
    } else {
        return false;
    }

    AddressReading& reading = readings_.emplace_back();
    reading.number = words_.back();
    reading.street = street;
    return true;
}

void AddressLine::ReadStreet(std::string_view number, std::string_view preDirection, Words words) {
    // The order matters, because the matcher stops at the first reading that finds a range.
    for (std::size_t length = words.size(); length > 0; --length) {
        AddressReading reading;
        reading.number = number;
        reading.preDirection = preDirection;
        reading.street = Joined(words.first(length));
        if (ReadTail(words.subspan(length), reading))
            readings_.push_back(reading);
    }
}

bool AddressLine::IsPostOfficeBox() const {
    return !readings_.empty() && readings_.front().street == BoxStreet;
}

bool AddressLine::IsDual() const {
    // The shortest such line, 12 ELM PO BOX 5, has five words.
    return words_.size() > 4 && !number_.empty() &&
           (Contains(text_, " PO BOX ") || Contains(text_, " P O BOX "));
}

}  // namespace lettrova
