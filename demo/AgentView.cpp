/*
 * Turns what the loopback hub recorded into AgentEvent values the demo can describe and inspect.
 * agentEvents pairs each received event with the raw "event" invocation at the same position, and
 * from them takes the payload size, a screen size when the replay's type field is 4, and the first
 * base64 JPEG data text anywhere in the replay. readJpegHeader fills in the frame's dimensions,
 * which describe and pixelAt both rely on. pixelAt decodes the whole frame again on every call.
 */
#include "demo/AgentView.h"

#include <fmt/format.h>
#include <turbojpeg.h>

#include "loopback/ReceivedEvent.h"
#include "platform/foundation/Base64.h"

namespace QuorvaneDemo {
namespace {

// Only the text after this prefix is returned, so callers get bare base64 ready for decoding.
constexpr std::string_view jpegSourcePrefix = "data:image/jpeg;base64,";

// The first "data:image/jpeg;base64,..." text anywhere in the replay event.
std::optional<std::string> jpegSource(const nlohmann::json& value) {
    // Searches depth first through arrays and objects in their iteration order, so the first
    // matching string wins and any later frames in the same event are ignored.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.starts_with(jpegSourcePrefix)) return text.substr(jpegSourcePrefix.size());
    } else if (value.is_structured()) {
        for (const auto& child : value) {
            if (auto found = jpegSource(child)) return found;
        }
    }
    return std::nullopt;
}

void readJpegHeader(AgentEvent& event) {
    tjhandle decoder = tjInitDecompress();
    if (!decoder) return;
    int subsampling = 0;
    int colorspace = 0;
    // A header that does not parse sets both sizes back to 0, which makes describe call the bytes
    // unreadable and pixelAt refuse every pixel.
    if (tjDecompressHeader3(decoder, event.jpeg.data(), event.jpeg.size(), &event.jpegWidth, &event.jpegHeight,
                            &subsampling, &colorspace) != 0) {
        event.jpegWidth = event.jpegHeight = 0;
    }
    tjDestroy(decoder);
}

}  // namespace

std::string AgentEvent::describe() const {
    auto text = fmt::format("{}: payload {} bytes ({})", type, payloadBytes, compressed ? "zlib" : "plain JSON");
    if (metaSize) text += fmt::format(", screen {}x{} points", metaSize->width, metaSize->height);
    if (!jpeg.empty()) {
        text += jpegWidth > 0 ? fmt::format(", JPEG {}x{}, {} bytes", jpegWidth, jpegHeight, jpeg.size())
                              : fmt::format(", {} bytes that are no readable JPEG", jpeg.size());
    }
    return text;
}

std::optional<std::array<std::uint8_t, 3>> AgentEvent::pixelAt(int x, int y) const {
    if (jpeg.empty() || x < 0 || y < 0 || x >= jpegWidth || y >= jpegHeight) return std::nullopt;
    tjhandle decoder = tjInitDecompress();
    if (!decoder) return std::nullopt;
    // Three bytes per pixel for TJPF_RGB; the pitch of 0 passed below tells turbojpeg the rows are
    // packed at width times 3.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(jpegWidth) * jpegHeight * 3);
    int status = tjDecompress2(decoder, jpeg.data(), jpeg.size(), pixels.data(), jpegWidth, 0, jpegHeight, TJPF_RGB, 0);
    tjDestroy(decoder);
    if (status != 0) return std::nullopt;
    // Row-major RGB: in a 390-pixel-wide frame, pixel (2, 1) starts at (1 × 390 + 2) × 3 = 1176.
    auto offset = (static_cast<std::size_t>(y) * jpegWidth + x) * 3;
    return std::array<std::uint8_t, 3>{pixels[offset], pixels[offset + 1], pixels[offset + 2]};
}

std::vector<AgentEvent> agentEvents(const testsupport::TestHub& hub) {
    auto messages = testsupport::invocations(hub, "event");
    auto received = testsupport::receivedEvents(hub);
    std::vector<AgentEvent> events;
    // Pairs the two lists by position and stops at the shorter one, so an event without a matching
    // message, or the reverse, is dropped.
    for (std::size_t index = 0; index < received.size() && index < messages.size(); ++index) {
        const auto& replay = received[index].replay;
        AgentEvent event;
        event.type = received[index].type;
        event.compressed = received[index].compressed;
        event.payloadBytes = messages[index]["arguments"].at(0).value("payload", "").size();
        if (replay.is_object() && replay.value("type", 0) == 4 && replay.contains("data")) {
            event.metaSize =
                QuorvanePlatform::Size{replay["data"].value("width", 0.0), replay["data"].value("height", 0.0)};
        }
        if (auto source = jpegSource(replay)) {
            // Base64 that fails to decode leaves the bytes empty, so the header is never read and
            // describe says nothing about a JPEG.
            event.jpeg = QuorvanePlatform::base64Decode(*source).value_or(std::vector<std::uint8_t>{});
            if (!event.jpeg.empty()) readJpegHeader(event);
        }
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace QuorvaneDemo
