/*
 * Builds the printed form by laying the run's figures over a fixed picture of it. Each picture row
 * is first turned into printer characters with the frames asked for, and then the values are put
 * over the marks, from left to right and from the top row down. A column found in the picture row
 * is used as the column in the finished line too, so each picture character must come out as
 * exactly one character.
 */
#include <array>

#include "console/text.h"
#include "platform/codepage.h"
#include "zipcoding/cass_pages.h"

namespace lettrova::zipcoding {

namespace {

// The list name is cut to this length before it is centred in its box of 30 columns.
constexpr int ListNameWidth = 14;

// The form as it looks. Each "<" starts a value that is padded, and each "^" one that is centred,
// in as many columns as the mark and its dots take.
constexpr std::array<std::u32string_view, 41> Form = {
    U"┌══════════════════════════════════════════════════════════════════════════┐",
    U"│ Single List   [X] │    CODING ACCURACY SUPPORT SYSTEM (CASS) REPORT      │",
    U"│ Multiple List [ ] │               Facsimile PS Form 3553                 │",
    U"└══════════════════════════════════════════════════════════════════════════┘",
    U"┌══════════════════════════════════════════════════════════════════════════┐",
    U"│S││                    CASS CERTIFICATE INFORMATION                       │",
    U"│O││───────────────────────────────────────────────────────────────────────│",
    U"│F││A1│ CASS Certified Company Name: Tarvendel, Inc.                       │",
    U"│T││  │────────────────────────────────────────────────────────────────────│",
    U"│W││ C│ Software Name, Version, Date Of Certification                      │",
    U"│A││ A│  KAV 2000, Version 1.5 6/22/94                                     │",
    U"│R││ S│────────────────────────────────────────────────────────────────────│",
    U"│E││ S│ Configuration: AAA                                                 │",
    U"└══════════════════════════════════════════════════════════════════════════┘",
    U"┌══════════════════════════════════════════════════════════════════════════┐",
    U"│L│B1 List Processor's Name       │B2 Date Processed│B3 ZIP4 Database Date │",
    U"│I│ <·····························│^················│^·····················│",
    U"│S│───────────────────────────────┼─────────────────┼──────────────────────│",
    U"│T│B4 Address List Name           │B5 # of Lists    │B6 Total Records      │",
    U"│ │ ^·····························│     1           │^·····················│",
    U"└══════════════════════════════════════════════════════════════════════════┘",
    U"┌══════════════════════════════════════════════════════════════════════════┐",
    U"│O│   CASS OUTPUT RATING          │ TOTAL CODED     │ PERCENT OF TOTAL (B6)│",
    U"│U│───────────────────────────────┼─────────────────┼──────────────────────│",
    U"│T│C1 Records Delivery Point Coded│^················│^·····················│",
    U"│P│───────────────────────────────┼─────────────────┼──────────────────────│",
    U"│U│C2 Records 5-DIGIT Coded (OPT) │                 │                      │",
    U"│T│───────────────────────────────┼─────────────────┼──────────────────────│",
    U"│ │C3 Records CR RT Coded (OPT)   │^················│^·····················│",
    U"└══════════════════════════════════════════════════════════════════════════┘",
    U"┌══════════════════════════════════════════════════════════════════════════┐",
    U"│ │D1 Signature Of Mailer:               │D2 Name & Address Of Mailer:     │",
    U"│M│                                      │                                 │",
    U"│A│______________________________________│ <·······························│",
    U"│I│  I certify that the mailing submitted│ <·······························│",
    U"│L│with this form has been Delivery Point│ <·······························│",
    U"│E│coded (as indicated above) using CASS │_________________________________│",
    U"│R│Certified software meeting all the re-│                                 │",
    U"│ │quirements of Domestic Mail Manual 530│Date Signed:                     │",
    U"└══════════════════════════════════════════════════════════════════════════┘",
    U"  PS Form 3553 Facsimile Oct 1992",
};

// A border is printed with the same line as a rule, but with plain frames a rule begins with a
// blank.
std::string DrawFrames(std::u32string_view picture, Frames frames) {
    std::string line = Glyphs(picture);
    // With graphics the corners and crossings stay as they are, and just the double line becomes a
    // single one.
    if (frames == Frames::Graphics)
        return TranslateChars(line, Glyphs(U"═"), Glyphs(U"─"));
    // Starts at 1 because each step looks at the character before. For example, "│S│───┼───│" ends
    // up as "|S| --+ --|". Borders are drawn with the double line, so they get no blank.
    for (std::size_t i = 1; i < picture.size(); ++i) {
        // The test reads the picture and not the line. In the line, the blank just put in would
        // make the next dash look like the start of a rule as well.
        if (picture[i] == U'─' && picture[i - 1] != U'─')
            line[i] = ' ';
    }
    // The two strings pair up by position: the four corners become blanks, both horizontal lines
    // become "-", and the last two become "|" and "+".
    return TranslateChars(line, Glyphs(U"┌┐└┘═─│┼"), "    --|+");
}

}  // namespace

// Returns one line for each row of Form. The rows are walked once, and each mark takes the next
// value from the list.
std::vector<std::string> CassFormLines(const CassStatistics& statistics, std::string_view listName,
                                       Frames frames) {
    // The mailer option must hold exactly these four texts in this order, or the binding does not
    // compile.
    const auto& [processor, mailer, street, city] = statistics.options.mailer;
    // The order is that of the marks in Form: three for B1 to B3, two for B4 and B6, two each for
    // C1 and C3, three for D2, so 12 in all. A mark added to the picture needs its value at the
    // same place here, because the loop takes the next one without looking for the end. The
    // entries are views into the arguments and copy no text.
    const std::vector<std::string_view> values = {processor,
                                                  statistics.dateProcessed,
                                                  statistics.databaseDate,
                                                  listName.substr(0, ListNameWidth),
                                                  statistics.totalRecords,
                                                  statistics.matched,
                                                  statistics.matchedPercent,
                                                  statistics.routeCoded,
                                                  statistics.routeCodedPercent,
                                                  mailer,
                                                  street,
                                                  city};
    auto value = values.begin();

    std::vector<std::string> lines;
    for (const std::u32string_view picture : Form) {
        std::string& line = lines.emplace_back(DrawFrames(picture, frames));
        // The search runs over the picture, which stays unchanged, and resumes one column after
        // the mark just filled.
        for (std::size_t at = 0; (at = picture.find_first_of(U"<^", at)) != picture.npos; ++at) {
            // A field reaches up to the first character that is not a dot. The mark below B2
            // stands in column 35, counted from 0, and the next frame in column 52, which gives a
            // width of 17. Another character must therefore follow the dots in the same row.
            const int width = static_cast<int>(picture.find_first_not_of(U'·', at + 1) - at);
            const auto fit = picture[at] == U'<' ? PadRight : CentreText;
            // The stretch replaced includes the mark and its dots, so none of them is printed. A
            // text of exactly this width leaves the columns to its right in place, so the next
            // mark's position still holds.
            line.replace(at, width, fit(*value++, width, ' '));
        }
    }
    return lines;
}

}  // namespace lettrova::zipcoding
