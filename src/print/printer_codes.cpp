/*
 * Expands the codes in a text into the bytes of one printer's definition and moves the job's
 * position, pitch and spacing along; for files it strips them instead. The translator remembers
 * between calls which codes are switched on, so one object has to see a printer's coded text in
 * order.
 */
#include "print/printer_codes.h"

#include <algorithm>

#include "console/text.h"

namespace lettrova {

namespace {

constexpr char CodeLead = '{';
constexpr int TabInterval = 8;

// False for a character that is no carriage return, line feed or form feed.
bool FollowPaperMotion(char c, PrintJobState& job) {
    switch (c) {
        case '\r': job.column = 1; return true;
        case '\n': ++job.line; return true;
        case '\f':
            job.line = 1;
            ++job.pageNumber;
            return true;
        default: return false;
    }
}

}  // namespace

std::string CodeTranslator::Translate(std::string_view text, PrintJobState& job) {
    std::string bytes;
    for (auto next = text.begin(); next != text.end();) {
        const char c = *next++;
        if (FollowPaperMotion(c, job)) {
            bytes += c;
        } else if (c == '\b') {
            bytes.append(job.column > 1 ? 1 : 0, c);
            job.column = std::max(job.column - 1, 1);
        } else if (c == '\t') {
            // In column 5 this gives 8 - 4 = 4 blanks and moves to column 9; in column 9 it gives
            // a full 8.
            const int blanks = TabInterval - (job.column - 1) % TabInterval;
            bytes.append(blanks, ' ');
            job.column += blanks;
        } else if (static_cast<Byte>(c) <= PrinterCodeCount) {
            bytes += CodeFor(c, job);
        } else if (c != CodeLead) {
            bytes += c;
            ++job.column;
        } else if (next != text.end()) {
            bytes += CodeFor(*next++, job);
        }
    }
    return bytes;
}

std::string_view CodeTranslator::CodeFor(char name, PrintJobState& job) {
    // The low five bits are the same for "B", "b" and \x02, giving index 1. A zero character gives
    // -1 and yields nothing.
    const int index = (name & 0x1F) - 1;
    if (static_cast<Byte>(name) >= 0x80 || index < 0 || index >= PrinterCodeCount)
        return {};
    switch ('A' + index) {
        case 'A': job.pitch = 12; break;
        case 'W': job.pitch = 10; break;
        case 'N': job.linesPerInch = 8; break;
        case 'X': job.linesPerInch = 6; break;
        default:
            // The bit is flipped before it is read, so the first use sends the on code and the
            // second the off code. The four letters above skip this and send their on code at each
            // use.
            if (!switchedOn_.flip(index)[index])
                return printer_.offCodes[index];
    }
    return printer_.onCodes[index];
}

std::string WithoutPrinterCodes(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const char c = text.front();
        text.remove_prefix(c == CodeLead ? std::min<std::size_t>(2, text.size()) : 1);
        // A closing brace right after a code goes with it: "{B}bold" leaves "bold".
        if (c == CodeLead && text.starts_with('}'))
            text.remove_prefix(1);
        else if (c != CodeLead && !IsControl(c))
            plain += c;
    }
    return plain;
}

}  // namespace lettrova
