/*
 * Turns the address fields of the record in RecordBuffer into one question to the ZIP+4 engine.
 * CodeCurrentRecord drives the rest: AskAboutAddress builds and sends the request,
 * TryAlternateLine puts a second question when the first finds no match, and WriteBackZipResult
 * stores the outcome. The request lives in LastZipRequest, so that the look-ups can go on from its
 * answer. CanCodeRecords has to come first, because the code below uses the delivery address field
 * without testing for it.
 */
#include "zipclient/record_coder.h"

#include <algorithm>

#include "console/text.h"
#include "console/video.h"
#include "datastore/field_values.h"
#include "fields/layout_fields.h"
#include "resident/zip4_engine.h"
#include "zipclient/address_repair.h"

namespace lettrova {

namespace {

constexpr std::size_t MaxAddressText = 64;

const AddressRoles& Roles = ZipSession.roles;

void ComposeAddressLine(ZipRequest& request) {
    std::string& line = request.addressText;
    line = RoleText(Roles.deliveryAddress);
    // The source is kept with the text because the write-back blanks an alternate or additional
    // line that has served as the address.
    request.source = ZipRequest::Source::DeliveryAddress;
    request.oldSuite = RoleText(Roles.suite);
    if (Roles.suite)
        line.append(" ").append(request.oldSuite);

    if (line.empty() && Roles.alternateLine) {
        line = RoleText(Roles.alternateLine);
        request.source = ZipRequest::Source::AlternateLine;
    }
    if (line.empty() && Roles.additionalLine) {
        line = RoleText(Roles.additionalLine);
        request.source = ZipRequest::Source::AdditionalLine;
    }
    line.resize(std::min(line.size(), MaxAddressText));
    TranslateRouteBox(line);
}

bool CanUseAlternateLine() {
    // Equal widths are required because SwapAlternateLine exchanges the two fields byte for byte.
    return Roles.alternateLine && Roles.alternateLine->width == Roles.deliveryAddress->width &&
           !RoleText(Roles.alternateLine).empty() && !RoleText(Roles.deliveryAddress).empty();
}

void SwapAlternateLine() {
    const auto bytes = [](const FieldDescriptor& field) {
        return RecordBuffer.Slice(field.offset, field.width);
    };
    std::ranges::swap_ranges(bytes(*Roles.alternateLine), bytes(*Roles.deliveryAddress));
}

// When the alternate line is the better address, the two lines stay exchanged.
void TryAlternateLine(ZipRequest& request) {
    // BuildZipRequest wipes the block, so the first return code has to be saved here. After a
    // failed try only that code and the record's lines are put back; the candidates in the block
    // are those of the second question.
    const ZipResult ownResult = request.block.returnCode;
    SwapAlternateLine();
    BuildZipRequest(request);
    ZipSession.engine->CodeAddress(request.block);
    if (!IsMatch(request.block.returnCode)) {
        SwapAlternateLine();
        request.block.returnCode = ownResult;
    }
}

}  // namespace

std::string_view RoleText(const AddressRoles::Role& role) {
    return role ? WithoutTrailingBlanks(StoredFieldText(*role)) : std::string_view();
}

void StoreRoleText(const AddressRoles::Role& role, std::string_view text) {
    if (role)
        StoreFieldBytes(*role, text, ' ', RecordBuffer);
}

bool CanCodeRecords() {
    if (ZipSession.missingAddressFields) {
        ErrorBeep();
        return false;
    }
    return ZipEngineReady();
}

void BuildZipRequest(ZipRequest& request) {
    ZipRequestBlock& block = request.block;
    std::ranges::fill(BytesOf(block), '\0');
    block.stamp = ZipRequestBlock::Stamp;
    // Set before the empty test, so that a record without an address ends as not found although
    // the engine is never asked.
    block.returnCode = ZipResult::AddressNotFound;
    ComposeAddressLine(request);
    if (request.addressText.empty())
        return;

    block.address.Set(request.addressText, '\0');
    if (request.source != ZipRequest::Source::AdditionalLine)
        block.secondLine.Set(RoleText(Roles.additionalLine), '\0');
    block.city.Set(RoleText(Roles.city));
    block.state.Set(RoleText(Roles.state));
    block.urbanization.Set(RoleText(Roles.urbanization));
    block.zip.Set(RoleText(Roles.zip));
}

void AskAboutAddress(ZipRequest& request) {
    BuildZipRequest(request);
    if (request.addressText.empty())
        return;
    ZipRequestBlock& block = request.block;
    ZipSession.engine->CodeAddress(block);
    // Several fitting ranges need a choice and not a repair, so the address stays as it was sent.
    if (IsMatch(block.returnCode) || block.returnCode == ZipResult::MultipleResponse)
        return;

    AddressAttempt attempt{request.addressText, std::string(RoleText(Roles.state))};
    if (RepairAddressLine(attempt)) {
        request.addressText = attempt.line;
        block.address.Set(attempt.line);
        block.state.Set(attempt.state);
        ZipSession.engine->CodeAddress(block);
    }
}

ZipResult CodeCurrentRecord() {
    if (!CanCodeRecords())
        return ZipResult::NotTried;

    ZipRequest& request = LastZipRequest;
    // A reference, so the tests and the counter below see each later change of the code, such as
    // the NonDeliverable that the write-back may set.
    const ZipResult& result = request.block.returnCode;
    AskAboutAddress(request);
    if (!IsMatch(result) && CanUseAlternateLine())
        TryAlternateLine(request);
    WriteBackZipResult(request);

    const int code = static_cast<int>(result);
    // FirstCode is counted in slot 0 and the code after it in slot 1; a code outside the range is
    // returned but not counted.
    if (code >= CodingCounts::FirstCode && code <= CodingCounts::LastCode)
        ++CodingCounters.returnCodes[code - CodingCounts::FirstCode];
    return result;
}

}  // namespace lettrova
