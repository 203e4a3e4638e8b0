#pragma once

#include <turbojpeg.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/Base64.h"

namespace QuorvaneSDKTests {

// The JPEG frame inside a replay event, as the agent decodes it: RGB, one pixel per point.
struct DecodedFrame {
    using Colour = std::array<std::uint8_t, 3>;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    Colour at(double x, double y) const {
        auto offset = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3;
        return {rgb[offset], rgb[offset + 1], rgb[offset + 2]};
    }
};

// The first JPEG data address in `replay`, decoded; nothing when there is none or it does not decode.
inline std::optional<DecodedFrame> decodeFrameIn(const nlohmann::json& replay) {
    static constexpr std::string_view prefix = "data:image/jpeg;base64,";
    auto text = replay.dump();
    auto start = text.find(prefix);
    if (start == std::string::npos) return std::nullopt;
    start += prefix.size();
    auto jpeg = QuorvanePlatform::base64Decode(std::string_view(text).substr(start, text.find('"', start) - start));
    if (!jpeg) return std::nullopt;
    tjhandle decoder = tjInitDecompress();
    DecodedFrame frame;
    int subsampling = 0, colorspace = 0;
    int status = tjDecompressHeader3(decoder, jpeg->data(), jpeg->size(), &frame.width, &frame.height, &subsampling,
                                     &colorspace);
    if (status == 0) {
        frame.rgb.resize(static_cast<std::size_t>(frame.width) * frame.height * 3);
        status = tjDecompress2(decoder, jpeg->data(), jpeg->size(), frame.rgb.data(), frame.width, 0, frame.height,
                               TJPF_RGB, 0);
    }
    tjDestroy(decoder);
    if (status != 0) return std::nullopt;
    return frame;
}

}  // namespace QuorvaneSDKTests
