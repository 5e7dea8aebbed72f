// What labels and forms share: the values of RecordBuffer, the router, and the job's start and end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "print/definitions.h"

namespace lettrova {

// From the Delivery Point Code field, or else from the address; empty when there is neither.
std::string DeliveryPointDigits();

// "12345-6789", with the delivery point after it if that is wanted and the code is whole.
std::string ZipText(bool withDeliveryPoint);

// The value of a data item as it is printed, without `cut` of its field's last characters.
std::string DataItemValue(const FieldDescriptor& item, int cut = 0);

// The system items that mean the same on a label and a form; empty for any other.
std::string CommonItemValue(ItemCode code);

// To the job's printer, file or device.
void RouteOutputLine(std::string_view text, bool withLineEnd = true);

// A form feed that follows the page's last line directly, however full the page is.
void RouteFormFeed();

void SendSpacingAndPitch(Spacing spacing, int pitch);

// Leaves a printer as it was found.
void EndItemJob();

// Rewrites a definition's header, whose counter has moved on.
void RewriteHeader(const ScreenFiles& files, int number, const WindowRecord& header);

}  // namespace lettrova
