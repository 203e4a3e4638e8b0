#pragma once

#include <memory>
#include <string>
#include <utility>

namespace QuorvaneRuntime {

// A failure that keeps its type: callers ask `as<E>()` whether it is, say, a DownloadException.
// The value type E needs a `describeError(const E&)` found by argument-dependent lookup.
class Error {
public:
    virtual ~Error() = default;
    // Never contains reply bytes, headers or secrets.
    virtual std::string description() const = 0;

    template <typename E>
    const E* as() const;
};

template <typename E>
class ErrorOf final : public Error {
public:
    explicit ErrorOf(E value) : value_(std::move(value)) {}
    std::string description() const override { return describeError(value_); }
    const E& value() const { return value_; }

private:
    E value_;
};

template <typename E>
const E* Error::as() const {
    const auto* typed = dynamic_cast<const ErrorOf<E>*>(this);
    return typed ? &typed->value() : nullptr;
}

template <typename E>
std::shared_ptr<const Error> makeError(E value) {
    return std::make_shared<const ErrorOf<E>>(std::move(value));
}

// An error known only by its text, such as "Unsupported Http method - PUSH".
struct GeneralError {
    std::string message;
    bool operator==(const GeneralError&) const = default;
};
inline std::string describeError(const GeneralError& error) { return error.message; }

}  // namespace QuorvaneRuntime
