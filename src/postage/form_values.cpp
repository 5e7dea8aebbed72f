/*
 * Lists the values that a printed statement shows, one for each marker of its template and in the
 * same order. The figures are computed from the statement, formatted as text and collected in a
 * ValueList, which FormValues hands over at the end. The merging goes by position alone, so a
 * value added, left out or moved here shifts all that follow it, and a value that does not apply
 * must either have no marker on that template or be added empty. FigureBeyondForm formats the bulk
 * figures with the same functions as the list, so that it judges exactly the text that would be
 * printed.
 */
#include "postage/form_values.h"

#include <initializer_list>
#include <vector>

#include "console/text.h"
#include "postage/periodicals_lines.h"

namespace lettrova::postage {

namespace {

class ValueList {
public:
    void Add(std::string_view value) { values_.emplace_back(value); }

    void AddEntries(const Entries& entries, std::initializer_list<FieldNumber> fields) {
        for (FieldNumber field : fields)
            Add(WithoutOuterBlanks(entries[field]));
    }

    void AddItem(const ItemList& list, int number) { Add(PadRight(list.Item(number), 20)); }
    void AddChosenItem(const ItemList& list, std::string_view entry) {
        AddItem(list, list.NumberIn(entry));
    }

    // Moves the list out, so this must be the last call.
    Lines Take() { return std::move(values_); }

private:
    Lines values_;
};

// Outside the county this adds 12 values: nine zones, the subtotal, the non-advertising pounds and
// the postage. Inside it adds three, two zones and the postage.
void AddPoundPart(ValueList& values, const PeriodicalsStatement& statement, County county) {
    const PoundPart part = ComputePoundPart(statement, county);
    PoundLayout layout = statement.IsRegular() ? PoundLayout::RegularOnForm : PoundLayout::Special;
    if (county == County::Inside)
        layout = PoundLayout::InCounty;

    for (const PoundRow& row : part.rows)
        values.Add(PoundRowLine(row, layout));
    if (county == County::Outside) {
        values.Add(PoundSubtotalLine(part, layout));
        values.Add(NonAdvertisingPoundsLine(part));
    }
    values.Add(MoneyColumn(part.postage));
}

// Outside the county this adds 21 values: 15 levels, their subtotal, three discounts, the sum of
// the discounts and the postage. Inside it adds 18, as only the delivery unit discount is listed
// and no sum is needed.
void AddPiecePart(ValueList& values, const PeriodicalsStatement& statement, County county) {
    const PiecePart part = ComputePiecePart(statement, county);
    for (const PieceRow& level : part.levels)
        values.Add(PieceRowLine(level));
    values.Add(PieceSubtotalLine(part));
    if (county == County::Outside) {
        values.Add("  " + NonAdvertisingDiscountLine(statement, part));
        values.Add(EntryDiscountLine(part.deliveryUnit));
        values.Add(EntryDiscountLine(part.sectionalCenter));
        values.Add(MoneyColumn(part.Discount()));
    } else {
        values.Add(EntryDiscountLine(part.deliveryUnit));
    }
    values.Add(MoneyColumn(part.Postage()));
}

// The weights of both regions come before the first region's row, so the two loops cannot be
// joined.
void AddForeignRows(ValueList& values, const ForeignPart& part) {
    for (const ForeignRow& row : part)
        values.Add(AmountColumn(row.weight.Value(), 10, 4));
    for (const ForeignRow& row : part) {
        values.Add(CountColumn(row.subscribers, 10) + CountColumn(row.others, 10) +
                   CountColumn(row.Copies(), 12) + RateColumn(row.rate, 7) +
                   MoneyColumn(row.Postage(), 11));
    }
}

// A sack is full at 125 pieces or at 15 pounds, whichever comes first.
std::string_view SackingBasis(Decimal pieceOunces) {
    constexpr int SackPieces = 125;
    constexpr int SackOunces = 15 * OuncesPerPound;
    // The weight of 125 pieces is compared with 240 ounces. Pieces of 1.92 ounces come to exactly
    // 240 and go by the count; at 1.93 ounces they come to 241.25, taken as 242, and go by weight.
    // Both texts are seven characters long.
    return pieceOunces.TimesRoundedUp(SackPieces) > SackOunces ? "15 lbs " : "125 pcs";
}

// The bulk form's figures that stand at the end of a line, and the room that the templates give
// each from its marker to the end of the line.
struct FormFigure {
    std::string text;
    int room;
};

// The figure normally takes 10 of its 12 columns. It grows rather than lose digits, so
// 99999999.999 still fills the room exactly, while 100000000.000 needs 13 columns and is reported
// by FigureBeyondForm.
FormFigure PartPostageFigure(const BulkStatement& statement, Part part) {
    return {MoneyColumn(PartPostage(statement, part), 8), 12};
}

FormFigure ExtraPostageFigure(const BulkStatement& statement) {
    return {MoneyColumn(statement.ExtraPostage()), 14};
}

FormFigure TotalPostageFigure(const BulkStatement& statement) {
    return {AmountColumn(TotalPostage(statement), 10, 2), 14};
}

FormFigure TotalWeightFigure(const BulkStatement& statement) {
    return {AmountColumn(statement.TotalPieces() * statement.PiecePounds(), 6, 1), 17};
}

void AddMailerAndMailing(ValueList& values, const BulkStatement& statement) {
    using S = BulkField;
    using P = PermitField;
    // The names are bound to the statement's members by position, not by name, so they must follow
    // the order in which the members are declared.
    const auto& [form, nonProfit, entries, permit, parts] = statement;
    // Both non-profit answers, the holder's and the client's, hang on this one condition, as those
    // markers are found on the same templates.
    const bool asksForNonProfit = !form.IsFirstClass() && form.type != BulkType::Permit;

    values.AddEntries(permit, {P::PostOffice});
    values.AddEntries(entries, {S::MailingDate});
    values.AddChosenItem(BulkCategories, entries[S::Category]);
    values.AddEntries(permit, {P::Number});
    // One more value for this one kind of form, so its template has one more marker here.
    if (form.IsFirstClass() && form.type == BulkType::Permit)
        values.AddEntries(permit, {P::AgencyCostCode});
    values.AddEntries(entries, {S::ReceiptNumber, S::SequenceNumber});
    values.AddEntries(permit, {P::Phone, P::HolderName});
    values.AddEntries(entries, {S::Trays});
    values.AddEntries(permit, {P::HolderFirm});
    values.Add(AmountColumn(statement.PiecePounds(), 4, 4));
    values.AddEntries(permit, {P::HolderStreet, P::HolderCity});
    if (asksForNonProfit)
        values.AddEntries(permit, {P::HolderNonProfit});

    // Without its leading blanks the count starts right at its marker instead of being aligned to
    // the right.
    values.Add(WithoutLeadingBlanks(CountColumn(statement.TotalPieces(), 9)));
    values.Add(TotalWeightFigure(statement).text);
    if (!form.IsFirstClass())
        values.Add(SackingBasis(statement.PieceOunces()));

    values.AddEntries(permit, {P::ClientName, P::ClientFirm, P::ClientStreet, P::ClientCity,
                               P::AgentName, P::AgentFirm, P::AgentStreet, P::AgentCity});
    if (asksForNonProfit)
        values.AddEntries(permit, {P::ClientNonProfit});
}

// Remarks and part postages alternate for A to C, and D has no remark. These first seven values
// are the ones that MergeBulkForm skips when the computation takes their lines, so a change in
// their number must be made there too.
void AddPostage(ValueList& values, const BulkStatement& statement) {
    const auto addPart = [&](Part part) { values.Add(PartPostageFigure(statement, part).text); };
    values.AddEntries(statement.entries, {BulkField::FirstRemark});
    addPart(Part::A);
    values.AddEntries(statement.entries, {BulkField::SecondRemark});
    addPart(Part::B);
    values.AddEntries(statement.entries, {BulkField::ThirdRemark});
    addPart(Part::C);
    addPart(Part::D);

    values.AddEntries(statement.entries, {BulkField::ExtraPieces, BulkField::ExtraRate});
    values.Add(ExtraPostageFigure(statement).text);
    if (statement.form.HasPostageAffixed())
        values.AddItem(AffixedRates, static_cast<int>(statement.form.affixed));
    values.Add(TotalPostageFigure(statement).text);
}

}  // namespace

Lines FormValues(const PeriodicalsStatement& statement) {
    using F = PeriodicalsField;
    const Entries& entries = statement.entries;
    const PeriodicalsTotals totals = ComputeTotals(statement);

    ValueList values;
    values.AddEntries(
        entries, {F::Edition, F::FirstRateMark, F::SecondRateMark, F::AgricultureMark, F::Title,
                  F::PublicationNumber, F::PostOffice, F::StateAndZip, F::Publisher});
    values.AddChosenItem(PeriodicalsCategories, entries[F::Category]);
    values.AddEntries(entries, {F::Frequency, F::AccountNumber, F::EntryPoint, F::IssueDate,
                                F::MailingDate, F::Weight, F::IssueNumber, F::Advertising, F::Sacks,
                                F::Trays, F::SequenceNumber});

    AddPoundPart(values, statement, County::Outside);
    values.AddChosenItem(PresortBases, entries[F::PresortBasis]);
    AddPiecePart(values, statement, County::Outside);

    // At the foot of the first page, and brought forward to the second.
    const std::string outsideCounty = MoneyColumn(totals.pound + totals.piece);
    // The second copy fills a marker of its own, as a value is used only once.
    values.Add(outsideCounty);
    values.Add(outsideCounty);

    AddPoundPart(values, statement, County::Inside);
    AddPiecePart(values, statement, County::Inside);
    AddForeignRows(values, ComputeForeignPart(statement));
    values.Add(MoneyColumn(totals.foreign));
    // With no commingled postage an empty value still takes the marker, or the total would be
    // printed in its place.
    values.Add(totals.commingled > 0 ? CommingledLine(statement.commingled) : "");
    values.Add(AmountColumn(totals.Sum(), 10, 2));
    values.AddEntries(entries, {F::Owner, F::OwnerPhone, F::Contact, F::ContactPhone});
    return values.Take();
}

// Metered and precanceled forms begin with one extra value, their heading. The holder's phone
// number is listed twice, once among the mailer's data and once at the very end.
Lines FormValues(const BulkStatement& statement) {
    ValueList values;
    if (statement.form.type == BulkType::Metered)
        values.Add("Meter Postage Affixed");
    if (statement.form.type == BulkType::Precanceled)
        values.Add("Precanceled Postage Affixed");
    AddMailerAndMailing(values, statement);
    AddPostage(values, statement);
    values.Add(statement.permit[PermitField::Phone]);
    return values.Take();
}

// Looks at the part postages first, then the extra postage, the total and the weight, and returns
// the first that is too long. It is meant to be asked before printing, as the merging cuts a long
// value at the end of the line without notice.
std::optional<std::string> FigureBeyondForm(const BulkStatement& statement) {
    std::vector<FormFigure> figures;
    for (Part part : AllParts)
        figures.push_back(PartPostageFigure(statement, part));
    figures.push_back(ExtraPostageFigure(statement));
    figures.push_back(TotalPostageFigure(statement));
    figures.push_back(TotalWeightFigure(statement));
    for (const FormFigure& figure : figures) {
        // The leading blanks count, since they are printed too; a figure that fills its room
        // exactly still fits.
        if (Length(figure.text) > figure.room)
            return std::string(WithoutLeadingBlanks(figure.text));
    }
    return std::nullopt;
}

}  // namespace lettrova::postage
