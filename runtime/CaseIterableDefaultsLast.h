#pragma once

#include "runtime/WireEnum.h"

namespace QuorvaneRuntime {

// The mark of an enumeration whose cases can be listed and travel as their wire texts: what
// the services' interface calls CaseIterableDefaultsLast. It adds no behaviour, and nothing in
// either client requires it; a host may constrain code of its own with it.
template <typename T>
concept CaseIterableDefaultsLast = WireEnum<T>;

}  // namespace QuorvaneRuntime
