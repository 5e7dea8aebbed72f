// A periodicals statement (PS Form 3541) and its arithmetic.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "postage/entries.h"
#include "postage/figures.h"

namespace lettrova::postage {

// The input fields of the statement screen, by their place in its ring.
struct PeriodicalsField {
    // clang-format off
    enum : FieldNumber {
        Edition = 2, FirstRateMark = 4, SecondRateMark = 6, AgricultureMark = 8,
        Title = 11, PublicationNumber = 13, PostOffice = 15, StateAndZip = 17, Publisher = 19,
        Category = 21, Frequency = 23, AccountNumber = 25, EntryPoint = 27,
        IssueDate = 29, MailingDate = 31, Weight = 33, Advertising = 35,
        IssueNumber = 38, Sacks = 40, Trays = 42, SequenceNumber = 45, PresortBasis = 48,
        Owner = 50, Contact = 52, OwnerPhone = 54, ContactPhone = 56,
    };
    // clang-format on
};

enum class PeriodicalsType { Regular = 1, Special };

inline constexpr std::array<std::string_view, 2> PeriodicalsTypeItems{"Regular/Sci of Agr 3541-R",
                                                                      "Special/Classroom  3541-N"};
inline constexpr ItemList PeriodicalsTypes{"Statement Type", PeriodicalsTypeItems, 26};

inline constexpr ItemList PeriodicalsCategories{"Processing Category",
                                                std::span(ProcessingCategoryItems).first(5), 32};

inline constexpr std::array<std::string_view, 4> PresortBasisItems{"M200", "M820", "M810-PKG-BASED",
                                                                   "M810-TRAY-BASED"};
inline constexpr ItemList PresortBases{"Presorted under DMM", PresortBasisItems, 22};

inline constexpr int Zones = 9;
inline constexpr int CountyZones = 2;
inline constexpr int PresortLevels = 15;
inline constexpr int ForeignRegions = 2;  // Canada, and all other countries

// Rows and columns count from 0.
using CountRow = std::array<Count, 3>;
using CountMatrix = std::array<CountRow, PresortLevels + 1>;

// In a pound matrix a row is a zone and a column a kind of reader. The others are laid out so:
struct PieceCell {
    static constexpr int DiscountRow = PresortLevels;  // follows the rows of the levels

    enum { Copies, Qualified };              // the columns of a level's row
    enum { DeliveryUnit, SectionalCenter };  // the columns of the discount row
};
struct ForeignCell {
    enum { WeightRow, FirstRegionRow };  // the weights have a column for each region
    enum { Subscribers, Others, Rate };  // the columns of a region's row
};
inline constexpr int ForeignWeightUnits = 10'000;  // to the pound

// Figured on a statement of their own, and only carried over to this one.
struct CommingledCopies {
    static constexpr int NumberWidth = 10;

    std::string statementNumber;
    Count copies = 0;
    Count pieces = 0;
    Count pounds = 0;
    Dollars postage = 0;
};

enum class County { Outside, Inside };

struct PeriodicalsStatement {
    PeriodicalsType type = PeriodicalsType::Regular;
    Entries entries;
    CountMatrix pound{};
    CountMatrix countyPound{};
    CountMatrix piece{};
    CountMatrix countyPiece{};
    CountMatrix foreign{};
    CommingledCopies commingled;

    bool IsRegular() const { return type == PeriodicalsType::Regular; }
    bool ScienceOfAgriculture() const;
    Decimal WeightPerCopy() const;   // in pounds
    int AdvertisingPercent() const;  // 0 to 100
    std::string_view TemplateName() const { return IsRegular() ? "PS3541.R" : "PS3541.N"; }
};

struct PoundRow {
    CountRow counts{};
    Count copies = 0;
    Count pounds = 0;
    Count advertisingPounds = 0;
    Mills rate = 0;
    Dollars postage = 0;
};

struct PoundPart {
    std::vector<PoundRow> rows;
    PoundRow subtotal;
    Count nonAdvertisingPounds = 0;  // none are charged apart in the county
    Mills nonAdvertisingRate = 0;
    Dollars postage = 0;
};
PoundPart ComputePoundPart(const PeriodicalsStatement& statement, County county);

struct PieceRow {
    Count copies = 0;
    Count pieces = 0;
    Mills rate = 0;

    Dollars Amount() const { return Charge(rate, pieces); }
};

struct PiecePart {
    std::array<PieceRow, PresortLevels> levels;
    Count copies = 0;
    Count pieces = 0;
    Dollars subtotal = 0;

    // In the county only the first of the three discounts is given.
    PieceRow deliveryUnit;
    PieceRow sectionalCenter;
    Dollars nonAdvertisingDiscount = 0;

    Dollars Discount() const {
        return deliveryUnit.Amount() + nonAdvertisingDiscount + sectionalCenter.Amount();
    }
    Dollars Postage() const { return subtotal - Discount(); }
};
PiecePart ComputePiecePart(const PeriodicalsStatement& statement, County county);

struct ForeignRow {
    Decimal weight;
    Count subscribers = 0;
    Count others = 0;
    Mills rate = 0;

    Count Copies() const { return subscribers + others; }
    Dollars Postage() const { return Charge(rate, weight.TimesRoundedUp(Copies())); }
};
using ForeignPart = std::array<ForeignRow, ForeignRegions>;
ForeignPart ComputeForeignPart(const PeriodicalsStatement& statement);

struct PeriodicalsTotals {
    Dollars pound;
    Dollars countyPound;
    Dollars piece;
    Dollars countyPiece;
    Dollars foreign;
    Dollars commingled;

    Dollars Sum() const { return pound + countyPound + piece + countyPiece + foreign + commingled; }
};
PeriodicalsTotals ComputeTotals(const PeriodicalsStatement& statement);

}  // namespace lettrova::postage
