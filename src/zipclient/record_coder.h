// ZIP+4 coding of the record in RecordBuffer.
#pragma once

#include <string>
#include <string_view>

#include "zipclient/zip_session.h"

namespace lettrova {

// Asks the engine, repairs the address and asks again if need be, and writes the answer into the
// record's fields; the caller saves the record. NotTried when there is no session or the layout
// cannot be coded, and then nothing has changed.
ZipResult CodeCurrentRecord();

// One question to the engine, and what the write-back has to know about how it was put.
struct ZipRequest {
    enum class Source { DeliveryAddress, AlternateLine, AdditionalLine };

    ZipRequestBlock block;
    std::string addressText;
    std::string oldSuite;
    Source source = Source::DeliveryAddress;
};

// The request that CodeCurrentRecord made last, with its answer.
inline ZipRequest LastZipRequest;

// A session is open on a layout that can be coded; otherwise the operator has been told.
bool CanCodeRecords();

void BuildZipRequest(ZipRequest& request);

// Builds the request and sends it, a second time if the address had to be repaired.
void AskAboutAddress(ZipRequest& request);

// Applies the coding options and adds to the counters.
void WriteBackZipResult(ZipRequest& request);

// A role's text in RecordBuffer without trailing blanks; empty when the layout lacks the role.
std::string_view RoleText(const AddressRoles::Role& role);

// Fills the role's field, if the layout has one, with a text and blanks.
void StoreRoleText(const AddressRoles::Role& role, std::string_view text);

}  // namespace lettrova
