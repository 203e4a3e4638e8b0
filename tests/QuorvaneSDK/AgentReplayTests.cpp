// What the agent sees: the session-replay events that the SDK sends in a co-browse, replayed by
// rrweb's own player in a headless chromium, as the agent's side replays them (tests/replay).

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <cairo.h>
#include <turbojpeg.h>

#include "CoreTestFixture.h"
#include "QuorvaneSDK/Capture/DataRedactionEditor.h"
#include "QuorvaneSDK/Capture/Screen.h"
#include "platform/foundation/Base64.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "tests/support/NodeProcess.h"
#include "tests/support/Oracles.h"
#include "tests/support/TemporaryDirectory.h"

using namespace QuorvaneSDK;
using namespace QuorvaneSDKTests;
using namespace std::chrono_literals;
using nlohmann::json;
using testsupport::NodeProcess;

namespace {

// This path is passed to the replay check, and it is also listed among the required oracles, so
// the test skips when the path is absent.
constexpr const char* chromium = "/usr/bin/chromium";
// The prefix is cut off before base64 decoding, leaving only the JPEG bytes.
constexpr std::string_view jpegSourcePrefix = "data:image/jpeg;base64,";
// Both sides decode the same JPEG, each with its own decoder.
constexpr int jpegNoise = 24;

// The window is 390 x 844 points, and the replay's screenshot is expected at the same size.
constexpr QuorvanePlatform::Size windowSize{390, 844};
constexpr QuorvanePlatform::Rect titleBar{{0, 0}, {390, 80}};
constexpr QuorvanePlatform::Rect cardNumber{{24, 700}, {342, 56}};
// Steps 0, 1 and 2 put the card's top at y = 120, 270 and 420. At step 2 the card spans y 420 to
// 520, so its centre is (195, 470).
constexpr QuorvanePlatform::Rect cardFrame(int step) { return {{24, 120 + step * 150.0}, {342, 100}}; }

using Colour = std::array<int, 3>;

// Pixels as red, green, blue.
struct Pixels {
    int width = 0;
    int height = 0;
    // Pixels are stored row by row, three bytes per pixel.
    std::vector<std::uint8_t> rgb;

    // Coordinates are truncated to whole pixels, and any point outside the image gives none. For
    // example, (2, 1) in a 390-wide image starts at byte (390 + 2) * 3 = 1176.
    std::optional<Colour> at(QuorvanePlatform::Point point) const {
        auto x = static_cast<int>(point.x);
        auto y = static_cast<int>(point.y);
        if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
        auto offset = (static_cast<std::size_t>(y) * width + x) * 3;
        return Colour{rgb[offset], rgb[offset + 1], rgb[offset + 2]};
    }
};

// The header is read first to learn the size, then the image is decoded into a tightly packed RGB
// buffer (pitch 0). The handle is destroyed on every path, and any failure gives none.
std::optional<Pixels> decodeJpeg(const std::vector<std::uint8_t>& jpeg) {
    tjhandle decoder = tjInitDecompress();
    Pixels pixels;
    int subsampling = 0, colorspace = 0;
    bool decoded = tjDecompressHeader3(decoder, jpeg.data(), jpeg.size(), &pixels.width, &pixels.height, &subsampling,
                                       &colorspace) == 0;
    if (decoded) {
        pixels.rgb.resize(static_cast<std::size_t>(pixels.width) * pixels.height * 3);
        decoded = tjDecompress2(decoder, jpeg.data(), jpeg.size(), pixels.rgb.data(), pixels.width, 0, pixels.height,
                                TJPF_RGB, 0) == 0;
    }
    tjDestroy(decoder);
    return decoded ? std::optional(std::move(pixels)) : std::nullopt;
}

std::optional<Pixels> readPng(const std::filesystem::path& path) {
    // The surface's status is checked instead of a null pointer, and the surface is destroyed
    // whether or not loading succeeded.
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    std::optional<Pixels> result;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        Pixels pixels{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                // Native-endian ARGB words; the screenshot is opaque, so nothing is premultiplied.
                std::uint32_t word = 0;
                // Copying into a word avoids an unaligned read. The channels then come from bits
                // 16, 8 and 0.
                std::memcpy(&word, data + y * stride + x * 4, sizeof word);
                pixels.rgb.insert(pixels.rgb.end(),
                                  {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                                   static_cast<std::uint8_t>(word)});
            }
        }
        result = std::move(pixels);
    }
    cairo_surface_destroy(surface);
    return result;
}

// The first "data:image/jpeg;base64,..." text anywhere in a replay event.
std::optional<std::string> jpegSource(const json& value) {
    // The search goes depth first through arrays and objects in order, and it returns the first
    // string that starts with the prefix.
    if (value.is_string() && value.get_ref<const std::string&>().starts_with(jpegSourcePrefix)) return value;
    if (!value.is_structured()) return std::nullopt;
    for (const auto& child : value) {
        if (auto found = jpegSource(child)) return found;
    }
    return std::nullopt;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each channel must differ by no more than the tolerance; a single channel outside it fails the
// match.
bool within(const Colour& a, const Colour& b, int tolerance) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
}

std::string describe(const std::optional<Colour>& colour) {
    if (!colour) return "none";
    return std::to_string((*colour)[0]) + "," + std::to_string((*colour)[1]) + "," + std::to_string((*colour)[2]);
}

std::shared_ptr<QuorvanePlatform::View> makeView(QuorvanePlatform::Rect frame, QuorvanePlatform::ViewColor color) {
    auto view = std::make_shared<QuorvanePlatform::View>(frame);
    view->setBackgroundColor(color);
    return view;
}

// A co-browse whose frames the SDK's own screen captures from a window of the application:
// a title bar, an orange card that moves between captures and a card-number field tagged for
// redaction; the SDK's own processor turns them into JPEGs.
class AgentReplayTest : public CoreTest {
protected:
    // SetUp clears redactions left by earlier tests. It then builds the window: a background, the
    // title bar, the card at step 0 and a white field tagged for redaction. Finally it connects
    // the window's scene to the shared application.
    void SetUp() override {
        CoreTest::SetUp();
        DataRedactionEditor::removeAllRedactions();
        auto root = makeView({{0, 0}, windowSize}, {0.92, 0.94, 0.98, 1});
        root->addSubview(makeView(titleBar, {0.12, 0.16, 0.24, 1}));
        card = makeView(cardFrame(0), {0.96, 0.51, 0.16, 1});
        root->addSubview(card);
        auto field = makeView(cardNumber, {1, 1, 1, 1});
        field->setTag(DataRedactionTag);
        root->addSubview(field);
        window->setRootView(root);
        scene->addWindow(window);
        application.connectScene(scene);
    }
    void TearDown() override {
        CoreTest::TearDown();
        application.disconnectScene(*scene);
    }

    // Moves the card, captures the window with the SDK's Screen and places the result as
    // screen->next. It then runs one scheduled capture, so each call yields one frame.
    void captureWithCardAt(int step) {
        card->setFrame(cardFrame(step));
        auto screenshot = windowScreen.captureScreenshot();
        ASSERT_TRUE(screenshot);
        screen->next = *screenshot;
        runScheduledCapture(false);
    }

    QuorvanePlatform::Application& application = QuorvanePlatform::Application::shared();
    std::shared_ptr<QuorvanePlatform::WindowScene> scene = std::make_shared<QuorvanePlatform::WindowScene>();
    std::shared_ptr<QuorvanePlatform::Window> window =
        std::make_shared<QuorvanePlatform::Window>(QuorvanePlatform::Rect{{0, 0}, windowSize});
    std::shared_ptr<QuorvanePlatform::View> card;
    Screen windowScreen;
};

}  // namespace

TEST_F(AgentReplayTest, RrwebsReplayerShowsEveryFrameTheSdkSentAsTheAgentReceivesIt) {
    const std::string playerDir = QUORVANE_REPLAY_DIR;
    QUORVANE_REQUIRE_ORACLES_OR_SKIP(testsupport::missingOracles(playerDir, {"rrweb", "puppeteer-core"}, {chromium}));
    makeCore(FrameProcessing::sdks);
    ASSERT_TRUE(startAcceptedCoBrowse());
    // Three captures give four events: the meta event, a full snapshot and two incremental frames.
    for (int step = 0; step < 3; ++step) captureWithCardAt(step);
    ASSERT_TRUE(waitForInvocations(hub, "event", 4));
    ASSERT_EQ(eventTypes(hub),
              (std::vector<std::string>{"RRWebMeta", "RRWebFullSnapshot", "RRWebOther", "RRWebOther"}));

    // The frames as the SDK sent them, read on this side with a decoder of its own.
    std::vector<std::string> sources;
    // The sources and frames are indexed like the events. The meta event carries no JPEG, so
    // sources[0] is empty and frames[0] is none; every later event must decode.
    std::vector<std::optional<Pixels>> frames;
    for (const auto& event : receivedEvents(hub)) {
        auto source = jpegSource(event.replay);
        sources.push_back(source.value_or(""));
        auto jpeg = source ? QuorvanePlatform::base64Decode(std::string_view(*source).substr(jpegSourcePrefix.size()))
                           : std::nullopt;
        frames.push_back(jpeg ? decodeJpeg(*jpeg) : std::nullopt);
    }
    for (std::size_t index = 1; index < frames.size(); ++index) ASSERT_TRUE(frames[index]) << "event " << index;
    const auto& firstFrame = *frames[1];
    const auto& lastFrame = *frames.back();

    // The customer events exactly as the hub received them go to the agent's side.
    json customerEvents = json::array();
    // Each event is the first argument of a hub "event" invocation, kept unchanged.
    for (const auto& message : invocations(hub, "event")) customerEvents.push_back(message["arguments"].at(0));
    test_support::TemporaryDirectory folder;
    auto eventsPath = folder.write("events.json", customerEvents.dump());
    auto reportPath = folder.path() / "report.json";
    auto screenshotPath = folder.path() / "screenshot.png";
    // Node drives rrweb's player in chromium with the events. It writes a report and a screenshot,
    // and it gets up to 280 s to finish.
    NodeProcess check(playerDir, "check.mjs", {chromium, eventsPath, reportPath, screenshotPath});
    ASSERT_TRUE(check.started());
    ASSERT_EQ(check.wait(280s), 0) << "the replay check failed; its error is above";
    // Parsing does not throw here. An unreadable report gives a non-object, and the assertion then
    // prints the raw text.
    auto report = json::parse(readText(reportPath), nullptr, false);
    ASSERT_TRUE(report.is_object()) << readText(reportPath);

    EXPECT_EQ(report["problems"], json::array()) << report["problems"].dump(2);
    EXPECT_EQ(report["frame"], (json{{"width", windowSize.width}, {"height", windowSize.height}}));
    const auto& steps = report["steps"];
    ASSERT_EQ(steps.size(), 4u) << report["problems"].dump(2);
    // Step i describes the page after event i has been replayed.
    EXPECT_EQ(steps[0]["images"], 0) << "after the meta event";
    // The full snapshot shows one image, laid out at the frame's size in points.
    EXPECT_EQ(steps[1]["images"], 1);
    EXPECT_NEAR(steps[1].value("width", 0.0), windowSize.width, 0.5);
    EXPECT_NEAR(steps[1].value("height", 0.0), windowSize.height, 0.5);
    EXPECT_EQ(steps[1]["naturalWidth"], firstFrame.width);
    EXPECT_EQ(steps[1]["naturalHeight"], firstFrame.height);
    // Each frame event leaves that frame's JPEG as the image's source: the event the source
    // came with, by index, or -1 for none of them.
    auto frameShown = [&](const json& step) {
        auto found = std::ranges::find(sources, step.value("src", std::string("none")));
        return found == sources.end() ? -1 : static_cast<int>(found - sources.begin());
    };
    for (std::size_t index = 1; index < steps.size(); ++index) {
        EXPECT_EQ(steps[index]["images"], 1) << "after event " << index;
        EXPECT_EQ(frameShown(steps[index]), static_cast<int>(index)) << "after event " << index;
        EXPECT_NE(sources[index], sources[index - 1]) << "the frames must differ to tell them apart";
    }

    // What the page shows after the last event is that frame, the redacted field black in both.
    auto screenshot = readPng(screenshotPath);
    ASSERT_TRUE(screenshot);
    EXPECT_EQ(screenshot->width, static_cast<int>(windowSize.width));
    EXPECT_EQ(screenshot->height, static_cast<int>(windowSize.height));
    struct Probe {
        const char* name;
        QuorvanePlatform::Point point;
        bool redacted = false;
    };
    auto centre = [](QuorvanePlatform::Rect rect) {
        return QuorvanePlatform::Point{(rect.minX() + rect.maxX()) / 2, (rect.minY() + rect.maxY()) / 2};
    };
    const Probe probes[] = {{"title bar", centre(titleBar)},
                            {"card", centre(cardFrame(2))},
                            {"background below the card", {195, 620}},
                            {"background beside the card", {10, 300}},
                            {"card-number field", centre(cardNumber), true}};
    // This maps points to JPEG pixels. For example, a 1170-pixel-wide JPEG gives 3, so the card's
    // centre (195, 470) is read at (585, 1410) in the frame.
    double jpegScale = lastFrame.width / windowSize.width;
    for (const auto& probe : probes) {
        auto shown = screenshot->at(probe.point);
        // The screenshot is read at point coordinates, since it matches the window's size, while
        // the sent frame is read at the scaled position.
        auto sent = lastFrame.at({probe.point.x * jpegScale, probe.point.y * jpegScale});
        ASSERT_TRUE(shown && sent) << probe.name;
        EXPECT_TRUE(within(*shown, *sent, jpegNoise))
            << probe.name << ": shown " << describe(shown) << ", sent " << describe(sent);
        // The redacted field must be near black both in what was sent and in what the player
        // shows.
        if (probe.redacted) {
            EXPECT_TRUE(within(*shown, {0, 0, 0}, jpegNoise) && within(*sent, {0, 0, 0}, jpegNoise))
                << probe.name << " is not black: shown " << describe(shown) << ", sent " << describe(sent);
        }
    }
}
