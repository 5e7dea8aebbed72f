/*
 * Does the arithmetic and wording of a bulk mailing statement from the form, counts and entries in
 * BulkStatement. Postage is worked out afresh at each call: TotalPostage adds the extra postage to
 * the PartPostage of each part, which leaves the rates to RatePart. Item lists are tied to enum
 * values by position, counting from 1, so BulkTypeOfItem and Title must agree on the type that
 * first class lacks.
 */
#include "postage/bulk.h"

#include <algorithm>
#include <numeric>

#include "console/text.h"
#include "postage/rate_part.h"

namespace lettrova::postage {

namespace {

constexpr std::array<std::string_view, 3> FirstClassTypeItems{
    "Permit Imprint   3600-R", "Metered          3600-PC", "Precanceled      3600-PC"};
// In the order of BulkType, whose values serve as item numbers here.
constexpr std::array<std::string_view, 4> ThirdClassTypeItems{
    "Regular Permit   3602-R", "Nonprofit Permit 3602-N", "Metered          3602-PC",
    "Precanceled      3602-PC"};

constexpr std::array<std::string_view, 2> PartCVariantItems{"Auto-Compatible Flat",
                                                            "Other Nonletter"};
constexpr std::array<std::string_view, 3> PartDVariantItems{
    "Letter", "Auto-Compatible Flat DMM C820", "Other Nonletter More than .2067 lb"};

}  // namespace

ItemList BulkTypes(PostageClass postageClass) {
    ItemList list{"Statement Type", ThirdClassTypeItems, 24};
    if (postageClass == PostageClass::First)
        list.items = FirstClassTypeItems;
    return list;
}

BulkType BulkTypeOfItem(PostageClass postageClass, int item) {
    // First class lists no non-profit permit, so its items after the first stand one below their
    // type: item 2 becomes 3, Metered, while third-class item 2 stays 2.
    const bool skipsNonProfit = postageClass == PostageClass::First && item > 1;
    return static_cast<BulkType>(item + skipsNonProfit);
}

std::string BulkForm::Title() const {
    const ItemList types = BulkTypes(postageClass);
    // The reverse of BulkTypeOfItem: first-class Precanceled is type 4 but item 3.
    const int item = static_cast<int>(type) - (IsFirstClass() && HasPostageAffixed());
    return Concat(IsFirstClass() ? "First Class Form " : "Third Class Form ",
                  PadRight(types.Item(item), types.width));
}

std::string_view BulkForm::TemplateName() const {
    if (IsFirstClass())
        return HasPostageAffixed() ? "PS3600.PC" : "PS3600.R";
    if (HasPostageAffixed())
        return "PS3602.PC";
    return type == BulkType::Permit ? "PS3602.R" : "PS3602.N";
}

Count PartEntry::Total() const {
    return std::reduce(counts.values.begin(), counts.values.end());
}

void BulkStatement::SetForm(const BulkForm& chosen) {
    form = chosen;
    // Metered and precanceled forms start at regular rates, whatever was in force before.
    nonProfit = form.type == BulkType::NonProfitPermit;
}

Decimal BulkStatement::PieceOunces() const {
    return Decimal::Parse(entries[BulkField::Weight]);
}

Count BulkStatement::TotalPieces() const {
    Count total = 0;
    for (const PartEntry& part : parts)
        total += part.Total();
    return total;
}

Dollars BulkStatement::ExtraPostage() const {
    return Decimal::Parse(entries[BulkField::ExtraPieces]).Value() *
           Decimal::Parse(entries[BulkField::ExtraRate]).Value();
}

Dollars PartPostage(const BulkStatement& statement, Part part) {
    const PartEntry& entry = statement[part];
    return entry.Total() > 0 ? RatePart(statement, part).Postage(entry.counts) : 0;
}

Dollars TotalPostage(const BulkStatement& statement) {
    Dollars total = statement.ExtraPostage();
    for (Part part : AllParts)
        total += PartPostage(statement, part);
    return total;
}

std::optional<ItemList> PartVariants(PostageClass postageClass, Part part) {
    if (part == Part::C)
        return ItemList{"Select one", PartCVariantItems, 32};
    if (part == Part::D && postageClass == PostageClass::Third)
        return ItemList{"Select one", PartDVariantItems, 34};
    return std::nullopt;
}

std::string VariantText(const BulkStatement& statement, Part part) {
    const auto variants = PartVariants(statement.form.postageClass, part);
    return variants ? PadRight(variants->Item(statement[part].variant), variants->width) : "";
}

std::string PartTitle(const BulkStatement& statement, Part part) {
    if (part == Part::A)
        return "Part A - Auto-Compatible Letter (DMM 810)";
    if (part == Part::B)
        return "Part B - Non-Automation Compatible Letter";
    if (part == Part::D && statement.form.IsFirstClass())
        return "Part D - Postal Cards and Postcards";
    // The fixed titles are dealt with above. What is left, Part C and third-class Part D, has a
    // list of variants to name it.
    return Concat("Part ", Letter(part), " - ", VariantText(statement, part));
}

// Gives a part only when it alone has pieces and its computation fits. With no pieces at all the
// result is empty too.
std::optional<Part> SinglePartCheck(const BulkStatement& statement) {
    std::optional<Part> single;
    for (Part part : AllParts) {
        const auto cells =
            std::ranges::count_if(statement[part].counts.values, [](Count n) { return n > 0; });
        if (cells == 0)
            continue;
        // Three filled cells at 2 lines each take 6 of the 8 lines and fit; at 3 lines each they
        // take 9 and do not. A second part with pieces also ends the search.
        if (single || cells * RatePart(statement, part).LinesPerCell() > ComputationLineCount)
            return std::nullopt;
        single = part;
    }
    return single;
}

}  // namespace lettrova::postage
