/*
 * Compares the city and state of a record with the place that a resident directory gives for its
 * ZIP code, and asks about empty index keys. CheckCityState and FillCityState build a short-lived
 * PlaceCheck for a ZIP field; its Occasion decides whether a difference is corrected silently,
 * asked about, or asked about after the record has been shown. A save goes on to CheckKeyFields
 * once its ZIP fields pass. SendCityFieldWidth adjusts the same directory to the layout in use.
 */
#include "entry/entry_checks.h"

#include "console/key_reader.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/video.h"
#include "console/zip_codes.h"
#include "datastore/field_values.h"
#include "datastore/list_layout.h"
#include "dialogue/choice.h"
#include "dialogue/help.h"
#include "dialogue/message.h"
#include "dialogue/progress.h"
#include "entry/field_editor.h"
#include "entry/record_screen.h"
#include "resident/zip_directory.h"
#include "texts/common.h"

namespace lettrova {

namespace {

ZipDirectory ResidentDirectory;

enum class Occasion { Typed, Saving, Scanning };

// One ZIP field with the two input fields before it.
class PlaceCheck {
public:
    // The fields are found by place, not by type: the input field before the ZIP is taken for the
    // state, the one before that for the city. The ZIP text is a copy, whereas both descriptors
    // are references into ListLayout.
    PlaceCheck(FieldNumber zipField, Occasion occasion)
        : occasion_(occasion),
          zip_(SliceText(GetRecordFieldText(ListLayout.GetField(zipField)), 1, ZipPlus4Width)),
          state_(ListLayout.GetField(Before(zipField))),
          city_(ListLayout.GetField(Before(Before(zipField)))) {}

    // False when the ZIP code is to be typed again.
    bool Passes() const {
        if (IsForeignZip(zip_) || IsZipEngineAvailable())
            return true;
        if (Length(zip_) != ZipWidth && Length(zip_) != ZipPlus4Width) {
            // An incomplete code such as "5432" passes at once while typing. Later it needs a Yes,
            // unless both the ZIP and the state are blank.
            const bool blank = zip_.empty() && GetRecordFieldText(state_).empty();
            return occasion_ == Occasion::Typed || blank || Ask(Message::ZipIncomplete, {});
        }
        if (state_.type != FieldType::State)
            return true;

        // The directory knows five-digit codes; the operator is shown the code as typed.
        const std::optional<ZipDirectory::Place> place =
            ResidentDirectory.Find(ParseNumber(SliceText(zip_, 1, ZipWidth)));
        // This is asked on every occasion, also right after typing; Yes lets the unknown code
        // stand.
        if (!place)
            return Ask(Message::ZipUnknown, zip_);
        if (occasion_ == Occasion::Typed) {
            UpdateCityState(*place);
            return true;
        }
        return (Holds(state_, place->state) && Holds(city_, place->city)) || Offer(*place);
    }

private:
    // The step may run round the ring of fields, so FieldRingWrapped is put back afterwards.
    // Skipped fields count, or a skipped state would shift the pairing.
    static FieldNumber Before(FieldNumber field) {
        const ScopedValue wrapped(FieldRingWrapped);
        return NextInputField(ListLayout, field, Direction::Backward, SkippedFields::Include);
    }

    // The field can hold the directory's name only as far as its width: with a width of 4, "SAN
    // DIEGO" is compared as "SAN".
    static bool Holds(const FieldDescriptor& field, std::string_view text) {
        return CompareTextNoCase(GetRecordFieldText(field),
                                 WithoutTrailingBlanks(text.substr(0, field.width))) == 0;
    }

    void ShowWhatIsAskedAbout() const {
        if (occasion_ == Occasion::Scanning)
            ShowRecord();
    }

    bool Ask(MessageId question, std::string_view parameter) const {
        ShowWhatIsAskedAbout();
        return AskYesNo(question, parameter);
    }

    void UpdateCityState(const ZipDirectory::Place& place) const {
        const std::string city = IsCapsLockOn() ? UpperCaseAscii(place.city) : place.city;
        PutRecordFieldText(city_, SliceText(city, 1, city_.width));
        PutRecordFieldText(state_, place.state);
        ShowRecord();
    }

    // The enumerators match the places of the items in the list, from 1. Left without a choice, a
    // save asks again, while a scan sets CancelRequested and passes the record unchanged; a batch
    // run asks once in either case.
    bool Offer(const ZipDirectory::Place& place) const {
        enum { Update = 1, Retype, SaveAsIs };
        constexpr int Width = 40;
        ShowWhatIsAskedAbout();
        ErrorBeep();

        int choice = NoChoice;
        do {
            const ScopedValue context(HelpContext, "CITY STATE CHK");
            choice = ChooseLetteredItem(
                SliceText(Concat("City For ", zip_, " is ", place.city, ' ', place.state), 1,
                          Width),
                {"Update Record With Correct City & State", "Re-enter The Correct Zip Code",
                 "Save The Record As Is"},
                Width);
            // A script that has no answer would be asked for ever.
        } while (choice == NoChoice && occasion_ != Occasion::Scanning && !BatchRunning);

        if (choice == Update)
            UpdateCityState(place);
        CancelRequested |= choice == NoChoice && occasion_ == Occasion::Scanning;
        return choice != Retype;
    }

    Occasion occasion_;
    std::string zip_;
    const FieldDescriptor& state_;
    const FieldDescriptor& city_;
};

}  // namespace

void SendCityFieldWidth(const Screen& layout) {
    const std::optional<FieldNumber> city = layout.FindField(FieldType::City);
    ResidentDirectory.SetCityWidth(city ? layout.GetField(*city).width : MaxTextLength);
}

std::optional<FieldNumber> CheckCityState(CityCheck check) {
    const bool scanning = check == CityCheck::Scanning;
    for (FieldNumber number = 1; number <= ListLayout.FieldCount(); ++number) {
        const FieldDescriptor& field = ListLayout.GetField(number);
        // A cancelled scan looks at no further ZIP field; a save does not heed CancelRequested.
        if (!field.IsInput() || !IsZipType(field.type) || (scanning && CancelRequested))
            continue;
        if (!PlaceCheck(number, scanning ? Occasion::Scanning : Occasion::Saving).Passes())
            return number;
    }
    return scanning ? std::nullopt : CheckKeyFields();
}

std::optional<FieldNumber> FillCityState(FieldNumber zipField) {
    return PlaceCheck(zipField, Occasion::Typed).Passes() ? std::nullopt : std::optional(zipField);
}

std::optional<FieldNumber> CheckKeyFields() {
    for (int slot = 1; slot <= ListIndexCount(); ++slot) {
        const FieldNumber number = ListIndexAt(slot).keys.parts.front().definition.field;
        const FieldDescriptor& field = ListLayout.GetField(number);
        // A generated field is filled only after the checks.
        if (!IsGeneratedField(field) && WithoutTrailingBlanks(StoredFieldText(field)).empty())
            return AskYesNo(Message::KeyFieldEmpty) ? std::nullopt : std::optional(number);
    }
    return std::nullopt;
}

}  // namespace lettrova
