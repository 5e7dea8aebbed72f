// The pre-pass against GNU sort on state, city and street; and the coding against SQLite's update
// of the same indexed table, joined with the same ranges.
#include <fstream>

#include "bench.h"
#include "console/numbers.h"
#include "console/text.h"
#include "console/text_file.h"
#include "datastore/list_directory.h"

namespace lettrova::bench {

namespace {

// These make 500 ZIPs with 50 streets each. A street's ranges never spread over two ZIPs, because
// 200 is a multiple of 4.
constexpr int Ranges = 100'000;
constexpr int RangesPerStreet = 4;
constexpr int RangesPerZip = 200;
constexpr int HousesPerRange = 100;

constexpr std::string_view Script = "[KAV]\r\nDO PRINT3553=N\r\n";

// The order must match RangeRow, the columns of CreateRanges and the heading in RangeColumns. That
// heading has one more column, which WriteRangeFile fills with "ST".
enum RangeColumn { RangeZip, RangeCity, RangeState, Street, Low, High, AddOn, RangeRoute };
constexpr const char* RangeColumns = "zip\tcity\tstate\tstreet\tlow\thigh\tplus4\troute\tsuffix";

// Columns of no type would compare the numbers as texts.
constexpr const char* CreateRanges =
    "CREATE TABLE ranges(zip, city, state, street, low INT, high INT, plus4, route);"
    "CREATE INDEX by_street ON ranges(zip, street, low)";
// The join undoes what AddressRow did: it cuts off the house number and " Street" and turns the
// rest to capitals. CAST reads just the leading digits of the address. The expressions all see the
// row as it was before the update.
constexpr const char* CodeTable =
    "UPDATE list SET zip = r.zip || r.plus4, route = r.route, city = r.city,"
    "  address = CAST(address AS INT) || ' ' || r.street || ' ST'"
    " FROM ranges r WHERE r.zip = list.zip"
    "  AND r.street = upper(replace(substr(address, instr(address, ' ') + 1), ' Street', ''))"
    "  AND CAST(address AS INT) BETWEEN r.low AND r.high";

// Counted from 1. The names are borrowed from the sample's.
listmaker::Row RangeRow(int number) {
    // Range 207 falls in ZIP 10151, on the street named after sample row 100,051, with houses 300
    // to 399 and add-on 1007. Street names come from sample rows 100,000 and up, and places from
    // rows 0 to 499, so the two never share a row.
    const int zip = (number - 1) / RangesPerZip;
    const listmaker::Row place = SampleRow(zip);
    const int low = (1 + (number - 1) % RangesPerStreet) * HousesPerRange;
    return {LongToText(10'001 + zip * 150),
            UpperCaseAscii(place[City]),
            place[State],
            UpperCaseAscii(SampleRow(Ranges + (number - 1) / RangesPerStreet)[City]),
            LongToText(low),
            LongToText(low + HousesPerRange - 1),
            LongToText(1001 + (number - 1) % RangesPerZip),
            "C001"};
}

// An uncoded address in one of the ranges.
listmaker::Row AddressRow(int number) {
    listmaker::Row row = SampleRow(number);
    // The random nine digits of the sample's ZIP choose both range and house, and still fit an
    // int. For 123456789, 1234567 % 100,000 gives range 34,568, whose low is 400, and the
    // remainder 89 gives house 489. A remainder below 100 cannot leave the range.
    const int dice = ParseNumber(row[Zip]);
    const listmaker::Row range = RangeRow(1 + dice / HousesPerRange % Ranges);
    row[Address] = Concat(ParseNumber(range[Low]) + dice % HousesPerRange, ' ',
                          LowerCaseAscii(range[Street]), " Street");
    // Small letters here and capitals in the ranges, so a match has to disregard case.
    row[City] = LowerCaseAscii(range[RangeCity]);
    row[State] = range[RangeState];
    row[Zip] = range[RangeZip];
    // An empty route marks the record as uncoded; the peer's final check looks for it.
    row[Route] = "";
    return row;
}

void WriteRangeFile(const Bench& bench) {
    std::ofstream file(bench.Path("resident/zip4.tsv"));
    file << RangeColumns << '\n';
    for (int number = 1; number <= Ranges; ++number) {
        for (const std::string& column : RangeRow(number))
            file << column << '\t';
        file << "ST\n";
    }
}

// The launcher would go on from the pre-pass to the coding.
void RunPrePassAlone(const Bench& bench) {
    // The program is a separate process and sees nothing of this one's memory, so the script and
    // the directory header must be in files before it starts.
    Require(WriteWholeFile(ScriptFileName, Script), ScriptFileName);
    Directory.batchActive = true;
    WriteDirectoryHeader();
    // The program is taken from the launcher's own folder.
    RunCommand({"env", "LETTROVA_HOME=" + bench.Path("").string(),
                std::filesystem::path(LETTROVA_LAUNCHER).replace_filename("qz-zsort")});
}

void ExpectAllCoded(const Bench& bench) {
    constexpr std::size_t MatchedLine = 13;
    std::vector<std::string> lines;
    Require(ReadTextLines("SAMPLE.CAS", lines), "SAMPLE.CAS");
    // MatchedLine counts from 1 and the vector from 0. A report that is too short makes at()
    // throw, which fails the run as well.
    Expect(lines.at(MatchedLine - 1) == LongToText(bench.Records()), "not every record was coded");
    Bench::CheckList();
}

const Comparison Coding("zipcoding", [](Bench& bench) {
    bench.MakeList(AddressRow);
    WriteRangeFile(bench);
    const std::filesystem::path text = bench.MakeTextFile(AddressRow);
    bench.Report("Sort for ZIP+4 coding", Measure([&] { RunPrePassAlone(bench); }), "GNU sort",
                 Measure([&] {
                     // Sort's columns count from 1: state is 5, city 4 and address 3. Just the
                     // first six characters of the city are compared.
                     RunGnuSort(text, {"-k5,5", "-k4.1,4.6", "-k3,3"});
                 }));

    // Measured and checked before the table is made, and reported once the peer has its time.
    const Measurement ours = Measure([&] { bench.RunScript(Script, "qz-kav"); });
    ExpectAllCoded(bench);

    bench.MakeTable(AddressRow);
    {
        // The block closes this connection before Measure forks, because a SQLite connection must
        // not be carried into a child process.
        Database database(bench);
        database.Execute(CreateIndexes);
        database.Execute(CreateRanges);
        database.InsertRows(Ranges, RangeRow, "ranges");
    }
    bench.Report("Code against 100,000 ranges", ours, "SQLite",
                 Measure([&] { Database(bench).Execute(CodeTable); }));
    Database database(bench);
    // Run gives false when no row is left with an empty route. A record that matched no range
    // would still have one.
    Expect(!Statement(database, "SELECT 1 FROM list WHERE route = ''").Run(),
           "the peer has not coded every record");
});

}  // namespace

}  // namespace lettrova::bench
