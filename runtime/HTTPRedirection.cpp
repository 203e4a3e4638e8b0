/*
 * Builds the request for the next redirect hop by copying the current one. It then changes the
 * URL, may turn the method into GET without a body, and drops credential fields when the origin
 * changes.
 */
#include "runtime/HTTPRedirection.h"

#include "runtime/URLParts.h"

namespace QuorvaneRuntime {

namespace {

bool turnsIntoGet(const std::string& method, std::int64_t statusCode) {
    // A 303 turns any method but HEAD or GET into GET. For example, PUT followed by 303 becomes
    // GET.
    if (statusCode == 303) return method != "HEAD" && method != "GET";
    // 301 and 302 change only POST, while 307 and 308 keep the method and the body.
    return (statusCode == 301 || statusCode == 302) && method == "POST";
}

}  // namespace

std::optional<URLRequest> redirectedRequest(const URLRequest& current, std::int64_t statusCode,
                                            std::string_view location) {
    if (!isRedirectStatus(statusCode)) return std::nullopt;
    auto from = URLParts::parse(current.url);
    auto to = URLParts::parse(location);
    if (!from || !to) return std::nullopt;
    if (to->scheme != "http" && to->scheme != "https") return std::nullopt;
    // Going from http to https is allowed; only leaving https is refused.
    if (from->scheme == "https" && to->scheme != "https") return std::nullopt;

    URLRequest next = current;
    next.url = std::string(location);
    if (turnsIntoGet(current.httpMethod, statusCode)) {
        next.httpMethod = "GET";
        next.httpBody.reset();
        // These fields described the removed body, so they go with it.
        next.allHTTPHeaderFields.erase("Content-Type");
        next.allHTTPHeaderFields.erase("Content-Length");
    }
    if (!from->sameOrigin(*to)) {
        for (const char* field : {"Authorization", "Proxy-Authorization", "Cookie"}) {
            next.allHTTPHeaderFields.erase(field);
        }
    }
    return next;
}

}  // namespace QuorvaneRuntime
