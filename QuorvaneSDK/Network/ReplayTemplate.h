#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/Geometry.h"

namespace QuorvaneSDK {

// The session-replay event templates compiled into the SDK ("meta_template",
// "rrwebsnapshot_template", "rrwebother_template", each a .json resource) and their filling.
class ReplayTemplate {
public:
    static constexpr std::string_view meta = "meta_template";
    static constexpr std::string_view fullSnapshot = "rrwebsnapshot_template";
    static constexpr std::string_view incremental = "rrwebother_template";

    // What a frame event's template holds in place of its values.
    static constexpr std::string_view timestampPlaceholder = "TIMESTAMP_REPLACE";
    static constexpr std::string_view jpegPlaceholder = "BASE64_JPG_REPLACE";

    // The template's UTF-8 text; an error line naming it and nothing when it is missing or not
    // UTF-8.
    static std::optional<std::string> load(std::string_view name);

    // The meta event for a frame of `size` points at `timestampMillis`.
    static std::optional<std::string> metaEvent(QuorvanePlatform::Size size, std::int64_t timestampMillis);
    // A frame event: `templateName` filled with the timestamp and the JPEG bytes in base64.
    static std::optional<std::string> frameEvent(std::string_view templateName, std::span<const std::uint8_t> jpegData,
                                                 std::int64_t timestampMillis);

    // The shortest decimal text that reads back as `points`, always with a fractional part:
    // 390 gives "390.0", 844.5 gives "844.5".
    static std::string formatPoints(double points);
    // Replaces every occurrence of `placeholder` in `text`, literally.
    static void replaceAll(std::string& text, std::string_view placeholder, std::string_view value);
};

}  // namespace QuorvaneSDK
