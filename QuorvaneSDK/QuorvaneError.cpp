/*
 * Maps each error case to a fixed debug text. The texts are function-local statics, so the
 * returned reference and what()'s pointer stay valid after the call.
 */
#include "QuorvaneSDK/QuorvaneError.h"

namespace QuorvaneSDK {

const std::string& QuorvaneError::debugMessage() const noexcept {
    static const std::string invalidDeviceId = "Invalid device ID UUID format.";
    static const std::string registering =
        "Error while registering: check the organisation id provided is correct or the "
        "organisation settings in the backend.";
    switch (case_) {
    case invalidDeviceIdUUIDFormat: return invalidDeviceId;
    case errorWhileRegistering: return registering;
    }
    // Reached only by a Case value outside both enumerators, which then gets the registering text.
    return registering;
}

}  // namespace QuorvaneSDK
