/*
 * Tests QuorvaneError as a value and as an exception. The tests check the text each case carries,
 * that `what()` gives the same text as `debugMessage()`, and that equality and `std::hash` follow
 * the case. They also check that an error can be handed to a callback by value and caught as a
 * plain `std::exception`.
 */
#include "QuorvaneSDK/QuorvaneError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace QuorvaneSDK {
namespace {

TEST(QuorvaneError, DebugMessagesAndWhat) {
    QuorvaneError invalid = QuorvaneError::invalidDeviceIdUUIDFormat;
    QuorvaneError registering = QuorvaneError::errorWhileRegistering;
    EXPECT_EQ(invalid.debugMessage(), "Invalid device ID UUID format.");
    EXPECT_EQ(registering.debugMessage(),
              "Error while registering: check the organisation id provided is correct or the "
              "organisation settings in the backend.");
    // `what()` returns a C string, so it is wrapped in `std::string` to compare its contents
    // rather than pointers.
    EXPECT_EQ(std::string(registering.what()), registering.debugMessage());
}

TEST(QuorvaneError, EqualByCaseAndHashedByCaseIndex) {
    QuorvaneError a = QuorvaneError::invalidDeviceIdUUIDFormat;
    QuorvaneError b = QuorvaneError::invalidDeviceIdUUIDFormat;
    QuorvaneError c = QuorvaneError::errorWhileRegistering;
    std::hash<QuorvaneError> hash;
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Equal cases must hash alike; the next check also expects different cases to give different
    // hashes here.
    EXPECT_EQ(hash(a), hash(b));
    EXPECT_NE(hash(a), hash(c));
}

TEST(QuorvaneError, TravelsAsAValueAndAsAnException) {
    std::optional<QuorvaneError> reported;
    std::function<void(QuorvaneError)> onError = [&](QuorvaneError error) { reported = error; };
    onError(QuorvaneError::errorWhileRegistering);
    EXPECT_EQ(reported, QuorvaneError::errorWhileRegistering);

    // Catching by `const std::exception&` checks that QuorvaneError derives from `std::exception`
    // and carries its message through `what()`.
    try {
        throw QuorvaneError(QuorvaneError::invalidDeviceIdUUIDFormat);
    } catch (const std::exception& error) { EXPECT_STREQ(error.what(), "Invalid device ID UUID format."); }
}

}  // namespace
}  // namespace QuorvaneSDK
