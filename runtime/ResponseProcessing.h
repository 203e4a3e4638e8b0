#pragma once

#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/ClientContext.h"
#include "runtime/Coding.h"
#include "runtime/Downloads.h"
#include "runtime/ErrorResponse.h"
#include "runtime/RequestBuilder.h"
#include "runtime/RequestBuilderFactory.h"
#include "runtime/Response.h"

namespace QuorvaneRuntime {

// The failure every reply is checked for first, in this order: a request that could not be
// built (415), a transport error (-1), a reply that is not HTTP (-2), a status outside the
// client's successful range (the status). None when the reply passed.
std::optional<ErrorResponse> replyFailure(const RawReply& reply, const ClientContext& client);

// The reply bytes read as UTF-8 text; bytes that are not UTF-8 give the empty text.
std::string utf8TextOrEmpty(const std::optional<std::vector<std::uint8_t>>& data);

template <typename T>
struct WithoutOptional {
    using type = T;
};
template <typename T>
struct WithoutOptional<std::optional<T>> {
    using type = T;
};

// Reads the reply of an operation without a reply body. The rvalue form takes the reply's
// bytes and header fields over; the other copies them.
std::expected<Response<Empty>, ErrorResponse> processRequestResponse(RawReply&& reply, const ClientContext& client);
std::expected<Response<Empty>, ErrorResponse> processRequestResponse(const RawReply& reply,
                                                                     const ClientContext& client);

// Reads the reply of an operation with a result: text, raw bytes, a downloaded file, an
// optional decodable value (an empty reply is none) or a decodable value. Takes the reply's
// bytes and header fields over into the result.
template <typename T>
std::expected<Response<T>, ErrorResponse> processDecodableRequestResponse(RawReply&& reply, ClientContext& client) {
    if (auto failure = replyFailure(reply, client)) return std::unexpected(std::move(*failure));
    URLResponse& response = *reply.response;
    auto success = [&](T body) {
        return Response<T>::fromHTTPResponse(std::move(response), std::move(body), std::move(reply.data));
    };
    auto failure = [&](std::optional<std::vector<std::uint8_t>> data, std::shared_ptr<const Error> error) {
        return std::unexpected(ErrorResponse{*response.statusCode, std::move(data), response, std::move(error)});
    };

    if constexpr (std::is_same_v<T, std::string>) {
        return success(utf8TextOrEmpty(reply.data));
    } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
        return success(reply.data.value_or(std::vector<std::uint8_t>{}));
    } else if constexpr (std::is_same_v<T, FileURL>) {
        auto stored = storeDownload(reply.data, reply.request.value_or(URLRequest{}), response, client.name());
        if (!stored) { return std::unexpected(ErrorResponse{400, reply.data, response, std::move(stored.error())}); }
        return success(std::move(*stored));
    } else {
        if (!reply.data || reply.data->empty()) {
            if constexpr (IsOptional<T>::value) {
                return success(T{});
            } else {
                return failure(std::nullopt, makeError(DecodableRequestBuilderError::emptyDataResponse()));
            }
        }
        using Decoded = typename WithoutOptional<T>::type;
        auto decoded = client.codableHelper.template decode<Decoded>(*reply.data);
        if (!decoded) return failure(std::move(reply.data), makeError(std::move(decoded.error())));
        return success(T(std::move(*decoded)));
    }
}

template <typename T>
std::expected<Response<T>, ErrorResponse> processDecodableRequestResponse(const RawReply& reply,
                                                                          ClientContext& client) {
    return processDecodableRequestResponse<T>(RawReply(reply), client);
}

// The reply reader of a builder for T: the one for operations without a reply body when T is
// Empty, the decoding one otherwise.
template <typename T>
typename RequestBuilder<T>::ReplyReader replyReaderFor(ClientContext& client) {
    if constexpr (std::is_same_v<T, Empty>) {
        return [&client](RawReply&& reply) { return processRequestResponse(std::move(reply), client); };
    } else {
        return [&client](RawReply&& reply) { return processDecodableRequestResponse<T>(std::move(reply), client); };
    }
}

}  // namespace QuorvaneRuntime
