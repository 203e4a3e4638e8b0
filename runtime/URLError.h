/*
 * Describes a failure of URL loading as a numeric code with a text description, and formats the
 * pair for display.
 */
#pragma once

#include <string>

namespace QuorvaneRuntime {

// A failure of URL loading itself: the exchange did not produce a reply to interpret.
struct URLError {
    // The codes are negative integers. describeError prints them as numbers, so changing a value
    // changes the text shown.
    enum class Code : int {
        unknown = -1,
        cancelled = -999,
        badURL = -1000,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        httpTooManyRedirects = -1007,
        badServerResponse = -1011,
        userCancelledAuthentication = -1012,
        secureConnectionFailed = -1200,
        serverCertificateUntrusted = -1202,
    };

    Code code = Code::unknown;
    std::string description;

    friend bool operator==(const URLError&, const URLError&) = default;
};

// For example, timedOut with the description "late" gives "URLError(-1001): late".
inline std::string describeError(const URLError& error) {
    return "URLError(" + std::to_string(static_cast<int>(error.code)) + "): " + error.description;
}

}  // namespace QuorvaneRuntime
