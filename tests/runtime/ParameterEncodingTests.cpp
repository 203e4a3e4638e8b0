/*
 * Checks how parameters are written into a URLRequest: percent-encoded as a query, form-encoded as
 * a body, or sent as raw octet-stream bytes. Each test starts from a bare POST request and
 * compares the URL, body and headers that an encoding produces. The tests also cover the failures:
 * parameters with no URL, a body that is neither bytes nor a file, and a file that cannot be read.
 */
#include "runtime/ParameterEncoding.h"

#include "runtime/ErrorResponse.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TemporaryDirectory.h"

using namespace QuorvaneRuntime;

namespace {

// Only the URL and method are set, so any header or body on the result was added by the encoding
// under test.
URLRequest requestFor(std::string url) {
    URLRequest request;
    request.url = std::move(url);
    request.httpMethod = "POST";
    return request;
}

std::string bodyText(const URLRequest& request) {
    return request.httpBody ? std::string(request.httpBody->begin(), request.httpBody->end()) : "<none>";
}

}  // namespace

TEST(ParameterEncodingTests, QueryValuesKeepOnlyUnreservedCharactersUnescaped) {
    // Both forms escape '+', '/', '=' and '&' and keep the unreserved characters. They differ only
    // on the space: "a b&c" becomes a%20b%26c in a query but a+b%26c in a form body.
    std::vector<URLQueryItem> items{{"token", "ab+c/d=="}, {"q", "a b&c"}, {"safe", "A-z_0.9~"}};
    EXPECT_EQ(percentEncodedQuery(items), "token=ab%2Bc%2Fd%3D%3D&q=a%20b%26c&safe=A-z_0.9~");
    EXPECT_EQ(formURLEncodedBody(items), "token=ab%2Bc%2Fd%3D%3D&q=a+b%26c&safe=A-z_0.9~");
}

TEST(ParameterEncodingTests, URLEncodingReplacesTheQueryOnlyWhenParametersAreGiven) {
    struct Case {
        std::optional<Parameters> parameters;
        std::string expectedURL;
    };
    const std::string url = "http://127.0.0.1:8080/api/items?old=1";
    // With no parameters or an empty set, the URL and its old query are kept. Otherwise the old
    // query is replaced: keys come out sorted, a list repeats its key, null entries are skipped,
    // and an empty list produces no '?' at all.
    const std::vector<Case> cases = {
        {std::nullopt, url},
        {Parameters{}, url},
        {Parameters{{"b", ParameterValue::List{"x", std::nullopt, "y"}}, {"a", 1}},
         "http://127.0.0.1:8080/api/items?a=1&b=x&b=y"},
        {Parameters{{"e", ParameterValue::List{}}}, "http://127.0.0.1:8080/api/items"},
        {Parameters{{"v", "x+y"}}, "http://127.0.0.1:8080/api/items?v=x%2By"},
    };
    for (const auto& testCase : cases) {
        auto encoded = URLEncoding().encode(requestFor(url), testCase.parameters);
        ASSERT_TRUE(encoded);
        EXPECT_EQ(encoded->url, testCase.expectedURL);
    }
}

TEST(ParameterEncodingTests, URLEncodingOfParametersWithoutURLFails) {
    // Parameters with an empty URL fail with requestMissingURL, while the same request with no
    // parameters succeeds.
    auto encoded = URLEncoding().encode(requestFor(""), Parameters{{"a", 1}});
    ASSERT_FALSE(encoded);
    ASSERT_NE(encoded.error()->as<DownloadException>(), nullptr);
    EXPECT_EQ(*encoded.error()->as<DownloadException>(), DownloadException::requestMissingURL);
    EXPECT_TRUE(URLEncoding().encode(requestFor(""), std::nullopt));
}

TEST(ParameterEncodingTests, FormURLEncodingEscapesValuesAndKeepsAGivenContentType) {
    // '+' in a value is escaped as %2B while a space becomes '+', and each list element repeats
    // the key.
    auto encoded = FormURLEncoding().encode(requestFor("http://h/form"),
                                            Parameters{{"a", "x&y=z+ w"}, {"b", ParameterValue::List{1, 2}}});
    ASSERT_TRUE(encoded);
    EXPECT_EQ(bodyText(*encoded), "a=x%26y%3Dz%2B+w&b=1&b=2");
    EXPECT_EQ(encoded->value("Content-Type"), "application/x-www-form-urlencoded");

    auto request = requestFor("http://h/form");
    request.setValue("application/x-www-form-urlencoded; charset=utf-8", "Content-Type");
    request.httpBody = std::vector<std::uint8_t>{'o', 'l', 'd'};
    // A Content-Type already set on the request is kept. Null parameters remove the old body
    // instead of keeping it.
    auto empty = FormURLEncoding().encode(request, std::nullopt);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->httpBody);
    EXPECT_EQ(empty->value("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
}

TEST(ParameterEncodingTests, OctetStreamEncodingSendsBytesOrAFileAsTheBody) {
    test_support::TemporaryDirectory directory;
    auto file = directory.write("blob.bin", std::string("\x00\x01\xFF", 3));

    // Only the key "body" is used. Bytes are sent as they are, a FileURL is read into the body,
    // and without that key the request gets no body and no headers.
    auto fromBytes =
        OctetStreamEncoding().encode(requestFor("http://h/"), Parameters{{"body", std::vector<std::uint8_t>{1, 2}}});
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->httpBody, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(fromBytes->value("Content-Type"), "application/octet-stream");

    auto fromFile = OctetStreamEncoding().encode(requestFor("http://h/"), Parameters{{"body", FileURL{file}}});
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(bodyText(*fromFile), std::string("\x00\x01\xFF", 3));

    auto without = OctetStreamEncoding().encode(requestFor("http://h/"), Parameters{{"x", 1}});
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->httpBody);
    EXPECT_TRUE(without->allHTTPHeaderFields.empty());
}

TEST(ParameterEncodingTests, OctetStreamEncodingRefusesOtherBodiesAndUnreadableFiles) {
    // A text body is refused with a GeneralError whose description includes the value. An
    // unreadable file gives a FileReadError whose fileName is only the last path component.
    auto text = OctetStreamEncoding().encode(requestFor("http://h/"), Parameters{{"body", "hello"}});
    ASSERT_FALSE(text);
    ASSERT_NE(text.error()->as<GeneralError>(), nullptr);
    EXPECT_EQ(text.error()->description(), "Unprocessable body hello");

    auto missing =
        OctetStreamEncoding().encode(requestFor("http://h/"), Parameters{{"body", FileURL{"/nonexistent/blob.bin"}}});
    ASSERT_FALSE(missing);
    ASSERT_NE(missing.error()->as<FileReadError>(), nullptr);
    EXPECT_EQ(missing.error()->as<FileReadError>()->fileName, "blob.bin");
}
