// The shape of a ZIP code.
#pragma once

#include <string_view>

namespace lettrova {

inline constexpr int ZipWidth = 5;
inline constexpr int AddOnWidth = 4;
inline constexpr int ZipPlus4Width = ZipWidth + AddOnWidth;
inline constexpr int HyphenatedZipWidth = ZipPlus4Width + 1;  // 12345-6789
inline constexpr int DeliveryPointWidth = 2;

// A leading ":" or "[" marks an address that is not for the Postal Service.
constexpr bool IsForeignZip(std::string_view zip) {
    return zip.starts_with(':') || zip.starts_with('[');
}

}  // namespace lettrova
