/*
 * Hands out the shared date formatter, JSON decoder and JSON encoder under one mutex. Each getter
 * returns the override when one is set; otherwise it builds its default on the first call and
 * caches it in a mutable member, which is how a const getter can fill the cache. Assigning null to
 * an override makes the getter fall back to the cached or newly built default.
 */
#include "runtime/CodableHelper.h"

namespace QuorvaneRuntime {

// Expects mutex_ to be held already. The decoder and encoder getters call this rather than
// dateFormatter(), because locking the non-recursive std::mutex a second time on the same thread
// is undefined.
std::shared_ptr<const DateFormatter> CodableHelper::dateFormatterLocked() const {
    if (dateFormatterOverride_) return dateFormatterOverride_;
    if (!defaultDateFormatter_) defaultDateFormatter_ = std::make_shared<OpenISO8601DateFormatter>();
    return defaultDateFormatter_;
}

std::shared_ptr<const DateFormatter> CodableHelper::dateFormatter() const {
    std::lock_guard lock(mutex_);
    return dateFormatterLocked();
}

void CodableHelper::setDateFormatter(std::shared_ptr<const DateFormatter> formatter) {
    std::lock_guard lock(mutex_);
    dateFormatterOverride_ = std::move(formatter);
}

std::shared_ptr<const JSONDecoder> CodableHelper::jsonDecoder() const {
    std::lock_guard lock(mutex_);
    if (jsonDecoderOverride_) return jsonDecoderOverride_;
    if (!defaultJSONDecoder_) {
        auto decoder = std::make_shared<JSONDecoder>();
        decoder->options = {DateDecodingStrategy::formatted, dateFormatterLocked()};
        defaultJSONDecoder_ = std::move(decoder);
    }
    return defaultJSONDecoder_;
}

void CodableHelper::setJSONDecoder(std::shared_ptr<const JSONDecoder> decoder) {
    std::lock_guard lock(mutex_);
    jsonDecoderOverride_ = std::move(decoder);
}

std::shared_ptr<const JSONEncoder> CodableHelper::jsonEncoder() const {
    std::lock_guard lock(mutex_);
    if (jsonEncoderOverride_) return jsonEncoderOverride_;
    if (!defaultJSONEncoder_) {
        auto encoder = std::make_shared<JSONEncoder>();
        encoder->options = {DateEncodingStrategy::formatted, dateFormatterLocked()};
        encoder->prettyPrinted = true;
        defaultJSONEncoder_ = std::move(encoder);
    }
    return defaultJSONEncoder_;
}

void CodableHelper::setJSONEncoder(std::shared_ptr<const JSONEncoder> encoder) {
    std::lock_guard lock(mutex_);
    jsonEncoderOverride_ = std::move(encoder);
}

}  // namespace QuorvaneRuntime
