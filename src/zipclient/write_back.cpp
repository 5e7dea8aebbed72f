/*
 * Writes the engine's answer from the request block into the fields of the record, as the coding
 * options allow. WriteBackZipResult builds a WriteBack for one request and runs it once: a coded
 * answer replaces address, city, ZIP code and the rest, while any other clears what an earlier
 * coding left. Return code, footnotes, check digit and record type come last, because the steps
 * before them may still change the code, add footnotes or set the type. The counters for
 * footnotes, record types and kept add-ons grow along the way.
 */
#include <algorithm>

#include "console/numbers.h"
#include "console/proper_case.h"
#include "console/text.h"
#include "datastore/open_list.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "zipclient/address_repair.h"
#include "zipclient/coding_options.h"
#include "zipclient/record_coder.h"

namespace lettrova {

namespace {

// The add-on that every address of a one-organisation ZIP code may use.
constexpr std::string_view UniqueZipAddOn = "0001";

// Serves one request. It holds references to the block, so a changed return code or record type
// reaches the caller, but it gathers the footnotes in a string of its own.
class WriteBack {
public:
    explicit WriteBack(ZipRequest& request) : request_(request), block_(request.block) {
        footnotes_ = block_.footnotes.Text();
        // With the padding gone, the letters that Note appends follow the engine's own directly.
        RemoveBlanks(footnotes_);
    }

    void Run() {
        if (IsCoded(block_.returnCode))
            StoreAnswer();
        else
            ClearOldAnswer();
        // Comes after the branch, so that IsCoded judges the code that the engine gave.
        if (block_.returnCode == ZipResult::PlaceOnly)
            block_.returnCode = ZipResult::ValidCityOrZip;
        StoreVerdict();
    }

private:
    void Note(Footnote footnote) { footnotes_ += static_cast<char>(footnote); }

    // A line of the address, in the case that the options ask for.
    void StoreLine(const AddressRoles::Role& role, std::string text) const {
        if (role && options_.mixedCase == 'Y')
            ProperCase(text);
        StoreRoleText(role, text);
    }

    Bytes ZipField() const { return RecordBuffer.Slice(roles_.zip->offset, roles_.zip->width); }
    bool ZipHasRoomForAddOn() const { return ZipField().size() >= ZipPlus4Width; }
    // Blanks all that follows the five digits, a hyphen included. Callers first make sure that the
    // field has room for an add-on.
    void ClearAddOn() const { std::ranges::fill(ZipField().subspan(ZipWidth), ' '); }

    void StoreAnswer() {
        // Only the address lines are held back after a small-town default, and only with smallTown
        // at 'Y'; city, state and ZIP code are still stored.
        const bool smallTown = Contains(footnotes_, static_cast<char>(Footnote::SmallTownDefault));
        const bool storeAddress =
            options_.standardAddress == 'Y' && !(smallTown && options_.smallTown == 'Y');
        // The order of these two is the order of their footnotes.
        if (storeAddress && !roles_.suite)
            StoreAddress();
        if (options_.standardCity == 'Y')
            StoreCity();
        if (storeAddress && roles_.suite)
            StoreAddress();

        StoreRoleText(roles_.state, block_.standardState.Text());
        StoreLine(roles_.urbanization, std::string(block_.StandardUrbanization().Text()));
        StoreZip();
        StoreRoute();
        StoreRoleText(roles_.deliveryPoint, block_.deliveryPoint.Text());
        StoreRoleText(roles_.county, block_.county.Text());
        StoreRoleText(roles_.district, block_.District().Text());
    }

    // Nothing of the old address is given up unless the new one fits.
    void StoreAddress() {
        std::string line(block_.standardAddress.Text());
        const std::string suite = TakeSuite(line);
        // The unit has already been cut off, so a layout with a suite field measures the street
        // part alone. The early return comes before the first store and leaves all the old lines
        // in place.
        if (const int width = roles_.deliveryAddress->width; Length(line) > width) {
            Abbreviate(line, width);
            if (Length(line) > width)
                return Note(Footnote::StreetTooLong);
            Note(Footnote::StreetAbbreviated);
        }
        StoreLine(roles_.deliveryAddress, std::move(line));
        StoreLine(roles_.suite, suite);

        const bool fromAdditional = request_.source == ZipRequest::Source::AdditionalLine;
        // A line that was used as the address now stands in the delivery address and would appear
        // twice if it stayed. Otherwise the line is stored over itself, which only serves to apply
        // the proper case.
        StoreLine(roles_.additionalLine,
                  std::string(fromAdditional ? "" : RoleText(roles_.additionalLine)));
        if (request_.source == ZipRequest::Source::AlternateLine)
            StoreRoleText(roles_.alternateLine, "");
    }

    // Cuts the unit off the line when the layout has a field for it.
    std::string TakeSuite(std::string& line) const {
        if (!roles_.suite)
            return {};
        const std::string upper = UpperCaseAscii(line);
        // Positions count from 1, and 0 means not found. In "12 MAIN ST APT 4" the designator
        // "APT" is found at 12: the suite becomes "APT 4", and the line is cut to 11 characters
        // and then trimmed to "12 MAIN ST".
        int start = FindTextBack(block_.UnitDesignator().Text(), upper);
        if (start == 0)
            start = FindTextBack(UpperCaseAscii(request_.oldSuite), upper);
        if (start == 0)
            return {};
        std::string suite = SliceText(line, start);
        line.resize(start - 1);
        TrimTrailingBlanks(line);
        return suite;
    }

    void StoreCity() {
        std::string city(block_.standardCity.Text());
        if (const int width = roles_.city->width; Length(city) > width) {
            // The engine's own short name is preferred to an abbreviation made here; the footnote
            // is the same for both.
            if (block_.shortCity.Text().empty())
                Abbreviate(city, width);
            else
                city = block_.shortCity.Text();
            Note(Footnote::CityAbbreviated);
        }
        StoreLine(roles_.city, std::move(city));
    }

    void StoreZip() {
        const Bytes field = ZipField();
        block_.standardZip.Whole().copy(field.data(), field.size());
        if (!ZipHasRoomForAddOn())
            return;

        const std::string_view addOn = block_.addOn.Whole();
        // An add-on that does not begin with a digit is no real one. The ZIP code stays, the
        // add-on places are blanked, and the verdict becomes NonDeliverable.
        if (!IsDigit(addOn.front())) {
            ClearAddOn();
            block_.returnCode = ZipResult::NonDeliverable;
            return;
        }
        // The organisation's own add-on says more than the general one.
        const Bytes place = field.last(AddOnWidth);
        if (addOn == UniqueZipAddOn)
            block_.RecordType() = RangeType::UniqueZip;
        // With the answer "0001", a field that already ends in "4321" keeps it, and one with
        // blanks there receives "0001". Any other add-on overwrites what is there.
        if (addOn != UniqueZipAddOn || !std::ranges::all_of(place, IsDigit))
            std::ranges::copy(addOn, place.begin());
        if (field.size() == HyphenatedZipWidth)
            field[ZipWidth] = '-';
    }

    void StoreRoute() const {
        std::string route(block_.route.Whole());
        // Replaces two characters by two, so the length stays: with the option off, "0012" becomes
        // "CR12", while "C012" is left alone.
        if (options_.routeNumbers != 'Y' && IsDigit(route.front()))
            route.replace(0, 2, "CR");
        StoreRoleText(roles_.carrierRoute, route);
    }

    void ClearOldAnswer() {
        for (const AddressRoles::Role* role :
             {&roles_.carrierRoute, &roles_.deliveryPoint, &roles_.county, &roles_.district})
            StoreRoleText(*role, "");

        // This place belongs to the add-on with or without a hyphen, so one test serves both forms
        // of the field.
        if (!ZipHasRoomForAddOn() || !IsDigit(ZipField()[ZipPlus4Width - 1]))
            return;
        if (options_.clearAddOn == 'Y')
            return ClearAddOn();
        Note(Footnote::OldAddOnKept);
        ++CodingCounters.keptAddOns;
    }

    void StoreVerdict() const {
        const ZipResult result = block_.returnCode;
        StoreRoleText(roles_.returnCode, ZeroFilled(static_cast<int>(result), 2));

        StoreRoleText(roles_.footnotes, footnotes_);
        for (char letter : footnotes_) {
            // The letter is the index, 'A' being slot 0 and 'C' slot 2, so other characters are
            // stored but must not be counted.
            if (IsUpper(letter))
                ++CodingCounters.footnotes[letter - 'A'];
        }

        // Computed from the fields as just stored, so ZIP code and delivery point have to be
        // written before. Without a coded answer the text has length 0 and the field is blanked.
        if (roles_.checkDigit) {
            const char digit =
                PostnetCheckDigit(RoleText(roles_.zip), RoleText(roles_.deliveryPoint));
            StoreRoleText(roles_.checkDigit, {&digit, IsCoded(result) ? 1U : 0U});
        }

        // One position serves as index into the letters and into the counters. An unknown letter,
        // or an answer that is no match, leaves the field blank and counts nothing.
        const std::size_t type = RangeTypeLetters.find(static_cast<char>(block_.RecordType()));
        const bool hasType = IsMatch(result) && type != std::string_view::npos;
        StoreRoleText(roles_.recordType, hasType ? RangeTypeLetters.substr(type, 1) : "");
        if (hasType)
            ++CodingCounters.recordTypes[type];
    }

    const AddressRoles& roles_ = ZipSession.roles;
    const CodingOptionSet& options_ = CodingOptions;
    const ZipRequest& request_;
    ZipRequestBlock& block_;
    std::string footnotes_;
};

}  // namespace

void WriteBackZipResult(ZipRequest& request) {
    // At the keyboard, addresses are written the way the operator is typing.
    if (Contains(ProgramPath(), "MAINT"))
        CodingOptions.mixedCase = IsCapsLockOn() ? 'N' : 'Y';
    WriteBack(request).Run();
}

}  // namespace lettrova
