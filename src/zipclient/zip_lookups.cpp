/*
 * Lets the operator take an address from a list of street ranges. The ranges come from the
 * engine's candidates or from a StreetScan through one ZIP code; both reach RangeWindow as a page
 * source, which it calls only when a page is needed that it does not hold yet. The chosen range
 * goes to StoreChoice, which makes an address of it, sends that to the engine and writes the
 * answer into the record. All three look-ups share LastZipRequest, and its block has to be filled
 * for the current record before StoreChoice runs.
 */
#include "zipclient/zip_lookups.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "console/key_reader.h"
#include "console/street_address.h"
#include "console/text.h"
#include "datastore/open_list.h"
#include "dialogue/help.h"
#include "dialogue/key_bar.h"
#include "dialogue/scrolling_list.h"
#include "dialogue/window.h"
#include "entry/field_editor.h"
#include "entry/form.h"
#include "resident/zip4_engine.h"
#include "texts/common.h"
#include "texts/zipclient.h"
#include "zipclient/candidates.h"
#include "zipclient/record_coder.h"

namespace lettrova {

namespace {

// Limits only the firm name that goes to the engine; the record's field is given the whole name.
constexpr int FirmNameSent = 25;
constexpr Point PlaceCaption{2, 2};
constexpr int PlaceCaptionWidth = 38;
constexpr Point ScanCaption{40, 2};
constexpr std::string_view HelpName = "ZIP+4 LOOK-UPS";

const AddressRoles& Roles = ZipSession.roles;

using Page = std::vector<StreetRange>;

// Gives the next page of ranges: an empty one when there are no more, nothing when the operator has
// given up.
using PageSource = std::function<std::optional<Page>()>;

// The window of the look-ups, with their key bar and help.
class RangeWindow {
public:
    // Returns the chosen range, or nothing after F10, when the source gives up, or when there is
    // no range at all. Pages once fetched are kept, so PgUp never asks the source again.
    std::optional<StreetRange> Pick(const PageSource& nextPage) {
        std::optional<Page> first = nextPage();
        if (!first || first->empty())
            return std::nullopt;
        pages_ = {*first};
        TurnTo(0);

        for (Key key = Key::None; key != Key::F10 && !givenUp_;) {
            Draw();
            switch (key = WaitForKey()) {
                case Key::Enter:
                case Key::F2: return pages_[page_][position_.Current()];
                case Key::F1: ShowHelp(); break;
                case Key::PgDn: TurnForward(nextPage); break;
                case Key::PgUp: page_ > 0 ? TurnTo(page_ - 1) : ErrorBeep(); break;
                default: position_.Move(key);
            }
        }
        return std::nullopt;
    }

private:
    // The page must exist and hold at least one range, since Enter takes the range under the bar
    // without a test. Pick and TurnForward see to that by never keeping an empty page.
    void TurnTo(std::size_t page) {
        page_ = page;
        position_ = ScrollingList(static_cast<int>(pages_[page].size()), CandidatesPerPage);
    }

    void TurnForward(const PageSource& nextPage) {
        if (page_ + 1 == pages_.size()) {
            std::optional<Page> page = nextPage();
            // No page at all means that the operator stopped the source, and ends the list as F10
            // does. An empty page means that there are no more ranges; it beeps and the current
            // page stays.
            givenUp_ = !page;
            if (givenUp_ || page->empty())
                return ErrorBeep();
            pages_.push_back(std::move(*page));
        }
        TurnTo(page_ + 1);
    }

    void Draw() const {
        DrawKeyBar(Menu::ZipCandidates);
        const Page& page = pages_[page_];
        for (int i = 0; i < CandidatesPerPage; ++i) {
            // Places beyond the end of a short page are drawn too, as empty ranges in the window's
            // colours, to wipe out what a fuller page left there.
            const bool filled = i < std::ssize(page);
            Attribute colours{Blue, i % 2 == 0 ? Cyan : LightGrey};
            if (i == position_.Current())
                colours = {White, Green};
            // Candidates start two rows apart: the first in row 2, the second in row 4.
            int row = 2 * (i + 1);
            for (const std::string& text : CandidateRows(filled ? page[i] : StreetRange{}))
                WriteVideoText(TextWindow.ToScreen({1, row++}),
                               filled ? colours : TextWindow.colours, text);
        }
    }

    ScopedValue<int> topic_{ExplicitHelpTopic, 0};
    ScopedWindow window_{WindowDefinition{.title = "ZIP+4 Street Ranges",
                                          .x1 = 2,
                                          .x2 = 79,
                                          .y1 = 2,
                                          .y2 = 23,
                                          .frame = {LightGrey, Blue},
                                          .text = {White, Blue},
                                          .name = HelpName}};
    std::vector<Page> pages_;
    std::size_t page_ = 0;
    ScrollingList position_{0, CandidatesPerPage};
    bool givenUp_ = false;
};

// The only number of a range, or else the operator's.
template <std::size_t N>
std::optional<std::string> TakeNumber(const TextArea<N>& low, const TextArea<N>& high,
                                      std::string_view prompt) {
    // Equal ends leave nothing to choose, so the operator is not asked. Otherwise the prompt is as
    // wide as the range's own field.
    if (low.Text() == high.Text())
        return PlainNumber(low.Text());
    return PromptText({.prompt = prompt, .width = N, .helpName = HelpName});
}

// The unit that an address line ends with, designator included.
std::string OwnUnit(std::string_view address) {
    AddressLine line;
    line.Parse(address);
    // The first reading that has a designator decides; with none the result is empty, and the
    // address is built without a unit.
    for (const AddressReading& reading : line.Readings()) {
        if (!reading.designator.empty())
            return Concat(reading.designator, ' ', reading.unit);
    }
    return {};
}

// The record's own numbers stay when its house lies in the range. A line without a house number
// lies in none; the range test looks for a digit again, in the number as far as a range holds it.
std::optional<std::string> AddressInRange(const StreetRange& range, std::string_view ownAddress) {
    const std::string ownNumber =
        SliceText(TakeHouseNumber(ownAddress, {}).word, 1, sizeof range.low);
    if (RangeHoldsHouseNumber(range, ownNumber))
        return BuildCandidateAddress(range, ownNumber, OwnUnit(ownAddress));

    // From here on the record's own number does not fit, and its unit is dropped with it: both
    // parts come from the range or from the operator.
    const std::optional<std::string> number =
        TakeNumber(range.low, range.high, "Enter Street Number");
    if (!number)
        return std::nullopt;
    // A range without a designator has no units to ask about.
    if (range.unit.Text().empty())
        return BuildCandidateAddress(range, *number, {});

    const std::optional<std::string> unit =
        TakeNumber(range.unitLow, range.unitHigh, "Enter Unit Number");
    if (!unit)
        return std::nullopt;
    // An empty answer leaves out the designator as well; "APT" and "4" give "APT 4".
    return BuildCandidateAddress(range, *number,
                                 unit->empty() ? "" : Concat(range.unit.Text(), ' ', *unit));
}

// Says what the range's firm name does to an additional line that already has text. A range
// without a firm leaves the line alone either way.
enum class FirmLine { FillWhenEmpty, Replace };

// Makes the chosen range the record's address, and codes it. False when the operator backs out.
bool StoreChoice(const StreetRange& range, std::string_view ownAddress, FirmLine firmLine) {
    // All questions are asked before the first change, so backing out here leaves record and
    // request as they were.
    const std::optional<std::string> address = AddressInRange(range, ownAddress);
    if (!address)
        return false;

    ZipRequest& request = LastZipRequest;
    const std::string_view firm = range.firm.Text();
    StoreRoleText(Roles.deliveryAddress, *address);
    if (!firm.empty() &&
        (firmLine == FirmLine::Replace || RoleText(Roles.additionalLine).empty())) {
        StoreRoleText(Roles.additionalLine, firm);
        // The line now holds the firm name and no longer the address. Without this change the
        // write-back would blank the name just stored.
        if (request.source == ZipRequest::Source::AdditionalLine)
            request.source = ZipRequest::Source::DeliveryAddress;
    }
    // Only address, second line and ZIP code are replaced; city, state and urbanization are still
    // those of the request that was built before.
    request.block.address.Set(*address, '\0');
    request.block.secondLine.Set(firm.substr(0, FirmNameSent), '\0');
    request.block.zip = range.zip;
    ZipSession.engine->CodeAddress(request.block);
    // The range's ZIP code belongs to its street, even with a number that it does not hold.
    if (!RoleText(Roles.zip).starts_with(range.zip.Text()))
        StoreRoleText(Roles.zip, range.zip.Text());
    WriteBackZipResult(request);
    // True means that a choice was stored, not that the engine could code it.
    return true;
}

// For an address that comes from a look-up. No line of the record has served as the address, so the
// write-back must not blank one.
void BuildLookupRequest() {
    BuildZipRequest(LastZipRequest);
    // PickCandidateAndStore passes this text on as the record's own address. Left in place, its
    // house number and unit could end up in the address that was looked up.
    LastZipRequest.addressText.clear();
    LastZipRequest.source = ZipRequest::Source::DeliveryAddress;
}

// Offers the candidates of the engine's last answer. False when the operator backs out.
bool PickCandidateAndStore() {
    ZipRequestBlock& block = LastZipRequest.block;
    int taken = 0;
    const auto nextPage = [&]() -> std::optional<Page> {
        // The first page is already in the block with the answer, so the engine is asked for more
        // only from the second page on.
        if (taken > 0)
            ZipSession.engine->NextCandidates(block);
        // With 12 candidates, and if a page held 5, the pages would have 5, 5 and 2 ranges. The
        // next call gives an empty page, which tells the window that there are no more.
        const int count = std::min(block.candidateCount - taken, CandidatesPerPage);
        taken += count;
        return Page(block.candidates.begin(), block.candidates.begin() + count);
    };

    RangeWindow window;
    const std::optional<StreetRange> range = window.Pick(nextPage);
    return range &&
           StoreChoice(*range, std::string(LastZipRequest.addressText), FirmLine::FillWhenEmpty);
}

// Reads the ranges of one ZIP code, a page of those that suit the record at a time.
class StreetScan {
public:
    // Reads one range ahead: next_ is always the range not yet tested, so each page goes on where
    // the one before stopped. The filter is set up from the record's lines as they are when the
    // scan begins.
    explicit StreetScan(const ZipRecord& place)
        : key_(place.key),
          filter_(RoleText(Roles.deliveryAddress), RoleText(Roles.additionalLine)) {
        ZipSession.engine->FirstStreetRange(key_, next_);
    }

    std::optional<Page> NextPage() {
        DrawKeyBar(Menu::Scan);
        Page page;
        // Stops at a full page, at the end of the ZIP code, or on a key. F10 drops the page and
        // gives up the whole scan; F5 shows what has been found so far, and is ignored while that
        // is nothing. An empty page therefore comes only at the end.
        while (!AtEnd() && page.size() < CandidatesPerPage) {
            WriteVideoText(ScanCaption, {White, Blue},
                           PadRight(Concat("Scanning: ", next_.street.Text()), CaptionWidth));
            if (filter_.RangeMatchesRecord(next_))
                page.push_back(next_);
            // Moves on before the key is polled, so that a page cut short by F5 does not offer its
            // last range again.
            ZipSession.engine->NextStreetRange(next_);

            const Key key = PollKey();
            if (key == Key::F10)
                return std::nullopt;
            if (key == Key::F5 && !page.empty())
                break;
        }
        if (AtEnd()) {
            ErrorBeep();
            WriteVideoText(ScanCaption, {Black, Brown}, CentreText("End Of Scan", CaptionWidth));
        }
        return page;
    }

private:
    static constexpr int CaptionWidth = 39;

    // The scan is over once the engine delivers a range with another key than that of the chosen
    // place.
    bool AtEnd() const { return next_.key.Text() != key_.Text(); }

    RangeKey key_;
    RangeFilter filter_;
    StreetRange next_;
};

std::optional<std::string> ZipToScan() {
    // From "12345-6789" the first five characters are taken and no question is asked. A shorter or
    // blank ZIP code leads to the prompt, which returns until five digits are given or the
    // operator cancels.
    std::optional<std::string> zip = SliceText(RoleText(Roles.zip), 1, ZipWidth);
    while (zip && Length(*zip) != ZipWidth) {
        zip = PromptText({.prompt = "Enter 5 Digit ZIP Code (F10 to Cancel): ",
                          .width = ZipWidth,
                          .fieldClass = FieldClass::Digits,
                          .helpName = HelpName});
    }
    return zip;
}

void RunLookupKey(Key key) {
    if (key == Key::CtrlF2) {
        CodeAndPickCandidate();
    } else if (key == Key::CtrlF4) {
        ScanStreetsForZip();
    } else if (const std::optional<std::string> digits =
                   PromptText({.prompt = "Enter ZIP+4",
                               .width = ZipPlus4Width,
                               .fieldClass = FieldClass::Digits,
                               .helpName = HelpName})) {
        LookupZipPlus4(*digits);
    }
}

}  // namespace

void CodeAndPickCandidate() {
    // Coding writes into the record even when the answer is ambiguous: it may clear the old
    // add-on, for instance. The copy lets the operator back out to the record as it was before the
    // key.
    const Record before = RecordBuffer;
    if (CodeCurrentRecord() != ZipResult::MultipleResponse)
        return;
    // A try at the alternate line may have replaced the candidates of the record's own address.
    AskAboutAddress(LastZipRequest);
    if (!PickCandidateAndStore())
        RecordBuffer = before;
}

void LookupZipPlus4(std::string_view digits) {
    if (!CanCodeRecords())
        return;
    // The digits travel in the address field of the block. The record itself is not touched before
    // StoreChoice, so this look-up needs no copy to go back to.
    ZipRequestBlock& block = LastZipRequest.block;
    BuildLookupRequest();
    block.address.Set(digits.substr(0, ZipPlus4Width), '\0');
    ZipSession.engine->LookUpZipPlus4(block);
    // A single answer is offered in the list as well, so that the operator confirms it and gives a
    // house number if the range needs one.
    if (IsCoded(block.returnCode) || block.returnCode == ZipResult::MultipleResponse)
        PickCandidateAndStore();
    else
        ErrorBeep();
}

void ScanStreetsForZip() {
    if (!CanCodeRecords())
        return;
    const std::optional<std::string> zip = ZipToScan();
    ZipRecord place;
    // A cancelled prompt and a ZIP code that the engine does not find both end here, before a
    // window is opened.
    if (!zip || !ZipSession.engine->FindZip(*zip, place))
        return;

    RangeWindow window;
    WriteVideoText(PlaceCaption, {White, Blue},
                   PadRight(Concat(place.city.Text(), ' ', place.state.Text()), PlaceCaptionWidth));
    StreetScan scan(place);
    if (const std::optional<StreetRange> range = window.Pick([&scan] { return scan.NextPage(); })) {
        BuildLookupRequest();
        // The empty own address makes the numbers come from the range or the operator. The firm
        // name replaces the additional line, since the place was chosen anew.
        StoreChoice(*range, {}, FirmLine::Replace);
    }
}

// The editor reaches the look-ups only through these two hooks, so this has to run before their
// keys can work.
void InstallZipLookupKeys() {
    EditorHooks.zipEnginePresent = FindZipEngine;
    EditorHooks.zipLookup = RunLookupKey;
}

}  // namespace lettrova
