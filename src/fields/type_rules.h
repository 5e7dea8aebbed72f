// Which fields may be given which type.
#pragma once

#include <optional>
#include <string_view>

#include "dialogue/screen.h"

namespace lettrova {

inline constexpr int MaxMatchCodeWidth = 40;
inline constexpr std::string_view LookupMustBeBuilt = "Look Up fields must be built";

// Gives a field of the layout another type, with the class and mask that go with it. Otherwise the
// result says why not, and nothing has changed.
std::optional<std::string_view> RetypeField(Screen& layout, FieldNumber number, FieldType type);

}  // namespace lettrova
