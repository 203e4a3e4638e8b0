/*
 * Decides whether a loopback request carries the one configured user's credential, and when it
 * does not, writes a 401 reply with a challenge. admits picks the check by scheme. Basic compares
 * the whole Authorization value with "Basic " plus the Base64 of user:password. Digest splits the
 * value into parameters and requires username, realm and the gate's nonce to match. It then
 * recomputes the MD5 response from those parameters and compares it. The nonce is a fixed member,
 * so every challenge and every check use the same one.
 */
#include "loopback/HTTPAuthenticationGate.h"

#include <openssl/evp.h>

#include <map>

#include "platform/foundation/Base64.h"

namespace test_support {

namespace {

// Gives lowercase hex, two characters per digest byte, so an MD5 digest becomes 32 characters.
std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char hex[] = "0123456789abcdef";
    std::string result;
    for (unsigned int i = 0; i < length; ++i) {
        result += hex[digest[i] >> 4];
        result += hex[digest[i] & 0x0F];
    }
    return result;
}

// name=value and name="value" pairs after the scheme.
std::map<std::string, std::string> digestParameters(const std::string& text) {
    // Pairs are split on spaces and commas. A quoted value ends at the next quote, with no escape
    // handling, and an unclosed quote takes the rest of the text. A later duplicate name replaces
    // the earlier one. For example, `username="u", nc=01` gives username=u and nc=01.
    std::map<std::string, std::string> parameters;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == ',')) ++pos;
        auto equals = text.find('=', pos);
        // Reading stops when no '=' is left, so any trailing text without one is dropped.
        if (equals == std::string::npos) break;
        std::string name = text.substr(pos, equals - pos);
        pos = equals + 1;
        std::string value;
        if (pos < text.size() && text[pos] == '"') {
            auto close = text.find('"', pos + 1);
            value = text.substr(pos + 1, close - pos - 1);
            pos = close == std::string::npos ? text.size() : close + 1;
        } else {
            auto comma = text.find(',', pos);
            value = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            pos = comma == std::string::npos ? text.size() : comma;
        }
        parameters[name] = value;
    }
    return parameters;
}

}  // namespace

HTTPAuthenticationGate::HTTPAuthenticationGate(Scheme scheme, std::string user, std::string password, std::string realm)
    : scheme_(scheme), user_(std::move(user)), password_(std::move(password)), realm_(std::move(realm)) {}

bool HTTPAuthenticationGate::admits(const httplib::Request& request, httplib::Response& response) const {
    auto authorization = request.get_header_value("Authorization");
    bool matches =
        scheme_ == Scheme::basic ? basicMatches(authorization) : digestMatches(request.method, authorization);
    if (matches) return true;
    response.status = 401;
    if (scheme_ == Scheme::basic) {
        response.set_header("WWW-Authenticate", "Basic realm=\"" + realm_ + "\"");
    } else {
        response.set_header("WWW-Authenticate",
                            "Digest realm=\"" + realm_ + "\", nonce=\"" + nonce_ + "\", qop=\"auth\", algorithm=MD5");
    }
    response.set_content("unauthorised", "text/plain");
    return false;
}

bool HTTPAuthenticationGate::basicMatches(const std::string& authorization) const {
    // This is an exact string match, so the scheme word in another case, or with other spacing,
    // fails.
    return authorization == "Basic " + QuorvanePlatform::base64Encode(user_ + ":" + password_);
}

bool HTTPAuthenticationGate::digestMatches(const std::string& method, const std::string& authorization) const {
    // Only a value that starts with "Digest " is read, and the 7 characters of that prefix are cut
    // off before parsing.
    if (authorization.rfind("Digest ", 0) != 0) return false;
    auto parameters = digestParameters(authorization.substr(7));
    // Absent parameters read as empty strings through operator[], which adds them to the map.
    if (parameters["username"] != user_ || parameters["realm"] != realm_ || parameters["nonce"] != nonce_) {
        return false;
    }
    // HA1 is the MD5 of user, realm and password, and HA2 is the MD5 of the method and the
    // client's uri. The expected response is the MD5 of HA1, nonce, nc, cnonce, qop and HA2 joined
    // by colons. All parameter values are used exactly as the client sent them.
    auto ha1 = md5Hex(user_ + ":" + realm_ + ":" + password_);
    auto ha2 = md5Hex(method + ":" + parameters["uri"]);
    auto expected = md5Hex(ha1 + ":" + nonce_ + ":" + parameters["nc"] + ":" + parameters["cnonce"] + ":" +
                           parameters["qop"] + ":" + ha2);
    return parameters["response"] == expected;
}

}  // namespace test_support
