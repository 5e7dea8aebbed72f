/*
 * Turns fields of the current record into printable text and hands finished text to the job's
 * destination. Lines and form feeds both pass through RoutedText, which drops them after a cancel,
 * applies a chosen filter and refuses special devices. DiskOutputActive then decides between the
 * destination file and the printer functions. A job must be open first, since the slot and that
 * flag come from its shared state.
 */
#include "print/output_items.h"

#include <optional>

#include "console/text.h"
#include "console/zip_codes.h"
#include "datastore/field_values.h"
#include "datastore/list_directory.h"
#include "datastore/list_layout.h"
#include "dialogue/progress.h"
#include "print/barcode.h"
#include "print/composition.h"
#include "print/destination.h"
#include "print/print_job.h"
#include "print/printers.h"
#include "print/record_filter.h"

namespace lettrova {

namespace {

constexpr int SequenceDigits = 4;

// What the router sends of a text, or nothing when the job takes no more or its device takes none.
std::optional<std::string> RoutedText(std::string_view given) {
    if (CancelRequested || PrintoutCancelled)
        return std::nullopt;
    std::string text(given);
    if (FilterChosen)
        ApplyFilterOptions(text, FieldType::None);
    if (IsSpecialDevice(PrintJob.slot)) {
        RefuseDevice(CurrentPrinter.name);
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::string DeliveryPointDigits() {
    // A stored code that is too short counts as missing, and the digits are then worked out from
    // the address.
    if (SpecialFields.deliveryPoint) {
        if (const std::string stored = GetRecordFieldText(*SpecialFields.deliveryPoint);
            stored.size() >= DeliveryPointWidth)
            return stored.substr(0, DeliveryPointWidth);
    }
    const std::optional<FieldDescriptor>& address = SpecialFields.deliveryAddress;
    return address ? DeliveryPointOf(GetRecordFieldText(*address)) : "";
}

std::string ZipText(bool withDeliveryPoint) {
    std::string zip = GetRecordZipText(HyphenatedZipWidth);
    RemoveBlanks(zip);
    // With the blanks gone, the length tells a whole code from a short one: 12345-6789 gets the
    // digits, 12345 is returned alone.
    return withDeliveryPoint && Length(zip) == HyphenatedZipWidth ? zip + DeliveryPointDigits()
                                                                  : zip;
}

std::string DataItemValue(const FieldDescriptor& item, int cut) {
    std::string text = GetRecordFieldText(item, {.flipName = true});
    // The cut counts from the field's width, not from the text's end: in a field 20 wide a cut of
    // 5 keeps 15 characters, so a text of 12 loses none.
    if (cut > 0)
        text = WithoutTrailingBlanks(SliceText(text, 1, item.width - cut));
    // A foreign code returns early, without its first character and without the field's mask.
    if (IsZipType(item.type) && IsForeignZip(text))
        return text.substr(1);
    if (item.type == FieldType::WalkingSequence)
        return SliceText(text, 1, SequenceDigits);
    return ApplyFieldMask(item, text);
}

std::string CommonItemValue(ItemCode code) {
    switch (code) {
        case ItemCode::FileName: return ListFileName();
        case ItemCode::RecordNumber: return Concat('[', CurrentRecNo, ']');
        case ItemCode::Blank: return " ";
        case ItemCode::Barcode: return BarcodeMarker + ZipText(false);
        case ItemCode::DeliveryPointBarcode: return BarcodeMarker + ZipText(true);
        default: return {};
    }
}

void RouteOutputLine(std::string_view given, bool withLineEnd) {
    const std::optional<std::string> text = RoutedText(given);
    if (!text)
        return;
    if (DiskOutputActive)
        WriteDestinationLine(*text, withLineEnd);
    else if (withLineEnd)
        PrintLine(*text);
    else
        PrintText(*text);
}

void RouteFormFeed() {
    const std::optional<std::string> text = RoutedText("\f");
    if (!text)
        return;
    if (DiskOutputActive)
        WriteDestinationLine(*text, false);
    else
        PrintPageEnd(*text);
}

void SendSpacingAndPitch(Spacing spacing, int pitch) {
    if (spacing == Spacing::Label)
        PrintText(PrinterCode::LabelSpacing);
    else if (spacing == Spacing::Six || spacing == Spacing::SixAndHalfLine)
        PrintText(PrinterCode::SixLines);
    else if (spacing == Spacing::Eight || spacing == Spacing::EightAlternate)
        PrintText(PrinterCode::EightLines);

    if (pitch == 10 || pitch == 12 || pitch == 16) {
        PrintText(pitch == 10   ? PrinterCode::Pitch10
                  : pitch == 12 ? PrinterCode::Pitch12
                                : PrinterCode::Pitch16);
        // The translator records pitch 10 and 12 when it meets their codes, but not 16, and text
        // for a destination file bypasses it, so the pitch is stored here.
        PrintJob.pitch = pitch;
    }
}

void EndItemJob() {
    if (PrintJob.slot >= DiskSlot)
        return;
    SendPrintText(PrinterCode::Reset);
    // Sent raw because the translator would count the two bytes as printed columns. The literal is
    // split because a 9 directly after \x1B would be read as another hex digit.
    if (Contains(CurrentPrinter.name, "HP Laser"))
        SendRawBytes(
            "\x1B"
            "9");
}

void RewriteHeader(const ScreenFiles& files, int number, const WindowRecord& header) {
    File file;
    Require(file.Open(files.headers, OpenMode::Update), files.headers);
    Require(file.WriteRecord(number, header), files.headers);
}

}  // namespace lettrova
