// The shipped texts that the dialogue library itself shows.
#pragma once

#include "dialogue/text_ids.h"

namespace lettrova::own_texts {

inline constexpr MessageId ConfirmCancel{20};
inline constexpr MessageId DiskLow{58};
inline constexpr MessageId DiskVeryLow{59};
inline constexpr MessageId DiskIsFull{60, true};
inline constexpr MessageId CannotOpenScreenFile{144, true};

inline constexpr MenuId LongJob{9};
inline constexpr MenuId ChoiceBox{37};

}  // namespace lettrova::own_texts
