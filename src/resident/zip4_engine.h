// The resident ZIP+4 engine. It answers from the street ranges of resident/zip4.tsv, which it reads
// when it is first asked for an address.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "resident/address_matcher.h"
#include "resident/zip4_blocks.h"

namespace lettrova {

class ZipEngine : Pinned {
public:
    // Null while the home has no range file.
    static ZipEngine* Find();

    // A session sees the file as it is when first needed; closing gives the memory back.
    void OpenSession();
    void CloseSession();

    // What is wrong with the file, if anything. A faulty file counts as one without ranges.
    const std::optional<RangeFault>& Fault();

    // A block without the stamp is left as it is.
    void CodeAddress(ZipRequestBlock& block);

    // The address input holds nine digits; the ranges that have them become the candidates.
    void LookUpZipPlus4(ZipRequestBlock& block);

    // The next page of the last answer's candidates.
    void NextCandidates(ZipRequestBlock& block);

    // False for a ZIP code that has no ranges.
    bool FindZip(std::string_view zip, ZipRecord& record);

    // A scan goes on into the next ZIP code, whose ranges have another key, and ends with no key.
    void FirstStreetRange(const RangeKey& key, StreetRange& range);
    void NextStreetRange(StreetRange& range);

    // YYMMDD.
    TextArea<6> DatabaseDate();

private:
    struct Database {
        RangeTable table;
        AddressMatcher matcher{table};
        std::optional<RangeFault> fault;
        DateRecord date;
    };

    Database& Data();
    void OfferCandidates(ZipRequestBlock& block);
    void DescribeRange(std::size_t position, StreetRange& range);

    std::unique_ptr<Database> database_;
    std::vector<const Range*> candidates_;
    std::size_t nextCandidate_ = 0;
};

}  // namespace lettrova
