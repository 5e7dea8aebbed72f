/*
 * Opens and closes the session with the resident ZIP+4 engine, and works out which field of a
 * layout plays which part of an address. OpenZipSession resets the counters, reads the options,
 * finds the engine and fills ZipSession, which the coding and look-up code then reads. It has to
 * run again for another layout, because the roles belong to the one it was given.
 */
#include "zipclient/zip_session.h"

#include "console/text.h"
#include "datastore/list_layout.h"
#include "dialogue/message.h"
#include "platform/program.h"
#include "resident/zip4_engine.h"
#include "texts/zipclient.h"
#include "zipclient/coding_options.h"

namespace lettrova {

namespace {

// The coding program works inside the session that the engine keeps for it.
bool BracketsItsSessions() {
    return !Contains(ProgramPath(), "KAV");
}

}  // namespace

AddressRoles MapAddressRoles(const Screen& layout) {
    const auto first = [&layout](FieldType type) -> AddressRoles::Role {
        const std::optional<FieldNumber> number = layout.FindField(type);
        return number ? AddressRoles::Role(layout.GetField(*number)) : std::nullopt;
    };
    // When a layout has both kinds of ZIP field, the ZIP+4 field takes the role, since it has room
    // for the add-on.
    const AddressRoles::Role zipPlus4 = first(FieldType::ZipPlus4);
    return {.additionalLine = first(FieldType::AdditionalAddress),
            .deliveryAddress = first(FieldType::DeliveryAddress),
            .alternateLine = first(FieldType::AlternateAddress),
            .suite = first(FieldType::Suite),
            .city = first(FieldType::City),
            .state = first(FieldType::State),
            .urbanization = first(FieldType::Urbanization),
            .zip = zipPlus4 ? zipPlus4 : first(FieldType::Zip),
            .carrierRoute = first(FieldType::CarrierRoute),
            .deliveryPoint = first(FieldType::DeliveryPoint),
            .checkDigit = first(FieldType::BarcodeChecksum),
            .county = first(FieldType::CountyCode),
            .district = first(FieldType::CongressionalDistrict),
            .returnCode = first(FieldType::ReturnCode),
            .footnotes = first(FieldType::Footnote),
            .recordType = first(FieldType::AddressRecordType)};
}

// Only looks for the engine and notes whether it is there; no session is opened by it.
bool FindZipEngine() {
    ZipEnginePresent = ZipEngine::Find() != nullptr;
    return ZipEnginePresent;
}

void OpenZipSession(Screen& layout) {
    CodingCounters = {};
    ReadCodingOptions();
    LocateSpecialFields(layout);
    // Emptied before the early return below, so that without an engine no roles of an earlier
    // layout remain.
    ZipSession.roles = {};

    ZipSession.engine = ZipEngine::Find();
    ZipEnginePresent = ZipSession.engine != nullptr;
    if (!ZipEnginePresent)
        return;
    if (BracketsItsSessions())
        ZipSession.engine->OpenSession();

    const AddressRoles& roles = ZipSession.roles = MapAddressRoles(layout);
    // The write-back uses these three fields without testing for them. The other roles may be
    // absent: RoleText then gives an empty text and StoreRoleText does nothing.
    ZipSession.missingAddressFields = !roles.deliveryAddress || !roles.city || !roles.zip;
}

void CloseZipSession() {
    if (ZipSession.engine != nullptr && BracketsItsSessions())
        ZipSession.engine->CloseSession();
    // With the pointer cleared, ZipEngineReady answers false and a second close does nothing.
    ZipSession.engine = nullptr;
}

bool ZipEngineReady() {
    // Without an engine the answer is a silent false; a fault in the range file is shown to the
    // operator at each call.
    if (ZipSession.engine == nullptr)
        return false;
    const std::optional<RangeFault>& fault = ZipSession.engine->Fault();
    if (fault)
        ShowMessage(Message::RangeFileFaulty, Concat("Line ", fault->line, ": ", fault->reason));
    return !fault;
}

std::string GetZipDatabaseDate() {
    if (ZipSession.engine == nullptr)
        return {};
    const TextArea<6> date = ZipSession.engine->DatabaseDate();
    const auto part = [&date](int position) { return SliceText(date.Whole(), position, 2); };
    // The engine's six characters are put in another order: "aabbcc" becomes "bb/cc/aa".
    return Concat(part(3), '/', part(5), '/', part(1));
}

}  // namespace lettrova
