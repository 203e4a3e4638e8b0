#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>

namespace QuorvaneSDK {

// The SDK's public error. It is a plain value (handed to `onError`) and also what the
// throwing constructor of QuorvaneConfig throws:
//     QuorvaneError error = QuorvaneError::errorWhileRegistering;
//     throw QuorvaneError(QuorvaneError::invalidDeviceIdUUIDFormat);
class QuorvaneError : public std::exception {
public:
    enum Case : int {
        invalidDeviceIdUUIDFormat = 0,
        errorWhileRegistering = 1,
    };

    QuorvaneError(Case errorCase) noexcept : case_(errorCase) {}  // NOLINT: implicit on purpose

    Case errorCase() const noexcept { return case_; }
    const std::string& debugMessage() const noexcept;
    const char* what() const noexcept override { return debugMessage().c_str(); }

    friend bool operator==(const QuorvaneError& lhs, const QuorvaneError& rhs) noexcept {
        return lhs.case_ == rhs.case_;
    }

private:
    Case case_;
};

}  // namespace QuorvaneSDK

template <>
struct std::hash<QuorvaneSDK::QuorvaneError> {
    std::size_t operator()(const QuorvaneSDK::QuorvaneError& error) const noexcept {
        return std::hash<int>{}(static_cast<int>(error.errorCase()));
    }
};
