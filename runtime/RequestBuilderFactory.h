#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dispatch/DispatchQueue.h"
#include "runtime/Error.h"
#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

class RequestBuilderBase;

// What the transport reports for one execution of a builder, before the result type is known.
struct RawReply {
    // The request as it was sent; absent when it could not be built.
    std::optional<URLRequest> request;
    std::optional<std::vector<std::uint8_t>> data;
    std::optional<URLResponse> response;
    // The transport's error (a code -1 failure) ...
    std::shared_ptr<const Error> error;
    // ... or the error that kept the request from being built or encoded (a code 415 failure).
    std::shared_ptr<const Error> buildError;
};

// The transport half of a builder: sends one builder's request. Made by the client's
// RequestBuilderFactory; the reply's reading by result type is the builder's own half.
class RequestExecutor {
public:
    virtual ~RequestExecutor() = default;
    // Sends `builder`'s request, attaches the running task to `builder.requestTask`, and calls
    // `onReply` exactly once, asynchronously, on `queue`.
    virtual void execute(const std::shared_ptr<RequestBuilderBase>& builder,
                         std::shared_ptr<QuorvanePlatform::DispatchQueue> queue,
                         std::function<void(RawReply)> onReply) = 0;
};

// Supplies the transports of a client's builders: one for operations whose reply body is not
// decoded, one for operations whose result is decoded.
class RequestBuilderFactory {
public:
    virtual ~RequestBuilderFactory() = default;
    virtual std::shared_ptr<RequestExecutor> nonDecodableBuilder() const = 0;
    virtual std::shared_ptr<RequestExecutor> decodableBuilder() const = 0;
};

}  // namespace QuorvaneRuntime
