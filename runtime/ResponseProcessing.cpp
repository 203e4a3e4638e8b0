/*
 * Gates every reply and reads the replies of operations without a result body. replyFailure is
 * called before any body is read. Once it passes, the reply is HTTP and its status lies within the
 * client's successful range. utf8TextOrEmpty checks the whole body as UTF-8 before the bytes are
 * returned as text.
 */
#include "runtime/ResponseProcessing.h"

namespace QuorvaneRuntime {

std::optional<ErrorResponse> replyFailure(const RawReply& reply, const ClientContext& client) {
    if (reply.buildError) return ErrorResponse{415, std::nullopt, std::nullopt, reply.buildError};
    if (reply.error) return ErrorResponse{-1, reply.data, reply.response, reply.error};
    if (!reply.response || !reply.response->isHTTP()) {
        return ErrorResponse{-2, reply.data, reply.response,
                             makeError(DecodableRequestBuilderError::nilHTTPResponse())};
    }
    auto status = *reply.response->statusCode;
    if (!client.configuration.successfulStatusCodeRange().contains(status)) {
        return ErrorResponse{status, reply.data, reply.response,
                             makeError(DecodableRequestBuilderError::unsuccessfulHTTPStatusCode())};
    }
    return std::nullopt;
}

std::string utf8TextOrEmpty(const std::optional<std::vector<std::uint8_t>>& data) {
    if (!data) return {};
    const auto& bytes = *data;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::uint8_t lead = bytes[i];
        // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
        // 11110xxx is 4. A continuation byte or 0xF8 and above gives 0, and the text is rejected.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > bytes.size()) return {};
        // Masks off the length marker. For length 3, 0x7F >> 3 is 0x0F, which keeps the four
        // payload bits of 1110xxxx.
        std::uint32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return {};
            codePoint = (codePoint << 6) | (bytes[i + k] & 0x3F);
        }
        static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects a longer encoding than needed. For example, C0 80 decodes to 0, which is below
        // 0x80, the least value a two-byte form may carry.
        bool overlong = codePoint < smallest[length];
        bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        if (overlong || surrogate || codePoint > 0x10FFFF) return {};
        i += length;
    }
    return std::string(bytes.begin(), bytes.end());
}

std::expected<Response<Empty>, ErrorResponse> processRequestResponse(RawReply&& reply, const ClientContext& client) {
    if (auto failure = replyFailure(reply, client)) return std::unexpected(std::move(*failure));
    return Response<Empty>::fromHTTPResponse(std::move(*reply.response), Empty{}, std::move(reply.data));
}

std::expected<Response<Empty>, ErrorResponse> processRequestResponse(const RawReply& reply,
                                                                     const ClientContext& client) {
    // Copies the reply so the rvalue form can move out of the copy, leaving the caller's reply
    // untouched.
    return processRequestResponse(RawReply(reply), client);
}

}  // namespace QuorvaneRuntime
