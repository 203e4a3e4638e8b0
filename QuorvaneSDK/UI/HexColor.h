#pragma once

#include <string_view>

#include "platform/ui/ViewColor.h"

namespace QuorvaneSDK {

// The colour of a hexadecimal text: "RRGGBB" opaque or "AARRGGBB", with or without a leading
// "#", in either case, blanks around it ignored. Never fails: a text of another length gives a
// fully transparent colour, and digits are read only up to the first character that is not one.
QuorvanePlatform::ViewColor colorWithHex(std::string_view hex);

}  // namespace QuorvaneSDK
