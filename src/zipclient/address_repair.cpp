#include "zipclient/address_repair.h"

#include <algorithm>
#include <array>

#include "console/text.h"
#include "console/words.h"
#include "print/barcode.h"
#include "resident/postal_words.h"
#include "resident/zip4_blocks.h"

namespace lettrova {

namespace {

bool IsDigitsOnly(std::string_view word) {
    return std::ranges::all_of(word, IsDigit);
}

std::string LastWord(std::string_view line) {
    return TakeWord(line, CountWords(line));
}

bool RepairPunctuation(std::string& line) {
    TrimTrailingBlanks(line);
    bool changed = std::erase(line, '.') > 0 || Contains(line, '-');
    std::ranges::replace(line, '-', ' ');

    // The first two words are looked at for a single letter or plain digits, not for a house
    // number, so the street address reader is of no use here.
    const std::string first = TakeWord(line, 1);
    if (first.size() == 1 && IsLetter(first.front())) {
        line = DeleteChars(line, FindWordStart(line, 1) + 1, 1);
        changed = true;
    } else if (IsDigitsOnly(first) && IsDigitsOnly(TakeWord(line, 2))) {
        if (const std::size_t blank = line.find(' '); blank != std::string::npos)
            line[blank] = '-';
        changed = true;
    }
    return changed;
}

// RES is written RS there, and the house number may follow the street.
bool RepairPuertoRicanLine(std::string& line) {
    if (const int position = FindTextFrom("RES ", UpperCaseAscii(line))) {
        line = DeleteChars(line, position + 1, 1);
        return true;
    }
    const std::string last = LastWord(line);
    if (!IsDigitsOnly(last))
        return false;
    line = Concat(last, ' ', TakeWords(line, 1, CountWords(line) - 1));
    return true;
}

}  // namespace

void TranslateRouteBox(std::string& line) {
    // A route is known by the first two letters of the line, however its word goes on: RR, RURAL,
    // HC, HIGHWAY.
    const std::string_view start = WithoutLeadingBlanks(line).substr(0, 2);
    const auto startsWith = [start](std::string_view letters) {
        return CompareTextNoCase(start, letters) == 0;
    };
    if (!std::ranges::any_of(std::array{"RR", "HC", "HI", "RU"}, startsWith))
        return;

    const std::string upper = UpperCaseAscii(line);
    for (const std::string_view word : {"BUZON ", "BZN "}) {
        if (const std::size_t found = upper.find(word); found != std::string::npos) {
            line.replace(found + 1, word.size() - 1, "OX ");
            return;
        }
    }
}

bool RepairAddressLine(AddressAttempt& attempt) {
    const std::string state = UpperCaseAscii(SliceText(attempt.state, 1, 2));
    bool again = RepairPunctuation(attempt.line);

    if (state.size() == 2 && !IsStateCode(state)) {
        if (const std::string swapped{state[1], state[0]}; IsStateCode(swapped)) {
            attempt.state = swapped;
            again = true;
        }
    } else if (!again && state == "PR") {
        again = RepairPuertoRicanLine(attempt.line);
    } else if (!again && state == "NE") {
        // It may have been meant as a direction.
        attempt.state.clear();
        again = true;
    }

    if (UpperCaseAscii(LastWord(attempt.line)) == "FRONT") {
        attempt.line += " ST";
        again = true;
    }
    return again;
}

char PostnetCheckDigit(std::string_view zip, std::string_view deliveryPoint) {
    const char digit =
        ZipTextCheckDigit(Concat(zip, Length(zip) >= ZipPlus4Width ? deliveryPoint : ""));
    return digit == '\0' ? ' ' : digit;
}

}  // namespace lettrova
