/*
 * Checks the JSON writers against nlohmann's own dump with strict UTF-8 handling. appendJson must
 * give the same text into a string and into a byte vector, compact and indented, for json and
 * ordered_json, and must refuse exactly the values whose dump throws. appendLatin1JsonString is
 * checked by turning each byte into the character with that code and dumping the result. Long
 * mixed texts and exhaustive runs of malformed byte sequences drive the writers through escapes
 * and multi-byte sequences at shifting offsets.
 */
#include "platform/foundation/JsonText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// What nlohmann's own dump writes, or nothing where it refuses the text.
template <typename Json>
std::optional<std::string> reference(const Json& value, int indent) {
    try {
        // ensure_ascii is false, so non-ASCII text stays as UTF-8 bytes. strict makes invalid
        // UTF-8 throw instead of being replaced. An indent of -1 gives compact output and 0 gives
        // newlines without indentation.
        return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::strict);
    } catch (const nlohmann::json::exception&) { return std::nullopt; }
}

// What appendJson writes, into a text and into bytes, which must agree.
template <typename Json>
std::optional<std::string> written(const Json& value, int indent) {
    std::string out;
    std::vector<std::uint8_t> bytes;
    bool textWritten = QuorvanePlatform::appendJson(out, value, indent);
    bool bytesWritten = QuorvanePlatform::appendJson(bytes, value, indent);
    // Both overloads must agree on refusing and on every byte written.
    EXPECT_EQ(textWritten, bytesWritten);
    EXPECT_EQ(out, std::string(bytes.begin(), bytes.end()));
    // A refused value answers nullopt, whatever out holds.
    if (!textWritten) return std::nullopt;
    return out;
}

// Long texts whose escapes and multi-byte sequences fall at every offset, so that some of them
// straddle wherever a writer splits its work.
std::vector<std::string> longMixedTexts() {
    const std::string piece = "caf\xc3\xa9 \"q\" \xe2\x82\xac\n\xf0\x9f\x98\x80\x01";
    std::vector<std::string> texts;
    // Prefixes of 0 to 7 x characters shift where each 19-byte piece starts. The piece holds a
    // quote, a newline, a control byte and two-, three- and four-byte UTF-8 sequences.
    for (std::size_t shift = 0; shift < 8; ++shift) {
        std::string text(shift, 'x');
        while (text.size() < 5000) text += piece;
        texts.push_back(text);
        texts.push_back(text + "\xe2\x82");  // cut short at the very end
    }
    return texts;
}

std::string everyByteBelow0x80() {
    std::string text;
    // Includes NUL and each control byte below 0x20, all of which a JSON string must escape.
    for (int byte = 0; byte < 0x80; ++byte) text.push_back(static_cast<char>(byte));
    return text;
}

// The UTF-8 text whose characters have the codes of `bytes`.
std::string latin1AsUtf8(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (auto byte : bytes) {
        if (byte < 0x80) {
            text.push_back(static_cast<char>(byte));
        } else {
            // A code from 0x80 up becomes two UTF-8 bytes. For example, 0xE9 gives 0xC0|3 = 0xC3
            // and then 0x80|0x29 = 0xA9.
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

TEST(JsonText, Latin1BytesAreWrittenAsTheJsonStringOfTheirCharacters) {
    std::vector<std::uint8_t> everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte.push_back(static_cast<std::uint8_t>(byte));
    std::vector<std::uint8_t> twice = everyByte;
    // twice runs through every byte and back again, 512 bytes in all, each value appearing twice.
    twice.insert(twice.end(), everyByte.rbegin(), everyByte.rend());
    for (const auto& bytes : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'"'}, everyByte, twice}) {
        // Starting out with [ checks that the string is appended after existing text rather than
        // written over it.
        std::string out = "[";
        QuorvanePlatform::appendLatin1JsonString(out, bytes);
        // The reference is the compact dump of the same characters encoded as UTF-8.
        EXPECT_EQ(out, "[" + *reference(nlohmann::json(latin1AsUtf8(bytes)), -1));
    }
}

TEST(JsonText, WritesWhatNlohmannWritesCompactAndIndented) {
    const std::string ascii = everyByteBelow0x80();
    const nlohmann::json cases[] = {
        nullptr,
        true,
        0,
        -12,
        1700000000000,
        18446744073709551615ULL,
        0.1,
        -2.5e-300,
        1e21,
        "",
        ascii,
        ascii + ascii + "tail",
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbf",
        std::string(1000, 'x') + "\"" + std::string(7, 'y') + "\x1e\x7f",
        nlohmann::json::array(),
        nlohmann::json::object(),
        nlohmann::json::array({1, "two", nullptr, nlohmann::json::array(), nlohmann::json::object()}),
        {{"zeta", 1}, {"alpha", {{"nested", nlohmann::json::array({ascii, 2.25})}}}, {"", ""}},
        {{"k\"e\\y\n", nlohmann::json::array({nlohmann::json::array({nlohmann::json::object()})})}},
    };
    for (const auto& value : cases) {
        for (int indent : {-1, 0, 2, 4}) {
            EXPECT_EQ(written(value, indent), reference(value, indent)) << value.dump();
            // Converting to ordered_json keeps the key order the json object iterates in, and each
            // kind is compared against its own dump.
            nlohmann::ordered_json ordered = value;
            EXPECT_EQ(written(ordered, indent), reference(ordered, indent)) << value.dump();
        }
    }
    for (const auto& text : longMixedTexts()) {
        nlohmann::json value = {{"text", text}};
        EXPECT_EQ(written(value, -1), reference(value, -1)) << text.size();
    }
    nlohmann::ordered_json inserted;
    inserted["z"] = 1;
    inserted["a"] = "two";
    EXPECT_EQ(written(inserted, -1), R"({"z":1,"a":"two"})") << "insertion order kept";
}

TEST(JsonText, RefusesExactlyTheUtf8ThatNlohmannRefuses) {
    // Every lead byte above ASCII with second, third and fourth bytes around the boundaries
    // of the continuation ranges, cut short at every length.
    const unsigned char around[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xF5};
    // 128 lead bytes, 10 second bytes, 4 third bytes and 3 fourth bytes, each cut at 4 lengths,
    // give 61440 comparisons.
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (unsigned char second : around) {
            for (unsigned char third : {0x41, 0x80, 0xBF, 0xC0}) {
                for (unsigned char fourth : {0x80, 0xBF, 0xC0}) {
                    std::string bytes{static_cast<char>(lead), static_cast<char>(second), static_cast<char>(third),
                                      static_cast<char>(fourth)};
                    for (std::size_t length = 1; length <= bytes.size(); ++length) {
                        // The ab prefix places the sequence after valid ASCII rather than at the
                        // start of the string.
                        nlohmann::json value = "ab" + bytes.substr(0, length);
                        // ASSERT stops at the first difference, so one difference does not produce
                        // thousands of failures.
                        ASSERT_EQ(written(value, -1), reference(value, -1))
                            << std::hex << lead << " " << int(second) << " " << int(third) << " " << int(fourth)
                            << " length " << length;
                    }
                }
            }
        }
    }
    // Invalid UTF-8 in a key is refused just as it is in a value.
    nlohmann::json badKey = {{"\xff", 1}};
    EXPECT_FALSE(written(badKey, -1));
    // A refused sequence nested two arrays deep refuses the whole value, in indented output too.
    EXPECT_FALSE(written(nlohmann::json::array({"fine", nlohmann::json::array({"\xed\xa0\x80"})}), 2));
}

}  // namespace
