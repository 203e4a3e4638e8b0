// The body of a negotiate reply: read as a redirect or a connection; what was read is written
// as a reply again and reads back the same.

#include <nlohmann/json.hpp>

#include "fuzz/FuzzCheck.h"
#include "signalr/NegotiateClient.h"

using QuorvaneSignalR::NegotiateClient;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto reply = NegotiateClient::readReply(fuzz::textOf(data, size));
    if (!reply) {
        // Every refusal, whatever its cause, must be reported as a negotiate failure.
        FUZZ_CHECK(reply.error().kind == QuorvaneSignalR::HubError::Kind::negotiateFailed, reply.error().description());
        return 0;
    }
    nlohmann::json written;
    if (reply->redirect) {
        // The rebuilt reply carries the redirect only as text, so that text must parse again as an
        // address.
        auto reparsed = QuorvaneSignalR::HubUrl::parse(reply->redirect->text());
        FUZZ_CHECK(reparsed.has_value(), "redirect address does not read again");
        written["url"] = reply->redirect->text();
        if (reply->redirectAccessToken) written["accessToken"] = *reply->redirectAccessToken;
    } else {
        // A reply that is not a redirect must have yielded a connection token.
        FUZZ_CHECK(!reply->connectionToken.empty(), "connection without a token");
        // The reply is rebuilt from the parsed values alone, as a JSON object with the field names
        // readReply reads.
        written["negotiateVersion"] = 1;
        written["connectionToken"] = reply->connectionToken;
        written["availableTransports"] = nlohmann::json::array();
        // Transports are written in their parsed order, because the checks below pair them by
        // index.
        for (const auto& transport : reply->transports) {
            written["availableTransports"].push_back(
                {{"transport", transport.name}, {"transferFormats", transport.transferFormats}});
        }
    }
    std::string text;
    try {
        text = written.dump();
    } catch (const nlohmann::json::type_error&) {
        // The address's host may percent-decode to bytes that are not UTF-8: no JSON text
        // carries that address back.
        return 0;
    }
    // The rebuilt text must read back with every field equal to what the first reading gave.
    auto again = NegotiateClient::readReply(text);
    FUZZ_CHECK(again.has_value(), again.error().description());
    FUZZ_CHECK(again->connectionToken == reply->connectionToken, "token changed");
    FUZZ_CHECK(again->redirectAccessToken == reply->redirectAccessToken, "redirect token changed");
    FUZZ_CHECK(again->redirect.has_value() == reply->redirect.has_value(), "redirect came or went");
    if (again->redirect) FUZZ_CHECK(again->redirect->text() == reply->redirect->text(), "redirect changed");
    FUZZ_CHECK(again->transports.size() == reply->transports.size(), "transports changed");
    // Transports are compared in order: both the name and the list of transfer formats must match
    // at each index.
    for (std::size_t i = 0; i < again->transports.size(); ++i) {
        FUZZ_CHECK(again->transports[i].name == reply->transports[i].name &&
                       again->transports[i].transferFormats == reply->transports[i].transferFormats,
                   "transport changed");
    }
    return 0;
}
