#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/HTTPHeaderValue.h"

namespace QuorvaneRuntime {

// Header fields of a request or a reply. Names compare case-insensitively (HTTP/2 delivers
// lower-case names); the spelling under which a field was first set is kept for the wire.
class HTTPHeaderFields {
public:
    using Field = std::pair<std::string, std::string>;

    std::optional<std::string> value(std::string_view name) const;
    // Adds a repeated field: its value is joined to an existing one with ", ".
    void addValue(std::string_view name, std::string_view value);

    const std::vector<Field>& fields() const { return fields_; }
    std::vector<Field> takeFields() { return std::move(fields_); }
    bool empty() const { return fields_.empty(); }

    friend bool operator==(const HTTPHeaderFields&, const HTTPHeaderFields&) = default;

private:
    std::vector<Field>::iterator find(std::string_view name);
    std::vector<Field>::const_iterator find(std::string_view name) const;

    std::vector<Field> fields_;
};

bool equalsIgnoringASCIICase(std::string_view a, std::string_view b);

// RFC 9110 token: the only form a header field name may take.
bool isHTTPToken(std::string_view text);
// A field value must not smuggle in a line break or a NUL that would end or split the field.
using QuorvanePlatform::isSafeHTTPHeaderValue;

}  // namespace QuorvaneRuntime
