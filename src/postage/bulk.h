// A third-class (PS Form 3602) or first-class (PS Form 3600) statement and its arithmetic.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "postage/entries.h"
#include "postage/figures.h"

namespace lettrova::postage {

// The input fields of the statement and permit screens, by their place in the ring.
// clang-format off
struct BulkField {
    enum : FieldNumber {
        MailingDate = 2, Category = 4, SequenceNumber = 6, ReceiptNumber = 8,
        FirstRemark = 10, SecondRemark, ThirdRemark,
        Weight = 14, Trays = 16, ExtraPieces = 22, ExtraRate = 24,
    };
};
struct PermitField {
    enum : FieldNumber {
        PostOffice = 2, Number = 4, Phone = 6,
        HolderName = 8, HolderFirm, HolderStreet, HolderCity, HolderNonProfit = 13,
        ClientName = 16, ClientFirm, ClientStreet, ClientCity,
        AgentName, AgentFirm, AgentStreet, AgentCity,
        ClientNonProfit = 25, AgencyCostCode = 27,
    };
};
// clang-format on

enum class PostageClass { First = 1, Third };
// First class has no non-profit permit.
enum class BulkType { Permit = 1, NonProfitPermit, Metered, Precanceled };
enum class PostageAffixed { None, CorrectRate, LowestRate, Neither };

inline constexpr ItemList BulkCategories{"Processing Category", ProcessingCategoryItems, 32};

inline constexpr std::array<std::string_view, 2> PostageClassItems{"First Class", "Third Class"};
inline constexpr ItemList PostageClasses{"Select Class", PostageClassItems, 14};

inline constexpr std::array<std::string_view, 3> AffixedRateItems{"Correct Rate", "Lowest Rate",
                                                                  "Neither"};
inline constexpr ItemList AffixedRates{"Postage affixed at:", AffixedRateItems, 20};

// The statement types of a class, and the type that an item of that list stands for.
ItemList BulkTypes(PostageClass postageClass);
BulkType BulkTypeOfItem(PostageClass postageClass, int item);

// Which form a statement is made out on.
struct BulkForm {
    PostageClass postageClass = PostageClass::Third;
    BulkType type = BulkType::Permit;
    PostageAffixed affixed = PostageAffixed::None;

    bool IsFirstClass() const { return postageClass == PostageClass::First; }
    bool HasPostageAffixed() const { return type >= BulkType::Metered; }

    // Such a form serves for regular and non-profit rates alike.
    bool RatesCanBeSwitched() const { return !IsFirstClass() && HasPostageAffixed(); }

    std::string Title() const;
    std::string_view TemplateName() const;
};

enum class Part { A, B, C, D };
inline constexpr std::array AllParts{Part::A, Part::B, Part::C, Part::D};

constexpr char Letter(Part part) {
    return static_cast<char>('A' + static_cast<int>(part));
}

// One value for each cell of a part. Cells count from 1.
inline constexpr int MaxCells = 32;
template <typename T>
struct PerCell {
    std::array<T, MaxCells> values{};

    T& operator[](int cell) { return values[cell - 1]; }
    T operator[](int cell) const { return values[cell - 1]; }
    bool operator==(const PerCell&) const = default;
};
using CellCounts = PerCell<Count>;

struct PartEntry {
    CellCounts counts;
    int variant = 0;  // an item of PartVariants; 0 until it is chosen

    // Cells that the class does not use count too.
    Count Total() const;
};

struct BulkStatement {
    BulkForm form;
    bool nonProfit = false;
    Entries entries;
    Entries permit;
    std::array<PartEntry, AllParts.size()> parts;

    PartEntry& operator[](Part part) { return parts[static_cast<int>(part)]; }
    const PartEntry& operator[](Part part) const { return parts[static_cast<int>(part)]; }

    // Also sets the rates that the form starts with.
    void SetForm(const BulkForm& chosen);

    Decimal PieceOunces() const;
    long double PiecePounds() const { return PieceOunces().Value() / OuncesPerPound; }
    Count TotalPieces() const;
    Dollars ExtraPostage() const;
};

// 0 for a part without pieces.
Dollars PartPostage(const BulkStatement& statement, Part part);
Dollars TotalPostage(const BulkStatement& statement);

// The kinds of piece that a part may be for; they change its title, not its rates.
std::optional<ItemList> PartVariants(PostageClass postageClass, Part part);

// The chosen kind, padded to the width of its list; empty for a part that has none.
std::string VariantText(const BulkStatement& statement, Part part);
std::string PartTitle(const BulkStatement& statement, Part part);

// The form has room for the computation of one part, if it is this short.
inline constexpr int ComputationLineCount = 8;
std::optional<Part> SinglePartCheck(const BulkStatement& statement);

}  // namespace lettrova::postage
