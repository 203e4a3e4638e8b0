#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

// The result value of operations without a reply body.
struct Empty {
    bool operator==(const Empty&) const = default;
};

// A successful reply: status, header fields, decoded body and the raw body as received.
template <typename T>
struct Response {
    std::int64_t statusCode = 0;
    Headers header;
    T body{};
    std::optional<std::vector<std::uint8_t>> bodyData;

    // Status and header fields taken from an HTTP reply.
    static Response fromHTTPResponse(const URLResponse& response, T body,
                                     std::optional<std::vector<std::uint8_t>> bodyData) {
        return Response{response.statusCode.value_or(0), response.allHeaderFields, std::move(body),
                        std::move(bodyData)};
    }
    // The same, taking the reply's header fields over instead of copying them.
    static Response fromHTTPResponse(URLResponse&& response, T body,
                                     std::optional<std::vector<std::uint8_t>> bodyData) {
        return Response{response.statusCode.value_or(0), std::move(response.allHeaderFields), std::move(body),
                        std::move(bodyData)};
    }
};

}  // namespace QuorvaneRuntime
