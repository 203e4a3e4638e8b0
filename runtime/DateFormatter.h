#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Date.h"

namespace QuorvaneRuntime {

// Turns dates into text and back. A client's JSON coders write and read every date of a REST
// body or query value through one of these. Implementations must be safe to use from several
// threads at once (they are shared by every request of a client).
class DateFormatter {
public:
    virtual ~DateFormatter() = default;
    // Nothing for a date this formatter cannot write in a form that `date` reads back; the
    // coders refuse to encode such a date.
    virtual std::optional<std::string> string(QuorvanePlatform::Date date) const = 0;
    virtual std::optional<QuorvanePlatform::Date> date(std::string_view text) const = 0;
};

// ISO 8601 in UTC, independent of the process time zone and locale.
// Writes "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'" (milliseconds, truncated from microseconds).
// Reads, in this order, the first form that fits the whole text:
//   1. date and time with a fraction of one to nine digits and a zone,
//   2. date and time without fraction, with a zone,
//   3. the date alone, read as midnight UTC.
// A zone is "Z" or an offset "+hh:mm", "-hh:mm", "+hhmm" or "-hhmm".
// Fraction digits beyond the sixth are dropped (dates hold microseconds).
// Four year digits carry the years 0000 to 9999 only; other dates are not written.
class OpenISO8601DateFormatter : public DateFormatter {
public:
    std::optional<std::string> string(QuorvanePlatform::Date date) const override;
    std::optional<QuorvanePlatform::Date> date(std::string_view text) const override;
};

}  // namespace QuorvaneRuntime
