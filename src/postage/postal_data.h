// The lines of postal data, publication and permit files; see docs/formats/postal-data.md.
#pragma once

#include <array>

#include "postage/bulk.h"
#include "postage/periodicals.h"

namespace lettrova::postage {

// At start-up the operator has just chosen a form, and the file's own is passed over.
enum class TypeLine { Skip, Use };

enum class LoadResult { Loaded, NotPostalData, OtherProgram, CutShort };

// Unless the result is Loaded, the statement is as it was.
LoadResult LoadPostalData(const Lines& lines, TypeLine typeLine, PeriodicalsStatement& statement);
LoadResult LoadPostalData(const Lines& lines, TypeLine typeLine, BulkStatement& statement);

Lines PostalDataLines(const PeriodicalsStatement& statement);
Lines PostalDataLines(const BulkStatement& statement);

// The fields that each kind of file holds, one a line.
inline constexpr auto PeriodicalsFileFields = [] {
    using F = PeriodicalsField;
    return std::to_array<FieldNumber>({F::Edition, F::FirstRateMark, F::SecondRateMark,
                                       F::AgricultureMark, F::Category, F::IssueDate,
                                       F::MailingDate, F::Weight, F::Advertising, F::IssueNumber,
                                       F::Sacks, F::Trays, F::SequenceNumber, F::PresortBasis});
}();
inline constexpr auto BulkFileFields = [] {
    using F = BulkField;
    return std::to_array<FieldNumber>(
        {F::MailingDate, F::Category, F::SequenceNumber, F::ReceiptNumber, F::FirstRemark,
         F::SecondRemark, F::ThirdRemark, F::Weight, F::Trays, F::ExtraPieces, F::ExtraRate});
}();
inline constexpr auto PublicationFileFields = [] {
    using F = PeriodicalsField;
    return std::to_array<FieldNumber>(
        {F::Title, F::PublicationNumber, F::PostOffice, F::StateAndZip, F::Publisher, F::Frequency,
         F::AccountNumber, F::EntryPoint, F::Owner, F::Contact, F::OwnerPhone, F::ContactPhone});
}();
inline constexpr auto PermitFileFields = [] {
    using F = PermitField;
    return std::to_array<FieldNumber>(
        {F::PostOffice, F::Number, F::Phone, F::HolderName, F::HolderFirm, F::HolderStreet,
         F::HolderCity, F::HolderNonProfit, F::ClientName, F::ClientFirm, F::ClientStreet,
         F::ClientCity, F::AgentName, F::AgentFirm, F::AgentStreet, F::AgentCity,
         F::ClientNonProfit, F::AgencyCostCode});
}();

// No stored entry is longer.
inline constexpr int MaxStoredEntry = 40;

std::string WithoutOuterNuls(std::string_view text);

}  // namespace lettrova::postage
