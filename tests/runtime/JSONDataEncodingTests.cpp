/*
 * Tests JSON request bodies. JSONDataEncoding copies bytes stored under the "jsonData" key into
 * the body and adds a JSON content type. JSONEncodingHelper turns an optional value into such
 * parameters through a CodableHelper, and queryParameter turns plain values and records into query
 * values. BodyBufferPool recycles body buffers within size and count bounds. The last test chains
 * helper, encoding and pool: once a request is released, the next large body is written into the
 * same memory.
 */
#include <gtest/gtest.h>

#include "runtime/BodyBufferPool.h"
#include "runtime/JSONEncodable.h"
#include "runtime/JSONEncodingHelper.h"
#include "tests/runtime/TestRecords.h"

using QuorvaneRuntime::JSONDataEncoding;
using QuorvaneRuntime::ParameterValue;

namespace {

QuorvaneRuntime::URLRequest plainRequest() {
    QuorvaneRuntime::URLRequest request;
    request.url = "https://example.org/api";
    request.httpMethod = "POST";
    return request;
}

// Two bytes, "{}": a non-empty body for the cases that should set one.
const QuorvaneRuntime::Bytes body{'{', '}'};

}  // namespace

TEST(JSONDataEncoding, SetsBodyAndContentTypeOnlyForNonEmptyBytes) {
    // Empty bytes and no bytes both give no parameters at all, so nothing is put under "jsonData".
    EXPECT_FALSE(JSONDataEncoding::encodingParameters(QuorvaneRuntime::Bytes{}).has_value());
    EXPECT_FALSE(JSONDataEncoding::encodingParameters(std::nullopt).has_value());

    auto withBody = JSONDataEncoding().encode(plainRequest(), JSONDataEncoding::encodingParameters(body));
    ASSERT_TRUE(withBody.has_value());
    EXPECT_EQ(withBody->httpBody, body);
    EXPECT_EQ(withBody->value("content-type"), "application/json");

    auto keepsType = plainRequest();
    // A Content-Type that is already set is kept; the encoder only adds one when none is present.
    keepsType.setValue("text/plain", "Content-Type");
    auto kept = JSONDataEncoding().encode(keepsType, JSONDataEncoding::encodingParameters(body));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->value("Content-Type"), "text/plain");

    // Each case leaves the request equal to a fresh one: no parameters, an empty map, bytes under
    // another key, a string under "jsonData", or empty bytes under it.
    const std::optional<QuorvaneRuntime::Parameters> unchangedCases[] = {
        std::nullopt,
        QuorvaneRuntime::Parameters{},
        QuorvaneRuntime::Parameters{{"other", ParameterValue(body)}},
        QuorvaneRuntime::Parameters{{"jsonData", ParameterValue("{}")}},
        QuorvaneRuntime::Parameters{{"jsonData", ParameterValue(QuorvaneRuntime::Bytes{})}},
    };
    for (const auto& parameters : unchangedCases) {
        auto result = JSONDataEncoding().encode(plainRequest(), parameters);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, plainRequest());
    }
}

TEST(JSONEncodingHelper, BodyParametersFromTheClientsWriter) {
    QuorvaneRuntime::CodableHelper helper;
    const testrecords::Stamp stamp{QuorvanePlatform::Date::fromMillisecondsSince1970(0), std::nullopt};
    auto parameters = QuorvaneRuntime::JSONEncodingHelper::encodingParameters(std::optional(stamp), helper);
    ASSERT_TRUE(parameters.has_value());
    // The parameter is exactly what the helper itself encodes, so the body follows the client's
    // writer settings.
    EXPECT_EQ(parameters->at("jsonData"), ParameterValue(*helper.encode(stamp)));

    EXPECT_FALSE(QuorvaneRuntime::JSONEncodingHelper::encodingParameters(std::optional<testrecords::Stamp>(), helper));

    testrecords::Sample bad;
    // NaN has no JSON form, so encoding this record fails.
    bad.ratio = NAN;
    // The optional-returning form reports the failure on standard output, captured here to check
    // that it names the field; the OrError form returns the error with its coding path instead.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(QuorvaneRuntime::JSONEncodingHelper::encodingParameters(std::optional(bad), helper).has_value());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ratio"), std::string::npos);
    auto failure = QuorvaneRuntime::JSONEncodingHelper::encodingParametersOrError(std::optional(bad), helper);
    ASSERT_FALSE(failure.has_value());
    EXPECT_EQ(QuorvaneRuntime::codingPathText(failure.error().codingPath), "ratio");

    // Called without a helper; the expected text shows an AnyJSON is written with two-space
    // indentation.
    auto anyValue =
        QuorvaneRuntime::JSONEncodingHelper::encodingParameters(std::optional(QuorvaneRuntime::AnyJSON{{"a", 1}}));
    ASSERT_TRUE(anyValue.has_value());
    const auto* bytes = anyValue->at("jsonData").get<ParameterValue::Bytes>();
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "{\n  \"a\": 1\n}");
}

TEST(JSONEncodable, QueryValuesOfPlainTypesAndRecords) {
    QuorvaneRuntime::CodableHelper helper;
    EXPECT_EQ(*QuorvaneRuntime::queryParameter(std::string("t"), helper), ParameterValue("t"));
    EXPECT_EQ(*QuorvaneRuntime::queryParameter(true, helper), ParameterValue(true));
    EXPECT_EQ(*QuorvaneRuntime::queryParameter(std::int64_t{7}, helper), ParameterValue(7));
    // Bytes become base64 text: the single byte 0xFF encodes as "/w==".
    EXPECT_EQ(*QuorvaneRuntime::queryParameter(QuorvaneRuntime::Bytes{0xFF}, helper), ParameterValue("/w=="));
    const testrecords::Stamp stamp{QuorvanePlatform::Date::fromMillisecondsSince1970(0), std::nullopt};
    EXPECT_EQ(*QuorvaneRuntime::queryParameter(stamp, helper),
              ParameterValue(*QuorvaneRuntime::recordQueryValue(stamp, helper)));
}

TEST(BodyBufferPool, KeepsLargeBuffersWithinItsBounds) {
    using Pool = QuorvaneRuntime::BodyBufferPool;
    Pool pool;
    // A buffer under minimumCapacity and one over maximumCapacity are both refused on return, so
    // none is idle.
    auto small = pool.take(Pool::minimumCapacity / 2);
    pool.give(std::move(small));
    auto huge = pool.take(Pool::maximumCapacity + 1);
    pool.give(std::move(huge));
    EXPECT_EQ(pool.idleCount(), 0u) << "neither a small nor a huge buffer is kept";

    auto first = pool.take(Pool::minimumCapacity);
    // Bytes are written before giving the buffer back, so the empty() check below shows the pool
    // clears a buffer it hands out again.
    first.assign(100, 'x');
    const auto* memory = first.data();
    pool.give(std::move(first));
    auto again = pool.take(Pool::minimumCapacity);
    EXPECT_EQ(again.data(), memory) << "a kept buffer is handed out again";
    EXPECT_TRUE(again.empty());
    // A request larger than any idle buffer still yields at least the requested capacity.
    EXPECT_TRUE(pool.take(2 * Pool::minimumCapacity).capacity() >= 2 * Pool::minimumCapacity);

    std::vector<QuorvaneRuntime::Bytes> many;
    // maximumIdle + 1 buffers are returned, all within the capacity bounds; the pool keeps only
    // maximumIdle of them.
    for (std::size_t i = 0; i <= Pool::maximumIdle; ++i) many.push_back(pool.take(Pool::minimumCapacity + i));
    for (auto& buffer : many) pool.give(std::move(buffer));
    EXPECT_EQ(pool.idleCount(), Pool::maximumIdle);
}

// A large body's buffer returns to the pool once the request lets go of it, and the next body
// is written into the same memory with the same bytes.
TEST(BodyBufferPool, LargeRecordBodiesReuseOneBuffer) {
    QuorvaneRuntime::CodableHelper helper;
    testrecords::Participant participant;
    // Over 200 KiB, so the body is large enough for the pool, with quotes and a newline that the
    // writer must escape.
    participant.id = std::string(200 * 1024, 'n') + "\"quoted\"\n";
    auto encode = [&] {
        auto parameters = QuorvaneRuntime::JSONEncodingHelper::encodingParameters(std::optional(participant), helper);
        return JSONDataEncoding().encode(plainRequest(), parameters);
    };
    auto first = encode();
    ASSERT_TRUE(first.has_value() && first->httpBody);
    const auto* memory = first->httpBody->data();
    const QuorvaneRuntime::Bytes firstBytes = first->httpBody->bytes();
    // Replacing the result releases the first request before the second encode, which is what lets
    // its buffer be reused.
    first = std::unexpected(nullptr);

    auto second = encode();
    ASSERT_TRUE(second.has_value() && second->httpBody);
    EXPECT_EQ(second->httpBody->data(), memory);
    EXPECT_EQ(second->httpBody->bytes(), firstBytes);
    // Pooled or not, the body equals the helper's direct encoding.
    EXPECT_EQ(firstBytes, *helper.encode(participant));
}
