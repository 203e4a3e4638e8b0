#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <span>

#include "runtime/DateFormatter.h"
#include "runtime/JSONCoder.h"

namespace QuorvaneRuntime {

// A client's shared JSON reader, JSON writer and date formatter (the REST road). Each setting
// is an override, once assigned, or else a default made once on first need: the formatter is
// an OpenISO8601DateFormatter; the default reader and writer read and write dates as text with
// the formatter current when they are made (so assigning a formatter later does not change
// them), and the writer pretty-prints. Every read and assignment takes the lock, so settings may
// change while requests run on other threads.
class CodableHelper {
public:
    std::shared_ptr<const DateFormatter> dateFormatter() const;
    void setDateFormatter(std::shared_ptr<const DateFormatter> formatter);

    std::shared_ptr<const JSONDecoder> jsonDecoder() const;
    void setJSONDecoder(std::shared_ptr<const JSONDecoder> decoder);

    std::shared_ptr<const JSONEncoder> jsonEncoder() const;
    void setJSONEncoder(std::shared_ptr<const JSONEncoder> encoder);

    template <typename T>
    std::expected<T, DecodingError> decode(std::span<const std::uint8_t> data) const {
        return jsonDecoder()->template decode<T>(data);
    }
    template <typename T>
    std::expected<Bytes, EncodingError> encode(const T& value) const {
        return jsonEncoder()->encode(value);
    }

private:
    std::shared_ptr<const DateFormatter> dateFormatterLocked() const;

    mutable std::mutex mutex_;
    std::shared_ptr<const DateFormatter> dateFormatterOverride_;
    std::shared_ptr<const JSONDecoder> jsonDecoderOverride_;
    std::shared_ptr<const JSONEncoder> jsonEncoderOverride_;
    mutable std::shared_ptr<const DateFormatter> defaultDateFormatter_;
    mutable std::shared_ptr<const JSONDecoder> defaultJSONDecoder_;
    mutable std::shared_ptr<const JSONEncoder> defaultJSONEncoder_;
};

}  // namespace QuorvaneRuntime
