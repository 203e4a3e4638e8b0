/*
 * Picks the authentication scheme to answer from a reply's "WWW-Authenticate" values.
 * ChallengeReader walks one field value left to right with a single position, so each helper
 * resumes where the last one stopped. A token not followed by "=" starts a new challenge, and a
 * name=value pair becomes a parameter of the latest challenge, of which only realm is kept.
 * preferred reads the fields in order and returns the first Digest challenge at once, or else the
 * first Basic one, or else nothing.
 */
#include "runtime/HTTPAuthenticationOffer.h"

#include <string_view>

#include "runtime/HTTPHeaderFields.h"

namespace QuorvaneRuntime {

namespace {

struct Challenge {
    std::string scheme;
    std::optional<std::string> realm;
};

// Reads challenges of RFC 9110 section 11: `scheme [token68 | name=value *("," name=value)]`,
// several of them separated by commas.
class ChallengeReader {
public:
    explicit ChallengeReader(std::string_view text) : text_(text) {}

    std::vector<Challenge> read() {
        std::vector<Challenge> challenges;
        // Commas and blanks between challenges and parameters are skipped alike, so challenges in
        // one field and challenges in separate fields read the same.
        while (skipSeparators(), pos_ < text_.size()) {
            auto word = token();
            if (word.empty()) {
                // Advancing by one character here keeps the loop from spinning on a character that
                // token() cannot consume.
                ++pos_;  // not a token: skip the stray character
                continue;
            }
            skipSpaces();
            if (peek('=') && !challenges.empty()) {
                // A parameter of the challenge before.
                ++pos_;
                auto value = parameterValue();
                // Every parameter value is consumed whatever its name, and a later realm
                // overwrites an earlier one. For example, `Basic realm="a", Digest realm="b"`
                // gives Basic with realm "a" and Digest with realm "b".
                if (equalsIgnoringASCIICase(word, "realm")) challenges.back().realm = value;
                continue;
            }
            challenges.push_back({std::string(word), std::nullopt});
        }
        return challenges;
    }

private:
    bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    void skipSpaces() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    void skipSeparators() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == ',')) { ++pos_; }
    }
    // Tests one character at a time, because isHTTPToken rejects empty text and so cannot test a
    // prefix.
    std::string_view token() {
        auto start = pos_;
        while (pos_ < text_.size() && isHTTPToken(text_.substr(pos_, 1))) ++pos_;
        return text_.substr(start, pos_ - start);
    }
    std::string parameterValue() {
        skipSpaces();
        if (!peek('"')) {
            auto start = pos_;
            while (pos_ < text_.size() && text_[pos_] != ',') ++pos_;
            auto value = text_.substr(start, pos_ - start);
            // An unquoted value ends at the next comma, without the blanks before it. For example,
            // "realm=x , Basic" gives "x".
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) { value.remove_suffix(1); }
            return std::string(value);
        }
        ++pos_;
        std::string value;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            // A backslash keeps the character after it, so `"a\"b"` reads as a"b. A backslash in
            // the last position is kept as it is.
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) ++pos_;
            value += text_[pos_++];
        }
        // If the closing quote is missing, the value runs to the end of the text.
        if (pos_ < text_.size()) ++pos_;  // closing quote
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<HTTPAuthenticationOffer> HTTPAuthenticationOffer::preferred(const std::vector<std::string>& fields) {
    std::optional<HTTPAuthenticationOffer> basic;
    for (const auto& field : fields) {
        for (auto& challenge : ChallengeReader(field).read()) {
            // The first Digest challenge in any field wins, even if a Basic challenge came before
            // it.
            if (equalsIgnoringASCIICase(challenge.scheme, "Digest")) {
                return HTTPAuthenticationOffer{URLProtectionSpace::AuthenticationMethod::httpDigest, challenge.realm};
            }
            if (!basic && equalsIgnoringASCIICase(challenge.scheme, "Basic")) {
                basic = HTTPAuthenticationOffer{URLProtectionSpace::AuthenticationMethod::httpBasic, challenge.realm};
            }
        }
    }
    // Holds the earliest Basic challenge, or nothing when neither scheme was offered.
    return basic;
}

}  // namespace QuorvaneRuntime
