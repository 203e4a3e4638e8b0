#pragma once

#include <array>

#include "runtime/WireEnum.h"

namespace QuorvaneRuntime {

// The methods a request may use; made from text by exact, case-sensitive comparison.
enum class HTTPMethod { options, get, head, post, put, patch, delete_, trace, connect };

constexpr auto wireCases(HTTPMethod) {
    return std::array{enumCase(HTTPMethod::options, "OPTIONS"), enumCase(HTTPMethod::get, "GET"),
                      enumCase(HTTPMethod::head, "HEAD"),       enumCase(HTTPMethod::post, "POST"),
                      enumCase(HTTPMethod::put, "PUT"),         enumCase(HTTPMethod::patch, "PATCH"),
                      enumCase(HTTPMethod::delete_, "DELETE"),  enumCase(HTTPMethod::trace, "TRACE"),
                      enumCase(HTTPMethod::connect, "CONNECT")};
}

}  // namespace QuorvaneRuntime
