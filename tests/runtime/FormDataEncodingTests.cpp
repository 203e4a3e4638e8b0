/*
 * Checks the multipart form-data encoder by comparing whole bodies and headers with literal
 * expected text. `fixedEncoding` injects a constant boundary generator, so every body is
 * predictable. It can also take a content-type callback that overrides the MIME type of file
 * parts. The tests cover part layout, value kinds, MIME choice, escaping of names and file names,
 * the empty map, failures that yield no request, and the real boundary generator.
 */
#include "runtime/FormDataEncoding.h"

#include <gtest/gtest.h>

#include "runtime/MimeTypes.h"
#include "tests/support/TemporaryDirectory.h"

using namespace QuorvaneRuntime;

namespace {

// Returned by the injected generator, so every expected body below can spell out its delimiters
// literally.
const std::string boundary = "Boundary-FIXED";

// With a null callback the encoder picks the file part's type itself; the MIME test shows it uses
// the extension, ignores its case and falls back to application/octet-stream.
FormDataEncoding fixedEncoding(FormDataEncoding::ContentTypeForFormPart contentType = nullptr) {
    return FormDataEncoding(std::move(contentType), [] { return boundary; });
}

URLRequest uploadRequest() {
    URLRequest request;
    request.url = "http://127.0.0.1/upload";
    request.httpMethod = "POST";
    // Only the bare type is set here: encoding appends the boundary parameter, while an empty map
    // leaves this value untouched.
    request.setValue("multipart/form-data", "Content-Type");
    return request;
}

std::string bodyText(const URLRequest& request) {
    return request.httpBody ? std::string(request.httpBody->begin(), request.httpBody->end()) : "<none>";
}

}  // namespace

TEST(FormDataEncodingTests, BuildsTheBodyByteForByte) {
    test_support::TemporaryDirectory directory;
    // The length is passed explicitly so the embedded zero byte stays in the string; construction
    // from the pointer alone would stop at it.
    std::string image("\x89PNG\r\n\x00", 7);
    auto file = directory.write("photo.png", image);

    auto encoded = fixedEncoding().encode(uploadRequest(), Parameters{{"file", FileURL{file}}, {"note", "hi"}});

    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->value("Content-Type"), "multipart/form-data; boundary=Boundary-FIXED");
    // Each part starts with "--" plus the boundary and CRLF, a blank line separates headers from
    // content, CRLF precedes the next delimiter, and the last delimiter ends in "--". The file's
    // bytes are copied raw.
    EXPECT_EQ(bodyText(*encoded),
              "--Boundary-FIXED\r\n"
              "Content-Disposition: form-data; name=\"file\"; filename=\"photo.png\"\r\n"
              "Content-Type: image/png\r\n"
              "\r\n" +
                  image +
                  "\r\n--Boundary-FIXED\r\n"
                  "Content-Disposition: form-data; name=\"note\"\r\n"
                  "\r\n"
                  "hi"
                  "\r\n--Boundary-FIXED--\r\n");
}

TEST(FormDataEncodingTests, WritesListsFlagsNumbersAndBytesAsValueParts) {
    // The expected body lists parts in key order (flag, n, ratio, raw, tags), not in the order
    // written here.
    auto encoded = fixedEncoding().encode(uploadRequest(), Parameters{{"tags", ParameterValue::List{"a", "b"}},
                                                                      {"flag", true},
                                                                      {"n", 42},
                                                                      {"ratio", 1.5},
                                                                      {"raw", std::vector<std::uint8_t>{'x', 'y'}}});
    ASSERT_TRUE(encoded);
    auto part = [](const std::string& name, const std::string& value) {
        return "--Boundary-FIXED\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value;
    };
    // true is written as "1", 1.5 as "1.5", bytes raw, and a list as one part per element under
    // the same name.
    EXPECT_EQ(bodyText(*encoded), part("flag", "1") + "\r\n" + part("n", "42") + "\r\n" + part("ratio", "1.5") +
                                      "\r\n" + part("raw", "xy") + "\r\n" + part("tags", "a") + "\r\n" +
                                      part("tags", "b") + "\r\n--Boundary-FIXED--\r\n");
}

TEST(FormDataEncodingTests, ChoosesTheFilePartsMimeType) {
    test_support::TemporaryDirectory directory;
    struct Case {
        std::string fileName;
        FormDataEncoding::ContentTypeForFormPart contentType;
        std::string expected;
    };
    // An extension matches regardless of case, no extension or an unknown one falls back to
    // octet-stream, and a callback that returns a type wins over the extension lookup.
    const std::vector<Case> cases = {
        {"photo.PNG", nullptr, "image/png"},
        {"README", nullptr, "application/octet-stream"},
        {"data.unknownext", nullptr, "application/octet-stream"},
        {"photo.png", [](const FileURL&) { return std::optional<std::string>("image/x-custom"); }, "image/x-custom"},
    };
    for (const auto& testCase : cases) {
        auto file = directory.write(testCase.fileName, "content");
        auto encoded = fixedEncoding(testCase.contentType).encode(uploadRequest(), Parameters{{"file", FileURL{file}}});
        ASSERT_TRUE(encoded);
        // The header is searched with its surrounding CRLF and blank line, so a longer type that
        // merely starts with the expected one fails.
        EXPECT_NE(bodyText(*encoded).find("\r\nContent-Type: " + testCase.expected + "\r\n\r\n"), std::string::npos)
            << testCase.fileName;
    }
    EXPECT_EQ(mimeTypeForFileExtension(""), "application/octet-stream");
    EXPECT_EQ(mimeTypeForFileExtension("jpg"), "image/jpeg");
}

TEST(FormDataEncodingTests, EscapesQuotesAndLineBreaksInNamesAndFileNames) {
    test_support::TemporaryDirectory directory;
    auto file = directory.write("we\"ird\nname.txt", "x");

    auto encoded =
        fixedEncoding().encode(uploadRequest(), Parameters{{"a\"b\r\nX-Injected: 1", "v"}, {"f", FileURL{file}}});

    ASSERT_TRUE(encoded);
    auto body = bodyText(*encoded);
    // A quote becomes %22, CR %0D and LF %0A, so the injected text stays inside the quoted name
    // and never begins a header line of its own.
    EXPECT_NE(body.find("name=\"a%22b%0D%0AX-Injected: 1\"\r\n"), std::string::npos);
    EXPECT_NE(body.find("filename=\"we%22ird%0Aname.txt\"\r\n"), std::string::npos);
    EXPECT_EQ(body.find("\r\nX-Injected"), std::string::npos);
}

TEST(FormDataEncodingTests, AnEmptyMapLeavesTheRequestAsItWas) {
    // With no parts there is no body, and the Content-Type keeps no boundary because none was
    // added.
    auto encoded = fixedEncoding().encode(uploadRequest(), Parameters{});
    ASSERT_TRUE(encoded);
    EXPECT_FALSE(encoded->httpBody);
    EXPECT_EQ(encoded->allHTTPHeaderFields, uploadRequest().allHTTPHeaderFields);
    EXPECT_EQ(encoded->value("Content-Type"), "multipart/form-data");
}

TEST(FormDataEncodingTests, FailsWithoutPartialBodyOnUnprocessableValuesAndUnreadableFiles) {
    // A list nested inside a list has no form-data form; the GeneralError's description renders
    // the value as "[a]" and names its key.
    auto nested =
        fixedEncoding().encode(uploadRequest(), Parameters{{"k", ParameterValue::List{ParameterValue::List{"a"}}}});
    ASSERT_FALSE(nested);
    ASSERT_NE(nested.error()->as<GeneralError>(), nullptr);
    EXPECT_EQ(nested.error()->description(), "Unprocessable value [a] with key k");

    // The valid part "a" comes first, yet the result is an error rather than a request with a
    // partial body.
    auto missing =
        fixedEncoding().encode(uploadRequest(), Parameters{{"a", "first"}, {"b", FileURL{"/nonexistent/file.txt"}}});
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error()->as<FileReadError>(), nullptr);
}

TEST(FormDataEncodingTests, TheDefaultBoundaryIsFreshEachTime) {
    auto first = FormDataEncoding::defaultBoundary();
    // rfind with position 0 tests for the prefix; 9 is the length of "Boundary-". A second call
    // must give a different string.
    EXPECT_EQ(first.rfind("Boundary-", 0), 0u);
    EXPECT_EQ(first.size(), 9u + 36u);
    EXPECT_NE(first, FormDataEncoding::defaultBoundary());
}
