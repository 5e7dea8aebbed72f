/*
 * Looks up a parsed address in the range table and reduces the ranges found to an answer with
 * footnotes. Match parses the query, Search collects candidate ranges, and ChooseRange narrows
 * them; when nothing is found, AnswerNotFound settles the result instead. For a coded result,
 * Describe then builds the address and delivery point from the first range left. The steps share
 * match_ and reading_, so their order matters: the reading that found the street is the one used
 * for scoring and for the description.
 */
#include "resident/address_matcher.h"

#include <algorithm>
#include <tuple>

#include "console/text.h"
#include "resident/postal_words.h"

namespace lettrova {

namespace {

// A client passes on no more of a firm's name than this.
constexpr std::size_t FirmNameCompared = 25;

// One letter wrong, missing or added, or two swapped. Short names and numbers must be exact.
bool IsCloseSpelling(std::string_view a, std::string_view b) {
    // With the shorter name in a, a missing and an added letter become one case, and the size
    // difference below cannot wrap.
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() < 5 || b.size() - a.size() > 1 || std::ranges::any_of(b, IsDigit))
        return false;
    // Once the common start is cut off, the slip must be at the front: MAPLE and MALE leave PLE
    // and LE, and dropping the P makes them equal.
    const auto same = static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
    a.remove_prefix(same);
    b.remove_prefix(same);
    if (a.size() < b.size())
        return a == b.substr(1);
    const bool swapped = a.size() >= 2 && a[0] == b[1] && a[1] == b[0];
    // Equal names leave nothing and are not close. The test for empty also has to come before
    // substr(1), which throws on an empty view. MAPEL and MAPLE leave EL and LE, which count as
    // swapped.
    return !a.empty() && (swapped ? a.substr(2) == b.substr(2) : a.substr(1) == b.substr(1));
}

// Nothing when the line and the range agree, little for a word left out, much for a wrong one.
int ComponentCost(const AddressReading& reading, const Range& range) {
    const auto cost = [](std::string_view given, std::string_view real) {
        if (given == real)
            return 0;
        // Three words left out cost 3, still less than the 4 of one wrong word. A word that the
        // range does not have counts as wrong too.
        return given.empty() ? 1 : 4;
    };
    return cost(reading.preDirection, range.preDirection) + cost(reading.suffix, range.suffix) +
           cost(reading.postDirection, range.postDirection);
}

// The ZIP code is part of the comparison, so streets of the same name in two zones stay different.
bool IsSameStreet(const Range& a, const Range& b) {
    return std::tie(a.zip, a.preDirection, a.street, a.suffix, a.postDirection) ==
           std::tie(b.zip, b.preDirection, b.street, b.suffix, b.postDirection);
}

// Keeps the ranges that pass a test, unless that would leave none.
template <typename Test>
bool Narrow(std::vector<const Range*>& ranges, Test test) {
    // False leaves the ranges untouched, so a caller can go on to a coarser test with the same
    // candidates.
    if (std::ranges::none_of(ranges, test))
        return false;
    std::erase_if(ranges, [&test](const Range* range) { return !test(range); });
    return true;
}

std::string LastTwoDigits(std::string_view number) {
    // The fraction after a blank is ignored: 12 1/2 gives 12, 1204 gives 04 and 7 gives 07.
    const auto value = static_cast<int>(DigitsValue(number.substr(0, number.find(' '))) % 100);
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// The range that takes every address of a zone without streets: one organisation, or a small town.
const Range* CatchAllRange(const Zone& zone) {
    if (zone.ranges.front().type == RangeType::UniqueZip)
        return &zone.ranges.front();
    const Street* general = zone.FindStreet("GENERAL DELIVERY");
    const std::size_t boxes = zone.FindStreet("PO BOX") == nullptr ? 0 : 1;
    // General delivery must be the only street, apart from PO BOX when the zone has it.
    return general != nullptr && zone.streets.size() == 1 + boxes ? general->ranges.data()
                                                                  : nullptr;
}

}  // namespace

std::string StandardAddress(const Range& range, std::string_view number,
                            std::string_view designator, std::string_view unit) {
    std::string line;
    line.reserve(sizeof ZipRequestBlock::standardAddress);
    // An empty word adds neither text nor blank, so parts that are missing leave no gaps.
    const auto add = [&line](std::initializer_list<std::string_view> words) {
        for (std::string_view word : words)
            line.append(line.empty() || word.empty() ? "" : " ").append(word);
    };
    if (range.type == RangeType::PostOfficeBox)
        add({range.street, number});
    else if (range.type == RangeType::Route)
        add({range.street, "BOX", number});
    else
        add({number, range.preDirection, range.street, range.suffix, range.postDirection});
    add({designator, unit});
    return line;
}

const AddressMatch& AddressMatcher::Match(const AddressQuery& query) {
    // The ranges, footnotes and city zones must be emptied here, as later steps add to them or
    // read them even when no search has filled them.
    match_.ranges.clear();
    match_.footnotes.clear();
    cityZones_.clear();
    line_.Parse(query.address);
    secondLine_.Parse(query.secondLine);
    TidyAddressText(query.city, city_);
    TidyAddressText(query.state, state_);

    const Zone* zone = table_.FindZone(query.zip);
    if (line_.IsDual())
        match_.result = ZipResult::InvalidDualAddress;
    else if (Search(zone))
        ChooseRange();
    else
        AnswerNotFound(zone);

    // Describe needs a first range, and the zone looked up for that range exists because the table
    // makes one for every ZIP code it holds.
    if (IsCoded(match_.result)) {
        Describe(query.zip);
        if (CompareTextNoCase(match_.address, WithoutOuterBlanks(query.address)) != 0)
            match_.Note(Footnote::Standardized);
        // The zone is that of the matched range, which may differ from the zone of the query when
        // the city search found it.
        NoteSecondAddress(*table_.FindZone(match_.ranges.front()->zip));
    }
    std::ranges::sort(match_.footnotes);
    return match_;
}

bool AddressMatcher::Search(const Zone* zone) {
    // A span of no zones stands for an unknown ZIP code, so the searches need no null test.
    const Zones given(&zone, zone == nullptr ? 0 : 1);
    if (FindStreet(given, Spelling::Exact))
        return true;
    // This is kept in a member because AnswerNotFound also uses it to tell an unknown place from
    // an unknown address.
    cityZones_ = table_.FindCity(city_, state_);
    if (FindStreet(cityZones_, Spelling::Exact))
        return true;
    if (!FindStreet(given, Spelling::Close) && !FindStreet(cityZones_, Spelling::Close))
        return false;
    match_.Note(Footnote::SpellingCorrected);
    return true;
}

// Collects the ranges that hold the number, for the first reading that has any.
bool AddressMatcher::FindStreet(Zones zones, Spelling spelling) {
    const auto collect = [this](const Street& street) {
        for (const Range& range : street.ranges) {
            if (range.HoldsNumber(reading_.number))
                match_.ranges.push_back(&range);
        }
    };
    const auto collectClose = [&](const Zone& zone) {
        // A name that is a street of the zone is not misspelled; its number is wrong.
        if (zone.FindStreet(reading_.street) != nullptr)
            return;
        const auto initial = [](const Street& street) { return street.name.substr(0, 1); };
        // The streets are sorted by name, so those with the same first letter lie together. A slip
        // in the first letter itself is not looked for.
        for (const Street& street :
             std::ranges::equal_range(zone.streets, reading_.street.substr(0, 1), {}, initial)) {
            if (IsCloseSpelling(street.name, reading_.street))
                collect(street);
        }
    };

    for (const AddressReading& reading : line_.Readings()) {
        // It must be set before collecting, since the number tested against the ranges is read
        // from it.
        reading_ = reading;
        for (const Zone* zone : zones) {
            if (spelling == Spelling::Close)
                collectClose(*zone);
            else if (const Street* street = zone->FindStreet(reading.street))
                collect(*street);
        }
        // All zones are tried before this test, so a street found in two of them leaves both as
        // candidates.
        if (!match_.ranges.empty())
            return true;
    }
    return false;
}

// Needs at least one range. Equal costs all stay: for MAIN without a suffix, MAIN ST and MAIN AVE
// both cost 1, and ChooseRange then finds no single street.
void AddressMatcher::KeepBestComponents() {
    const auto cost = [this](const Range* range) { return ComponentCost(reading_, *range); };
    const int best = cost(std::ranges::min(match_.ranges, {}, cost));
    Narrow(match_.ranges, [&](const Range* range) { return cost(range) == best; });
    if (best > 0)
        match_.Note(Footnote::ComponentChanged);
}

// From the finest to the coarsest: the firm, the unit, the building, the side of the street.
void AddressMatcher::ChooseRange() {
    KeepBestComponents();
    std::vector<const Range*>& ranges = match_.ranges;
    const auto isFirm = [this](const Range* range) {
        // Both names are cut to the same length, so a firm cut short in the second line still
        // matches its full name.
        return !range->firm.empty() && range->firm.substr(0, FirmNameCompared) ==
                                           secondLine_.Text().substr(0, FirmNameCompared);
    };
    const auto isUnit = [this](const Range* range) {
        return range->firm.empty() && range->HoldsUnit(reading_.unit);
    };
    const auto isOpen = [](const Range* range) {
        return range->firm.empty() && range->unitLow.empty();
    };
    const auto isHighrise = [](const Range* range) { return range->type == RangeType::Highrise; };
    // Compares with the first candidate, so it is not for Narrow, which moves the ranges about
    // while it erases.
    const auto isFirstStreet = [&](const Range* range) { return IsSameStreet(*range, *ranges[0]); };

    match_.result = ZipResult::Unique;
    bool decided = std::ranges::all_of(ranges, isFirstStreet);
    // Narrow does its work inside this condition: units are tried only when no firm matched, and
    // the block runs only when neither did.
    if (decided && !Narrow(ranges, isFirm) && !Narrow(ranges, isUnit)) {
        // This has to be asked before the open ranges are picked, because that drops the ranges
        // with units that may be the only sign of a high-rise.
        if (std::ranges::any_of(ranges, isHighrise)) {
            match_.result = ZipResult::Default;
            match_.Note(reading_.unit.empty() ? Footnote::MissingUnit : Footnote::IncorrectUnit);
        }
        decided = Narrow(ranges, isOpen);
        // The building's own range is preferred to that of the side of the street; without one,
        // the open ranges stay as they are.
        if (decided)
            Narrow(ranges, isHighrise);
    }
    if (!decided || ranges.size() > 1) {
        match_.result = ZipResult::MultipleResponse;
        // Replaces the earlier footnotes, as a correction noted on the way means nothing without
        // one chosen range.
        match_.footnotes = {static_cast<char>(Footnote::InsufficientData)};
    }
}

void AddressMatcher::AnswerNotFound(const Zone* zone) {
    // The search leaves the last reading it tried here. Emptied, it makes Describe fall back on
    // the whole line and on 99.
    reading_ = {};
    if (zone == nullptr && cityZones_.empty()) {
        if (!state_.empty() && !IsStateCode(state_) && !table_.HasState(state_))
            match_.result = ZipResult::InvalidState;
        else if (!city_.empty() && table_.HasState(state_))
            match_.result = ZipResult::InvalidCity;
        else
            match_.result = ZipResult::InvalidCityStateZip;
        match_.Note(Footnote::InvalidPlace);
    } else if (line_.Text().empty()) {
        match_.result = ZipResult::PlaceOnly;
    } else if (const Range* range = zone == nullptr ? nullptr : CatchAllRange(*zone)) {
        match_.result = ZipResult::Default;
        match_.ranges = {range};
        if (range->type == RangeType::GeneralDelivery)
            match_.Note(Footnote::SmallTownDefault);
    } else {
        match_.result = ZipResult::AddressNotFound;
        if (line_.Readings().empty() || line_.Readings().front().number.empty())
            match_.Note(Footnote::InsufficientData);
    }
}

void AddressMatcher::Describe(std::string_view zip) {
    const Range& range = *match_.ranges.front();
    const bool unitMatched = range.HoldsUnit(reading_.unit);

    // A unit that the ranges do not know still belongs to the address.
    match_.designator = reading_.designator;
    // The range's designator wins when its units hold this one or the line named none. If the
    // range has STE 1 to 3, APT 4 stays APT 4, while a bare 4 becomes STE 4.
    if (!reading_.unit.empty() && !range.designator.empty() &&
        (unitMatched || reading_.designator.empty()))
        match_.designator = range.designator;
    else if (!reading_.unit.empty() && reading_.designator.empty())
        match_.designator = "#";

    // So does a line that a zone without streets has nothing to put in place of.
    match_.address = reading_.street.empty() ? line_.Text()
                                             : StandardAddress(range, reading_.number,
                                                               match_.designator, reading_.unit);

    if (match_.result == ZipResult::Default || reading_.number.empty())
        match_.deliveryPoint = "99";
    else
        match_.deliveryPoint = LastTwoDigits(unitMatched ? reading_.unit : reading_.number);

    if (range.zip != zip)
        match_.Note(Footnote::ZipCorrected);
    // A city or state left empty in the query differs as well, and gets the same footnote.
    if (range.city != city_ || range.state != state_)
        match_.Note(Footnote::CityStateCorrected);
    if (range.addOn.empty())
        match_.Note(Footnote::NonDeliverable);
}

// The delivery line always wins over an address in the second line; the footnote says which it was.
void AddressMatcher::NoteSecondAddress(const Zone& zone) {
    const bool isAddress =
        secondLine_.IsPostOfficeBox() ||
        std::ranges::any_of(secondLine_.Readings(), [&zone](const AddressReading& reading) {
            // A number alone is not enough: the street must exist in the matched zone, or the
            // second line is taken for other text.
            return !reading.number.empty() && zone.FindStreet(reading.street) != nullptr;
        });
    if (isAddress)
        match_.Note(line_.IsPostOfficeBox() ? Footnote::DualUsedBox : Footnote::DualUsedStreet);
}

}  // namespace lettrova
