/*
 * Negotiates a hub connection. It POSTs to the negotiate endpoint and reads the JSON reply,
 * following redirect replies to new hub addresses until one returns a connection token and a
 * transport list. readReply turns a single body into either a redirect or a final answer, and
 * negotiate loops over it. A redirect's access token is carried into the following requests and
 * into the result. Transport entries are read leniently: values of the wrong JSON type are skipped
 * instead of failing the negotiation.
 */
#include "signalr/NegotiateClient.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/foundation/BoundedJSON.h"
#include "platform/foundation/HTTPHeaderValue.h"
#include "signalr/HeaderValue.h"

namespace QuorvaneSignalR {

namespace {

HubError negotiateError(std::string message) { return HubError(HubError::Kind::negotiateFailed, std::move(message)); }

// A missing field and a non-string field both give nothing. So a numeric "error", for example, is
// not treated as an error.
std::optional<std::string> stringField(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// A missing or non-array list gives an empty vector. An entry without a string "transport" is kept
// with an empty name.
std::vector<AvailableTransport> parseTransports(const nlohmann::json& reply) {
    std::vector<AvailableTransport> transports;
    auto list = reply.find("availableTransports");
    if (list == reply.end() || !list->is_array()) return transports;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        AvailableTransport transport;
        transport.name = stringField(entry, "transport").value_or("");
        if (auto formats = entry.find("transferFormats"); formats != entry.end() && formats->is_array()) {
            for (const auto& format : *formats) {
                if (format.is_string()) transport.transferFormats.push_back(format);
            }
        }
        transports.push_back(std::move(transport));
    }
    return transports;
}

}  // namespace

bool AvailableTransport::supportsText() const {
    // The match is exact and case-sensitive, so "text" does not count.
    return std::ranges::find(transferFormats, "Text") != transferFormats.end();
}

const AvailableTransport* NegotiateResult::find(std::string_view name) const {
    // Returns the first entry with that name. The pointer is valid only while transports is left
    // unchanged.
    auto found = std::ranges::find(transports, name, &AvailableTransport::name);
    return found == transports.end() ? nullptr : &*found;
}

std::expected<NegotiateResult, HubError> NegotiateClient::negotiate(const HubUrl& hubUrl,
                                                                    const std::function<std::string()>& accessToken) {
    HubUrl url = hubUrl;
    std::optional<std::string> redirectToken;
    // At most maximumRedirects + 1 requests are made (101). If the last one is still a redirect,
    // the limit error below is returned.
    for (int redirects = 0; redirects <= maximumRedirects; ++redirects) {
        HttpRequest request;
        request.method = "POST";
        request.url = url.httpForm().appendingPathSegment("negotiate").appendingQuery("negotiateVersion", "1").text();
        request.timeout = requestTimeout_;
        // Once a redirect has supplied a token, that token is used for every later request and the
        // provider is no longer asked. A later redirect without a token keeps the earlier one.
        std::string token = redirectToken ? *redirectToken : (accessToken ? accessToken() : std::string());
        auto authorization = bearerAuthorization(token);
        if (!authorization) return std::unexpected(std::move(authorization.error()));
        if (*authorization) request.headers.push_back("Authorization: " + **authorization);

        auto response = http_.perform(request);
        if (!response) {
            // A cancel gets its own error kind, so callers can tell a requested stop apart from a
            // failed negotiation.
            if (response.error().kind == HttpError::Kind::canceled) {
                return std::unexpected(
                    HubError(HubError::Kind::canceled, "The connection was stopped during negotiation."));
            }
            return std::unexpected(negotiateError("Negotiate failed: " + response.error().message));
        }
        // Only 200 is accepted. Any other 2xx fails as well.
        if (response->statusCode != 200) {
            return std::unexpected(
                negotiateError("Negotiate failed with status code " + std::to_string(response->statusCode) + "."));
        }
        auto reply = readReply(response->body);
        if (!reply) return std::unexpected(std::move(reply.error()));
        if (reply->redirect) {
            url = std::move(*reply->redirect);
            if (reply->redirectAccessToken) redirectToken = std::move(reply->redirectAccessToken);
            continue;
        }
        // url is the last redirect target, which is where the transports connect. accessToken is
        // set only if a redirect supplied one.
        return NegotiateResult{url, std::move(reply->connectionToken), std::move(reply->transports), redirectToken};
    }
    return std::unexpected(negotiateError("Negotiate redirection limit exceeded."));
}

std::expected<NegotiateReply, HubError> NegotiateClient::readReply(std::string_view body) {
    auto parsed = QuorvanePlatform::parseBoundedJSON(body);
    if (!parsed || !parsed->is_object()) {
        return std::unexpected(negotiateError("Negotiate reply is not a JSON object."));
    }
    const nlohmann::json& reply = *parsed;
    // An "error" string takes precedence over every other field, including "url".
    if (auto error = stringField(reply, "error")) {
        return std::unexpected(negotiateError("Negotiate failed: " + *error));
    }
    NegotiateReply result;
    // Any "url" string makes the reply a redirect. Connection fields in the same reply are not
    // read.
    if (auto redirect = stringField(reply, "url")) {
        auto next = HubUrl::parse(*redirect);
        if (!next) return std::unexpected(negotiateError("Negotiate redirect to an invalid address."));
        result.redirect = std::move(*next);
        result.redirectAccessToken = stringField(reply, "accessToken");
        // The token is checked here, so it fails before any request could put it in a header.
        if (result.redirectAccessToken && !QuorvanePlatform::isSafeHTTPHeaderValue(*result.redirectAccessToken)) {
            return std::unexpected(negotiateError("Negotiate redirect with an access token that no header may carry."));
        }
        return result;
    }
    auto version = reply.find("negotiateVersion");
    // A version of 1 or higher reads "connectionToken". A missing, zero or non-integer version
    // reads "connectionId" instead.
    bool versionOne = version != reply.end() && version->is_number_integer() && version->get<int>() >= 1;
    auto id = stringField(reply, versionOne ? "connectionToken" : "connectionId");
    // An empty id is treated the same as a missing one.
    if (!id || id->empty()) return std::unexpected(negotiateError("Negotiate reply has no connection id."));
    result.connectionToken = std::move(*id);
    // The list may be empty. Choosing a transport from it is left to the caller.
    result.transports = parseTransports(reply);
    return result;
}

}  // namespace QuorvaneSignalR
