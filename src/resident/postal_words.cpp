/*
 * Answers whether a word is a street suffix, direction, unit designator or state code, from fixed
 * lists of spellings. Each function builds its lookup map on its first call and keeps it from then
 * on. The results are views into string literals, so they stay valid for the whole run.
 */
#include "resident/postal_words.h"

#include <algorithm>
#include <unordered_map>

namespace lettrova {

namespace {

// Spellings, written as groups between blanks in which the standard form comes first: "AVE/AVENUE".
class Spellings {
public:
    // Stores views, so the text passed in must outlive the object.
    explicit Spellings(std::string_view groups) {
        std::string_view standard;
        for (bool first = true; !groups.empty();) {
            const std::size_t end = std::min(groups.find_first_of(" /"), groups.size());
            if (first)
                standard = groups.substr(0, end);
            forms_[groups.substr(0, end)] = standard;
            // A slash keeps the group going, and anything else ends it. In "N/NORTH/NO S/SOUTH",
            // NORTH and NO map to N, and the blank after NO makes S the next standard form.
            first = !groups.substr(end).starts_with('/');
            groups.remove_prefix(std::min(end + 1, groups.size()));
        }
    }

    std::string_view Standard(std::string_view word) const {
        const auto found = forms_.find(word);
        return found == forms_.end() ? std::string_view() : found->second;
    }

private:
    std::unordered_map<std::string_view, std::string_view> forms_;
};

}  // namespace

std::string_view StandardSuffix(std::string_view word) {
    // Each piece of the literal but the last ends in a blank, without which the words on either
    // side of the join would run together.
    static const Spellings suffixes(
        "ALY/ALLEY AVE/AVENUE/AV/AVEN BLVD/BOULEVARD/BOUL BND/BEND BYP/BYPASS CIR/CIRCLE/CIRC "
        "CRES/CRESCENT CSWY/CAUSEWAY CT/COURT/CRT CTR/CENTER/CENTRE CV/COVE DR/DRIVE/DRV "
        "EXPY/EXPRESSWAY EXT/EXTENSION FWY/FREEWAY GRV/GROVE HL/HILL HOLW/HOLLOW HTS/HEIGHTS "
        "HWY/HIGHWAY LN/LANE LNDG/LANDING LOOP MALL MNR/MANOR PARK PASS PATH PIKE "
        "PKWY/PARKWAY/PKY PL/PLACE PLZ/PLAZA PT/POINT RD/ROAD RDG/RIDGE ROW RUN SQ/SQUARE "
        "ST/STREET/STR TER/TERRACE/TERR TPKE/TURNPIKE TRCE/TRACE TRL/TRAIL VW/VIEW WALK WAY/WY "
        "XING/CROSSING");
    return suffixes.Standard(word);
}

std::string_view StandardDirection(std::string_view word) {
    static const Spellings directions(
        "N/NORTH/NO S/SOUTH/SO E/EAST W/WEST NE/NORTHEAST NW/NORTHWEST SE/SOUTHEAST SW/SOUTHWEST");
    return directions.Standard(word);
}

std::string_view StandardUnit(std::string_view word) {
    // The # is a designator in its own right, so # 4 is read as unit 4.
    static const Spellings units(
        "# APT/APARTMENT BLDG/BUILDING BSMT/BASEMENT DEPT/DEPARTMENT FL/FLOOR/FLR FRNT LBBY/LOBBY "
        "LOT LOWR/LOWER OFC/OFFICE PH/PENTHOUSE REAR RM/ROOM SPC/SPACE STE/SUITE TRLR/TRAILER UNIT "
        "UPPR/UPPER");
    return units.Standard(word);
}

bool IsStateCode(std::string_view word) {
    static const Spellings states(
        "AL AK AZ AR CA CO CT DC DE FL GA GU HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO MT NE NV "
        "NH NJ NM NY NC ND OH OK OR PA PR RI SC SD TN TX UT VT VA VI WA WV WI WY");
    // A code stands alone in its group and is its own standard form, so an empty answer means an
    // unknown code.
    return !states.Standard(word).empty();
}

}  // namespace lettrova
