/*
 * Answers address coding, nine-digit lookups, ZIP searches and range scans from one database,
 * which Data() loads when a session first needs it. LookUpZipPlus4, and CodeAddress when its
 * result is not a coded one, leave the ranges they found in candidates_, and NextCandidates copies
 * these out a page at a time. Those pointers lead into the loaded table, so CloseSession drops
 * both together. A scan keeps its place in the caller's record instead, as a position in the
 * table.
 */
#include "resident/zip4_engine.h"

#include <algorithm>
#include <limits>

#include "console/dates.h"
#include "console/text.h"
#include "platform/home.h"

namespace lettrova {

namespace {

constexpr std::string_view RangeFile = "zip4.tsv";

// An empty number stays blank, which keeps it apart from zero; 12 in a ten-character area becomes
// 0000000012.
template <std::size_t N>
void SetNumber(TextArea<N>& area, std::string_view number) {
    area.Set(number.empty() ? std::string() : PadLeft(number, N, '0'));
}

StreetRange AsCandidate(const Range& range) {
    StreetRange candidate;
    candidate.zip.Set(range.zip);
    candidate.key.Set(range.zip);
    candidate.type = range.type;
    candidate.route.Set(range.route);
    candidate.preDirection.Set(range.preDirection);
    // Clients build an address from direction, name and suffix alone, so a direction that follows
    // the suffix has to travel in the name.
    if (range.postDirection.empty()) {
        candidate.street.Set(range.street);
        candidate.suffix.Set(range.suffix);
    } else {
        // MAIN with suffix ST and direction NW goes out as the name MAIN ST NW. The suffix area is
        // left unset, or clients would add ST twice. What goes beyond 28 characters is cut off.
        candidate.street.Set(Concat(range.street, range.suffix.empty() ? "" : " ", range.suffix,
                                    ' ', range.postDirection));
    }
    candidate.parity.Set(range.parity);
    SetNumber(candidate.low, range.low);
    SetNumber(candidate.high, range.high);
    candidate.firm.Set(range.firm);
    candidate.unit.Set(range.designator);
    SetNumber(candidate.unitLow, range.unitLow);
    SetNumber(candidate.unitHigh, range.unitHigh);
    candidate.addOn.Set(range.addOn);
    candidate.district.Set(range.district);
    return candidate;
}

void PutPlace(const Range& range, ZipRequestBlock& block) {
    block.standardCity.Set(range.city);
    // A city of up to 13 characters, such as SAN FRANCISCO, is its own short name; for a longer
    // one the area is blanked, not filled with a cut name.
    block.shortCity.Set(range.city.size() <= sizeof block.shortCity ? range.city : "");
    block.standardState.Set(range.state);
    block.standardZip.Set(range.zip);
    block.addOn.Set(range.addOn);
    block.route.Set(range.route);
    block.county.Set(range.county);
}

void PutMatch(const AddressMatch& match, ZipRequestBlock& block) {
    const Range& range = *match.ranges.front();
    PutPlace(range, block);
    block.standardAddress.Set(match.address);
    block.deliveryPoint.Set(range.addOn.empty() ? "" : match.deliveryPoint);
    block.candidateCount = 1;
    // These settings land in the bytes of candidates[0], so filling a candidate page afterwards
    // would wipe them out. CodeAddress therefore does one or the other.
    block.RecordType() = range.type;
    block.UnitDesignator().Set(match.designator);
    block.District().Set(range.district);
    block.StandardUrbanization().Set(range.urbanization.empty() ? block.urbanization.Text()
                                                                : range.urbanization);
}

}  // namespace

ZipEngine* ZipEngine::Find() {
    static ZipEngine engine;
    return ResidentFileExists(RangeFile) ? &engine : nullptr;
}

void ZipEngine::OpenSession() {
    CloseSession();
}

void ZipEngine::CloseSession() {
    candidates_.clear();
    database_.reset();
}

ZipEngine::Database& ZipEngine::Data() {
    if (database_)
        return *database_;

    database_ = std::make_unique<Database>();
    ResidentFile file;
    const DosError error = ReadResidentFile(RangeFile, file);
    std::optional<RangeFault> fault = Failed(error)
                                          ? RangeFault{1, std::string(DescribeDosError(error))}
                                          : database_->table.Load(std::move(file.contents));
    // The whole Database is replaced, as the matcher is built on its table. The empty one is kept,
    // so a bad file is not read again until the session closes. The fault waits in a local
    // variable because the replacement would destroy it.
    if (fault)
        database_ = std::make_unique<Database>();
    database_->fault = std::move(fault);
    database_->date = file.modified;
    return *database_;
}

const std::optional<RangeFault>& ZipEngine::Fault() {
    return Data().fault;
}

void ZipEngine::CodeAddress(ZipRequestBlock& block) {
    if (block.stamp != ZipRequestBlock::Stamp)
        return;
    const AddressMatch& match =
        Data().matcher.Match({block.address.Text(), block.secondLine.Text(), block.city.Text(),
                              block.state.Text(), block.zip.Text()});
    block.returnCode = match.result;
    block.footnotes.Set(match.footnotes);
    if (IsCoded(match.result)) {
        PutMatch(match, block);
    } else {
        candidates_ = match.ranges;
        OfferCandidates(block);
    }
}

void ZipEngine::LookUpZipPlus4(ZipRequestBlock& block) {
    if (block.stamp != ZipRequestBlock::Stamp)
        return;
    // The whole area is 50 characters long, so both cuts stay inside it even when the input is
    // blank. 100011234 gives ZIP code 10001 and add-on 1234.
    const std::string_view digits = block.address.Whole();
    const std::string_view addOn = digits.substr(sizeof block.zip, sizeof block.addOn);

    candidates_.clear();
    if (const Zone* zone = Data().table.FindZone(digits.substr(0, sizeof block.zip))) {
        for (const Range& range : zone->ranges) {
            if (range.addOn == addOn)
                candidates_.push_back(&range);
        }
    }
    OfferCandidates(block);
    if (candidates_.empty()) {
        block.returnCode = ZipResult::AddressNotFound;
    } else {
        const Range& first = *candidates_.front();
        block.returnCode =
            candidates_.size() == 1 ? ZipResult::Unique : ZipResult::MultipleResponse;
        block.standardAddress.Set(StandardAddress(first, first.low));
        PutPlace(first, block);
    }
}

void ZipEngine::OfferCandidates(ZipRequestBlock& block) {
    constexpr std::size_t MostCandidates = std::numeric_limits<std::uint16_t>::max();
    // The block has 16 bits for the count: 70000 candidates are reported as 65535, where a plain
    // cast would give 4464.
    block.candidateCount = static_cast<std::uint16_t>(std::min(candidates_.size(), MostCandidates));
    nextCandidate_ = 0;
    if (!candidates_.empty())
        NextCandidates(block);
}

void ZipEngine::NextCandidates(ZipRequestBlock& block) {
    // With 23 candidates the calls give ten, ten, then three and seven empty records; further
    // calls give empty records only.
    for (StreetRange& candidate : block.candidates) {
        candidate = nextCandidate_ < candidates_.size()
                        ? AsCandidate(*candidates_[nextCandidate_++])
                        : StreetRange{};
    }
}

bool ZipEngine::FindZip(std::string_view zip, ZipRecord& record) {
    const Zone* zone = Data().table.FindZone(zip);
    if (zone == nullptr)
        return false;
    record.city.Set(zone->ranges.front().city);
    record.state.Set(zone->ranges.front().state);
    record.key.Set(zip);
    return true;
}

void ZipEngine::FirstStreetRange(const RangeKey& key, StreetRange& range) {
    const std::span<const Range> all = Data().table.Ranges();
    const Zone* zone = Data().table.FindZone(key.Text());
    // The zone's ranges must be a stretch of the table's own array, so that the distance between
    // the two starts is a position in it. An unknown ZIP code starts at the end, which yields an
    // empty record.
    DescribeRange(zone == nullptr ? all.size() : zone->ranges.data() - all.data(), range);
}

void ZipEngine::NextStreetRange(StreetRange& range) {
    DescribeRange(range.scanPosition + 1, range);
}

void ZipEngine::DescribeRange(std::size_t position, StreetRange& range) {
    const std::span<const Range> all = Data().table.Ranges();
    range = position < all.size() ? AsCandidate(all[position]) : StreetRange{};
    // Set last, because the assignment above replaces the whole record, its position included.
    range.scanPosition = static_cast<std::uint32_t>(position);
}

TextArea<6> ZipEngine::DatabaseDate() {
    const std::string date = FormatShortDate(Data().date);
    TextArea<6> digits;
    // The slices count from 1 and turn MM/DD/YY into YYMMDD.
    digits.Set(Concat(SliceText(date, 7, 2), SliceText(date, 1, 2), SliceText(date, 4, 2)));
    return digits;
}

}  // namespace lettrova
