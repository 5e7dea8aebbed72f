/*
 * Reads and writes the numbered data files of the periodicals and the bulk statement as lists of
 * lines. Both kinds open with the same eleven head lines and then one entry a line; after that a
 * periodicals file has rows of counts and a commingled line, and a bulk file has lettered parts
 * with pairs of row code and count. Each loader checks the signature, then whether the file
 * belongs to the other program, then the length, and changes the caller's statement only once
 * nothing more can fail. Each PostalDataLines must write in exactly the order in which its loader
 * reads, since lines are found by position alone.
 */
#include "postage/postal_data.h"

#include <algorithm>

#include "console/text.h"
#include "console/words.h"
#include "postage/periodicals_lines.h"
#include "postage/rate_part.h"

namespace lettrova::postage {

namespace {

constexpr std::string_view Signature = "QXLISTPSVARS";
constexpr std::size_t TypeLineIndex = 1;
constexpr std::size_t HeadLines = 11;  // the signature, the type line and nine in reserve

// --- The periodicals layout

struct StoredMatrix {
    CountMatrix PeriodicalsStatement::*matrix;
    int rows;
    int columns;
};
// Loading and saving both walk this table, so its order is the order of the rows in the file.
// Moving an entry makes existing files load into the wrong matrix.
constexpr std::array<StoredMatrix, 5> StoredMatrices{{
    {&PeriodicalsStatement::pound, Zones, 3},
    {&PeriodicalsStatement::piece, PresortLevels + 1, 3},
    {&PeriodicalsStatement::countyPound, CountyZones, 2},
    {&PeriodicalsStatement::countyPiece, PresortLevels + 1, 2},
    {&PeriodicalsStatement::foreign, ForeignRegions + 1, 3},
}};
// The loader checks this length once and then steps through the lines unchecked. It has to cover
// 11 head lines, 14 entries, the rows of StoredMatrices and the commingled line, which leaves 46
// for the rows.
constexpr std::size_t PeriodicalsLines = 72;

// --- The bulk layout

// The characters that each of the BulkFileFields keeps when it is read.
constexpr std::array<int, BulkFileFields.size()> BulkKeptWidths{8,  20, 14, 14, 80, 80,
                                                                80, 20, 20, 14, 14};
constexpr int BulkEntryWidth = 19;

// --- Both

Lines Head(std::string typeLine) {
    Lines lines{std::string(Signature), std::move(typeLine)};
    lines.resize(HeadLines);
    return lines;
}

bool HasSignature(const Lines& lines) {
    return !lines.empty() && lines.front() == Signature;
}

// The numbered files of both programs have the same names and the same signature. Where a bulk file
// has a single number, a periodicals file has its first row of counts.
bool HasPeriodicalsLayout(const Lines& lines) {
    // This is index 11 + 14 = 25. A bulk file has its entries at 11 to 21 and its parts from 22
    // on, so index 25 holds at most a lone code, count or part heading there, while a periodicals
    // row has several counts.
    const std::size_t firstRow = HeadLines + PeriodicalsFileFields.size();
    return lines.size() > firstRow && CountWords(lines[firstRow]) > 1;
}

bool HasBulkLayout(const Lines& lines) {
    // A bulk type line has class, type and postage affixed, where a periodicals file has a single
    // number.
    return lines.size() > TypeLineIndex && CountWords(lines[TypeLineIndex]) == 3 &&
           !HasPeriodicalsLayout(lines);
}

void NormaliseItemNumber(std::string& entry, const ItemList& list) {
    entry = LongToText(list.NumberIn(entry));
}

// The statement number may be empty or hold blanks, so the four figures are counted from the end.
CommingledCopies ReadCommingled(std::string_view line) {
    constexpr int Figures = 4;
    const int words = CountWords(line);
    // In "12 A 100 90 25 14.50" there are six words, so the number is the first two and the
    // figures are words 3 to 6. Exactly four words mean an empty number; with fewer, the first
    // word is taken as the number.
    const int numberWords = words >= Figures ? words - Figures : 1;
    const auto figure = [&](int n) { return TakeWord(line, numberWords + n); };
    const std::string number = numberWords > 0 ? TakeWords(line, 1, numberWords) : "";
    return {number.substr(0, CommingledCopies::NumberWidth), ParseNumber(figure(1)),
            ParseNumber(figure(2)), ParseNumber(figure(3)), ParseAmount(figure(4))};
}

// A line that names no form leaves the statement's.
void ReadClassLine(std::string_view line, BulkStatement& statement) {
    const int classCode = ParseNumber(TakeWord(line, 1));
    const int typeCode = ParseNumber(TakeWord(line, 2));
    const int affixedCode = ParseNumber(TakeWord(line, 3));
    // The type is tested against the third-class list even for first class, so that the non-profit
    // code gets through to be turned into Metered below.
    if (!PostageClasses.Has(classCode) || !BulkTypes(PostageClass::Third).Has(typeCode))
        return;

    BulkForm form{static_cast<PostageClass>(classCode), static_cast<BulkType>(typeCode)};
    if (form.IsFirstClass() && form.type == BulkType::NonProfitPermit)
        form.type = BulkType::Metered;  // the second item of the first-class list
    // An unknown code here does not reject the line; the form keeps its default for the postage
    // affixed.
    if (AffixedRates.Has(affixedCode))
        form.affixed = static_cast<PostageAffixed>(affixedCode);
    statement.SetForm(form);
}

std::optional<Part> PartStartedBy(std::string_view line) {
    for (Part part : AllParts) {
        if (line.starts_with(Letter(part)))
            return part;
    }
    return std::nullopt;
}

// False when the lines end in the middle of a cell.
bool ReadCells(std::span<const std::string> lines, BulkStatement& statement) {
    const PostageClass postageClass = statement.form.postageClass;
    // Old counts and variants go first, because a file lists only the cells that have a count.
    statement.parts = {};
    std::optional<Part> part;
    while (!lines.empty()) {
        if (WithoutOuterBlanks(lines.front()).empty()) {
            lines = lines.subspan(1);
            continue;
        }
        // After a heading such as "A2", which gives part A and variant 2, the same pass goes on to
        // read a pair. A heading must therefore be followed by at least one cell, and the writer
        // leaves out parts that have none.
        if (const auto started = PartStartedBy(lines.front())) {
            part = started;
            const int variant = ParseNumber(SliceText(lines.front(), 2, 1));
            if (const auto list = PartVariants(postageClass, *part); list && list->Has(variant))
                statement[*part].variant = variant;
            lines = lines.subspan(1);
        }
        if (lines.size() < 2)
            return false;
        // Pairs before the first heading, and pairs whose code the part does not know, are stepped
        // over without a count being stored. If a code comes twice, the later count stands.
        if (part) {
            if (const auto cell = CellOfRowCode(postageClass, *part, ParseNumber(lines[0])))
                statement[*part].counts[*cell] = ParseNumber(lines[1]);
        }
        lines = lines.subspan(2);
    }
    return true;
}

Lines CellLines(const BulkStatement& statement, Part part) {
    Lines lines;
    for (int cell = 1; cell <= MaxCells; ++cell) {
        const Count count = statement[part].counts[cell];
        // A cell without a code cannot be stored and is left out. Codes depend on the postage
        // class, so the same cell may be written differently under another form.
        const auto code = CellRowCode(statement.form.postageClass, part, cell);
        if (count > 0 && code)
            lines.insert(lines.end(), {LongToText(*code), LongToText(count)});
    }
    return lines;
}

}  // namespace

std::string WithoutOuterNuls(std::string_view text) {
    return TrimChar(text, TextEnd::Both, '\0');
}

LoadResult LoadPostalData(const Lines& lines, TypeLine typeLine, PeriodicalsStatement& statement) {
    if (!HasSignature(lines))
        return LoadResult::NotPostalData;
    // Comes before the length test, so that a short bulk file is reported as the other program's
    // and not as cut short.
    if (HasBulkLayout(lines))
        return LoadResult::OtherProgram;
    if (lines.size() < PeriodicalsLines)
        return LoadResult::CutShort;

    if (typeLine == TypeLine::Use) {
        statement.type =
            static_cast<PeriodicalsType>(PeriodicalsTypes.NumberIn(lines[TypeLineIndex]));
    }
    // This one iterator runs through entries, matrices and commingled line in turn; each step
    // relies on the one before having used up exactly its own lines.
    auto line = lines.begin() + HeadLines;
    for (FieldNumber field : PeriodicalsFileFields)
        statement.entries[field] = WithoutTrailingBlanks(SliceText(*line++, 1, MaxStoredEntry));
    NormaliseItemNumber(statement.entries[PeriodicalsField::Category], PeriodicalsCategories);
    NormaliseItemNumber(statement.entries[PeriodicalsField::PresortBasis], PresortBases);

    statement.pound = {};
    statement.piece = {};
    for (const auto& [matrix, rows, columns] : StoredMatrices) {
        for (int row = 0; row < rows; ++row, ++line) {
            // Words beyond the columns of the matrix are ignored, and a shorter row sets only the
            // cells it has words for.
            for (int column = 0; column < std::min(columns, CountWords(*line)); ++column)
                (statement.*matrix)[row][column] = ParseNumber(TakeWord(*line, column + 1));
        }
    }
    statement.commingled = ReadCommingled(*line);
    return LoadResult::Loaded;
}

Lines PostalDataLines(const PeriodicalsStatement& statement) {
    Lines lines = Head(LongToText(static_cast<int>(statement.type)));
    for (FieldNumber field : PeriodicalsFileFields)
        lines.push_back(WithoutOuterNuls(statement.entries[field]).substr(0, MaxStoredEntry));
    for (const auto& [matrix, rows, columns] : StoredMatrices) {
        for (int row = 0; row < rows; ++row) {
            std::string& line = lines.emplace_back();
            // The blank after each count is what lets the loader split the row into words, and
            // tell this file from a bulk one.
            for (int column = 0; column < columns; ++column)
                line += Concat((statement.*matrix)[row][column], ' ');
        }
    }
    lines.push_back(CommingledLine(statement.commingled));
    return lines;
}

LoadResult LoadPostalData(const Lines& lines, TypeLine typeLine, BulkStatement& statement) {
    if (!HasSignature(lines))
        return LoadResult::NotPostalData;
    if (HasPeriodicalsLayout(lines))
        return LoadResult::OtherProgram;
    if (lines.size() < HeadLines + BulkFileFields.size())
        return LoadResult::CutShort;

    // The cells can still prove cut short after the entries are read, so the work is done on a
    // copy.
    BulkStatement loaded = statement;
    // Must come before ReadCells, which looks up row codes by the form's class. With
    // TypeLine::Skip the codes are read by the class the statement already has.
    if (typeLine == TypeLine::Use)
        ReadClassLine(lines[TypeLineIndex], loaded);
    auto line = lines.begin() + HeadLines;
    // Widths are matched to fields by position. A field added without a width would get 0, as the
    // rest of an array is zero-filled.
    for (std::size_t n = 0; n < BulkFileFields.size(); ++n, ++line)
        loaded.entries[BulkFileFields[n]] =
            WithoutTrailingBlanks(SliceText(*line, 1, BulkKeptWidths[n]));
    NormaliseItemNumber(loaded.entries[BulkField::Category], BulkCategories);
    // Brings the digits to the front and keeps the order within both groups: "A1B2" becomes
    // "12AB".
    std::ranges::stable_partition(loaded.entries[BulkField::Trays], IsDigit);

    if (!ReadCells({line, lines.end()}, loaded))
        return LoadResult::CutShort;
    statement = std::move(loaded);
    return LoadResult::Loaded;
}

Lines PostalDataLines(const BulkStatement& statement) {
    const BulkForm& form = statement.form;
    Lines lines = Head(Concat(static_cast<int>(form.postageClass), ' ', static_cast<int>(form.type),
                              ' ', static_cast<int>(form.affixed)));
    for (FieldNumber field : BulkFileFields) {
        lines.push_back(PadRight(WithoutOuterNuls(statement.entries[field]), BulkEntryWidth));
        // Commas go after the padding, so "1,250" ends up as 18 characters and not 19.
        std::erase(lines.back(), ',');
    }
    for (Part part : AllParts) {
        const Lines cells = CellLines(statement, part);
        if (statement[part].Total() <= 0 || cells.empty())
            continue;
        lines.push_back(Concat(Letter(part), statement[part].variant));
        lines.insert(lines.end(), cells.begin(), cells.end());
    }
    return lines;
}

}  // namespace lettrova::postage
