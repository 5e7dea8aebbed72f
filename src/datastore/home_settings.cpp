#include "datastore/home_settings.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "console/numbers.h"
#include "console/site_config.h"
#include "console/text.h"
#include "console/words.h"
#include "platform/files.h"
#include "platform/home.h"
#include "platform/ports.h"

namespace lettrova {

namespace {

// In the order of PortCode.
constexpr std::array<std::string_view, 7> PrinterPorts = {"LPT1", "LPT2", "LPT3", "DISK",
                                                          "COM1", "COM2", "PRN"};
constexpr std::array<std::string_view, 4> DialerPorts = {"COM1", "COM2", "COM3", "COM4"};
constexpr int LastPrinterRecord = 127;
constexpr int LastOutput = 11;
// A printer's line settings take a speed from 150 up, and 150 stands for 38400. The serial
// service's 110 would stand for 19200, which a slot without line settings has already.
constexpr int SlowestPrinterSpeed = 150;

static_assert(decltype(DirectoryHeader::managerPassword)::Capacity == MaxPasswordLength);

std::optional<int> NumberIn(std::string_view text, int low, int high) {
    const int number = ParseNumber(text);
    if (text != LongToText(number) || number < low || number > high)
        return std::nullopt;
    return number;
}

template <std::size_t N>
std::optional<int> PlaceIn(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto found = std::ranges::find(names, UpperCaseAscii(name));
    return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

// "9600,N,8,1" as the parameter byte of the serial service; 0 for no text.
std::optional<int> LineParameters(std::string_view text) {
    if (text.empty())
        return 0;
    for (int parameters = 1; parameters <= std::numeric_limits<Byte>::max(); ++parameters) {
        const LineSettings line = LineSettings::FromParameterByte(static_cast<Byte>(parameters));
        const char parity = "NOE"[static_cast<int>(line.parity)];
        if (UpperCaseAscii(text) ==
            Concat(line.baud, ',', parity, ',', line.dataBits, ',', line.stopBits))
            return parameters;
    }
    return std::nullopt;
}

// What the settings are read against: the names of those that have been read, and the refusals.
struct SettingsCheck {
    std::vector<std::pair<std::string_view, std::string>> known;  // section and key
    std::vector<RefusedSetting> refused;
};

// Reads one section's settings, and notes those that make no sense.
class Section {
public:
    Section(std::string_view name, SettingsCheck& check) : name_(name), check_(check) {}

    // Every setting is read through here, which is how the check learns the names it knows.
    std::string Text(std::string_view key) const {
        check_.known.emplace_back(name_, key);
        return HomeSetting(name_, key).value_or("");
    }

    void Refuse(std::string_view key) {
        check_.refused.push_back(
            {std::string(name_), std::string(key), HomeSettingLine(name_, key)});
    }

    // False, with the setting refused, when its text is longer than that.
    bool FitsIn(std::string_view key, std::size_t length) {
        if (Text(key).size() <= length)
            return true;
        Refuse(key);
        return false;
    }

    // An empty setting that the parser cannot use is no mistake.
    template <typename Target, typename Parse>
    void Take(std::string_view key, Target& target, Parse parse) {
        const std::string text = Text(key);
        if (const auto value = parse(text))
            target = static_cast<Target>(*value);
        else if (!text.empty())
            Refuse(key);
    }

    template <typename Target>
    void TakeNumber(std::string_view key, Target& target, int low, int high) {
        Take(key, target, [=](std::string_view text) { return NumberIn(text, low, high); });
    }

    void TakeSwitch(std::string_view key, Flag& target) {
        Take(key, target, [&](std::string_view) { return HomeSwitch(name_, key); });
    }

    void TakeCharacter(std::string_view key, char& target, char whenEmpty) {
        Take(key, target, [=](std::string_view text) -> std::optional<char> {
            if (text.size() > 1)
                return std::nullopt;
            return text.empty() ? whenEmpty : text.front();
        });
    }

private:
    std::string_view name_;
    SettingsCheck& check_;
};

// A drive is one of the home's one-letter folders or links.
bool IsDrive(char letter) {
    return IsLetter(letter) && GetDiskSpace(UpperCaseAscii(letter)).has_value();
}

// The last record of qz-print.tbl. While the table cannot be read any record will do: the printout
// then reports the table itself.
int LastTableRecord() {
    FileInfo table;
    if (Failed(GetFileInfo(PrinterTableName, table)))
        return LastPrinterRecord;
    return std::min<int>(LastPrinterRecord, static_cast<int>(table.size / PrinterRecordSize) - 1);
}

// Only a serial port takes line settings.
std::optional<int> PrinterLineParameters(std::string_view text, std::optional<int> port) {
    if (text.empty())
        return 0;
    const bool serial =
        port == static_cast<int>(PortCode::Com1) || port == static_cast<int>(PortCode::Com2);
    const std::optional<int> parameters = LineParameters(text);
    if (!serial || !parameters ||
        LineSettings::FromParameterByte(static_cast<Byte>(*parameters)).baud < SlowestPrinterSpeed)
        return std::nullopt;
    return parameters;
}

void ApplyPrinterSlot(Section& printers, int slot, DirectoryHeader& header) {
    const std::string key = Concat("slot", slot + 1);
    const std::string text = printers.Text(key);
    const std::optional<int> printer = NumberIn(TakeWord(text, 1), 0, LastTableRecord());
    const std::optional<int> port = PlaceIn(PrinterPorts, TakeWord(text, 2));
    const std::optional<int> line = PrinterLineParameters(TakeWord(text, 3), port);
    if (printer && port && line && TakeWord(text, 4).empty()) {
        header.printerSlots[slot] = {static_cast<Byte>(*printer), static_cast<PortCode>(*port)};
        header.printerLineParameters[slot] = static_cast<Byte>(*line);
    } else if (!text.empty()) {
        printers.Refuse(key);
    }
}

// The programs read the master password themselves, and pass over one that is too long.
void ApplyPasswords(Section passwords, DirectoryHeader& header) {
    if (passwords.FitsIn("manager", MaxPasswordLength))
        header.managerPassword = UpperCaseAscii(passwords.Text("manager"));
    passwords.FitsIn("master", MaxPasswordLength);
}

void ApplyPrinters(Section printers, DirectoryHeader& header) {
    for (int slot = 0; slot < PrinterSlotCount; ++slot)
        ApplyPrinterSlot(printers, slot, header);
    printers.TakeNumber("default_output", header.defaultOutput, 1, LastOutput);
    printers.TakeNumber("bar_characters", header.printerSelectionOption, 0, 2);
}

void ApplyDialer(Section dialer, DirectoryHeader& header) {
    dialer.Take("port", header.dialerPort,
                [](std::string_view text) { return PlaceIn(DialerPorts, text); });
    dialer.Take("line", header.dialerLineParameters, LineParameters);
}

void ApplySort(Section sort, DirectoryHeader& header) {
    sort.Take("drive", header.sortDrive, [](std::string_view text) -> std::optional<char> {
        if (text.empty())
            return '\0';
        return text.size() == 1 && IsDrive(text.front()) ? UpperCaseAscii(text.front())
                                                         : std::optional<char>();
    });
    sort.TakeNumber("expanded_memory_handles", header.expandedMemoryHandles, 0, 255);
}

void ApplySwitches(Section switches, DirectoryHeader& header) {
    switches.TakeSwitch("status_files", header.statusFilesOn);
    switches.TakeSwitch("print_on_entry", header.printOnEntry);
    switches.TakeSwitch("group_form_counter", header.groupFormCounter);
    switches.TakeSwitch("default_destination_name", header.defaultDestinationName);
    switches.TakeSwitch("first_barcode_variant", header.firstBarcodeVariant);
    switches.TakeSwitch("second_barcode_variant", header.secondBarcodeVariant);
    switches.TakeCharacter("name_flip", header.nameFlipCharacter, '^');
    switches.TakeCharacter("match_code_fill", header.matchCodeFill, ' ');
}

// The path is read where a file is looked for; each of its directories must be on a drive.
void CheckPath(Section dos) {
    const std::string path = dos.Text("path");
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view directory = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(rest.size(), directory.size() + 1));
        if (directory.size() >= 2 && directory[1] == ':' && !IsDrive(directory[0]))
            return dos.Refuse("path");
    }
}

// A line that sets nothing the suite knows: the heading of a section that it does not read, or one
// with more after its "]"; a line without "=", or a value for a name that it does not read. The
// lines under an unknown heading are not named again. An empty value sets nothing, and is no
// mistake. A line without "=" is named by its section alone, as it may hold a password.
void RefuseUnknownLines(SettingsCheck& check) {
    const auto isKnown = [&](std::string_view section, std::optional<std::string_view> key) {
        return std::ranges::any_of(check.known, [&](const auto& name) {
            return IsSameSettingName(name.first, section) &&
                   (!key || IsSameSettingName(name.second, *key));
        });
    };
    bool headingKnown = true;  // above the first heading, each line answers for itself
    for (const SettingsLine& line : ReadSettingsLines()) {
        if (line.isHeading) {
            headingKnown = isKnown(line.section, std::nullopt);
            if (!headingKnown || !line.key.empty())
                check.refused.push_back({line.section, "", line.number});
        } else if (headingKnown && !line.value) {
            check.refused.push_back({line.section, "", line.number});
        } else if (headingKnown && !line.value->empty() && !isKnown(line.section, line.key)) {
            check.refused.push_back({line.section, line.key, line.number});
        }
    }
}

void FindDrives(DirectoryHeader& header) {
    header.lastFloppyDrive = GetDiskSpace('B') ? 'B' : 'A';
    header.lastFixedDrive = 'C';
    for (char drive = 'D'; drive <= 'Z'; ++drive) {
        if (GetDiskSpace(drive))
            header.lastFixedDrive = drive;
    }
}

}  // namespace

std::string RefusedSetting::Text(std::size_t length) const {
    const std::string number = Concat(" (line ", line, ')');
    std::string setting = section.empty() ? key
                          : key.empty()   ? Concat('[', section, ']')
                                          : Concat('[', section, "] ", key);
    if (setting.size() + number.size() > length && !key.empty())
        setting = key;  // the line number tells the sections apart
    if (setting.size() + number.size() > length)
        setting.resize(length - std::min(length, number.size()));
    // Whatever the file holds, the report reaches a terminal as text.
    ControlsToBlanks(setting);
    std::ranges::replace(setting, '\x7F', ' ');
    return setting.empty() ? number.substr(1) : setting + number;
}

std::vector<RefusedSetting> ApplyHomeSettings(DirectoryHeader& header) {
    SettingsCheck check;
    ApplyPasswords({"passwords", check}, header);
    Section("terminal", check).TakeSwitch("mouse", header.mouseOption);
    ApplyPrinters({"printers", check}, header);
    ApplyDialer({"dialer", check}, header);
    ApplySort({"sort", check}, header);
    ApplySwitches({"switches", check}, header);
    CheckPath({"dos", check});
    RefuseUnknownLines(check);
    FindDrives(header);
    return std::move(check.refused);
}

}  // namespace lettrova
