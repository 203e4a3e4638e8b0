// One frame's whole path, from the capture of a 390 x 844-point screen to the text of the hub
// message that carries it: the windows captured by the SDK's screen (with a redacted field and
// the overlay's area), merged and encoded as JPEG at the manager's quality, the incremental
// duplicate check's digest of the JPEG, the session-replay event filled, compressed and carried
// in a CustomerEvent, and the "event" invocation written. The floor is what no frame can avoid: TurboJPEG of the same
// merged pixels with the same settings, plus zlib at level 9 of the same event's bytes, each with its buffers and state
// made once. Both are warmed up, then timed in alternating rounds; each round gives one ratio (path time / floor time),
// reported as min and median. Arguments: the screen's scale and the number of windows.

#include <benchmark/benchmark.h>

#include <turbojpeg.h>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AlternatingRounds.h"
#include "QuorvaneAPIAcceptor/Models/EventType.h"
#include "QuorvaneSDK/Capture/DataRedactionEditor.h"
#include "QuorvaneSDK/Capture/Screen.h"
#include "QuorvaneSDK/Capture/ScreenshotHashChecker.h"
#include "QuorvaneSDK/Capture/ScreenshotProcessor.h"
#include "QuorvaneSDK/Network/EventMessageWriter.h"
#include "QuorvaneSDK/Network/PayloadTransport.h"
#include "QuorvaneSDK/Network/ReplayTemplate.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace {

using QuorvaneSDK::PayloadTransport;
using QuorvaneSDK::ReplayTemplate;
using QuorvaneSDK::Screenshot;

constexpr QuorvanePlatform::Size phone{390, 844};
constexpr double jpegQuality = 0.6;  // the session manager's
constexpr std::int64_t timestamp = 1'700'000'000'000;
constexpr int framesPerRound = 8;

std::shared_ptr<QuorvanePlatform::View> box(QuorvanePlatform::Rect frame,
                                            std::optional<QuorvanePlatform::ViewColor> color, double cornerRadius = 0) {
    auto view = std::make_shared<QuorvanePlatform::View>(frame);
    view->setBackgroundColor(color);
    view->layer().setCornerRadius(cornerRadius);
    return view;
}

std::shared_ptr<QuorvanePlatform::Label> label(QuorvanePlatform::Rect frame, std::string text,
                                               QuorvanePlatform::Font font,
                                               QuorvanePlatform::ViewColor color = {0.1, 0.1, 0.12, 1}) {
    auto view = std::make_shared<QuorvanePlatform::Label>(frame);
    view->setText(std::move(text));
    view->setFont(font);
    view->setTextColor(color);
    return view;
}

// A host screen: a title bar, a list of rows with an avatar, a name and a line of text each, and
// a card-number field tagged to be redacted.
std::shared_ptr<QuorvanePlatform::View> applicationContent() {
    auto root = box({{0, 0}, phone}, QuorvanePlatform::ViewColor{0.95, 0.95, 0.97, 1});
    auto bar = box({{0, 0}, {phone.width, 96}}, QuorvanePlatform::ViewColor{0.12, 0.16, 0.24, 1});
    bar->addSubview(label({{16, 52}, {300, 30}}, "Messages", QuorvanePlatform::Font::boldSystemFont(24), {1, 1, 1, 1}));
    root->addSubview(bar);
    for (int row = 0; row < 8; ++row) {
        double top = 108 + row * 66;
        auto cell = box({{12, top}, {phone.width - 24, 58}}, QuorvanePlatform::ViewColor{1, 1, 1, 1}, 10);
        auto avatar =
            box({{10, 9}, {40, 40}}, QuorvanePlatform::ViewColor{0.2 + row * 0.08, 0.5, 0.8 - row * 0.07, 1}, 20);
        avatar->layer().setBorderWidth(1);
        avatar->layer().setBorderColor(QuorvanePlatform::ViewColor{0.8, 0.8, 0.8, 1});
        cell->addSubview(avatar);
        cell->addSubview(label({{60, 8}, {280, 20}}, "Customer " + std::to_string(row + 1),
                               QuorvanePlatform::Font::boldSystemFont(15)));
        cell->addSubview(label({{60, 30}, {280, 18}}, "Where is my order? It was due on Tuesday.",
                               QuorvanePlatform::Font::systemFont(13), {0.4, 0.4, 0.45, 1}));
        root->addSubview(cell);
    }
    auto cardNumber = box({{24, 660}, {342, 56}}, QuorvanePlatform::ViewColor{1, 1, 1, 1}, 8);
    cardNumber->addSubview(label({{12, 16}, {300, 24}}, "4111 1111 1111 1111", QuorvanePlatform::Font::systemFont(17)));
    cardNumber->setTag(QuorvaneSDK::DataRedactionTag);
    root->addSubview(cardNumber);
    return root;
}

// A window above the application, clear but for a strip of content.
std::shared_ptr<QuorvanePlatform::View> overlayContent(int index) {
    auto root = box({{0, 0}, phone}, std::nullopt);
    double top = 120 + index * 180;
    auto strip = box({{20, top}, {phone.width - 40, 120}}, QuorvanePlatform::ViewColor{0.98, 0.98, 1, 0.94}, 14);
    strip->addSubview(
        label({{16, 16}, {300, 24}}, "Notice " + std::to_string(index), QuorvanePlatform::Font::boldSystemFont(17)));
    strip->addSubview(label({{16, 48}, {320, 20}}, "Your session with support is being shared.",
                            QuorvanePlatform::Font::systemFont(14)));
    root->addSubview(strip);
    return root;
}

// The application's windows in its first scene, at the screen scale; put back afterwards.
class Scene {
public:
    Scene(double scale, int windowCount) {
        QuorvanePlatform::Application::shared().setScreenScale(scale);
        QuorvanePlatform::Application::shared().connectScene(scene_);
        for (int index = 0; index < windowCount; ++index) {
            auto window = std::make_shared<QuorvanePlatform::Window>(QuorvanePlatform::Rect{{0, 0}, phone});
            window->setWindowLevel(index == 0 ? QuorvanePlatform::WindowLevel::normal
                                              : QuorvanePlatform::WindowLevel::normal + index);
            window->setRootView(index == 0 ? applicationContent() : overlayContent(index));
            window->layoutIfNeeded();
            scene_->addWindow(window);
            windows_.push_back(window);
        }
    }
    ~Scene() {
        QuorvanePlatform::Application::shared().disconnectScene(*scene_);
        QuorvanePlatform::Application::shared().setScreenScale(1);
    }

private:
    std::shared_ptr<QuorvanePlatform::WindowScene> scene_ = std::make_shared<QuorvanePlatform::WindowScene>();
    std::vector<std::shared_ptr<QuorvanePlatform::Window>> windows_;
};

// The frame's hub message text, the way the core, the session manager (with its duplicate check,
// which every frame here passes as a changed one would), the realtime session (with its event
// writer, kept from frame to frame) and the hub connection build it.
std::optional<std::string> framePath(QuorvaneSDK::Screen& screen, QuorvaneSDK::ScreenshotProcessor& processor,
                                     QuorvaneSDK::ScreenshotHashChecker& duplicates,
                                     QuorvaneSDK::EventMessageWriter& writer) {
    auto screenshot = screen.captureScreenshot();
    if (!screenshot) return std::nullopt;
    screenshot->areas.push_back(QuorvaneSDK::HUDArea({{10, 740}, {370, 90}}));
    auto encoded = processor.mergeAndEncode(*screenshot);
    if (!encoded) return std::nullopt;
    Screenshot frame{{},
                     encoded->size,
                     Screenshot::DataType::jpg(processor.jpegQuality()),
                     std::move(encoded->jpegData),
                     std::move(screenshot->areas)};
    duplicates.forgetPreviousDigest();
    auto passed = duplicates.process(std::move(frame));
    if (!passed || !passed->mergedData) return std::nullopt;
    return writer.frameMessage(QuorvaneAPIAcceptor::EventType::rrwebother, ReplayTemplate::incremental,
                               *passed->mergedData, timestamp, timestamp);
}

// TurboJPEG of merged pixels with the processor's settings, and zlib at level 9 of event bytes,
// each into a buffer and with a state made once: the least either library needs per frame.
class Floor {
public:
    Floor(const QuorvanePlatform::Image& merged, std::size_t eventSize)
        : compressor_(tjInitCompress()),
          jpegCapacity_(tjBufSize(merged.pixelWidth(), merged.pixelHeight(), TJSAMP_420)),
          jpeg_(tjAlloc(static_cast<int>(jpegCapacity_))),
          zlib_(eventSize) {}
    ~Floor() {
        tjFree(jpeg_);
        tjDestroy(compressor_);
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    std::size_t run(const QuorvanePlatform::Image& merged, const std::vector<std::uint8_t>& eventBytes) {
        constexpr TJPF pixelFormat = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
        unsigned long jpegSize = jpegCapacity_;
        tjCompress2(compressor_, merged.pixels(), merged.pixelWidth(), merged.stride(), merged.pixelHeight(),
                    pixelFormat, &jpeg_, &jpegSize, TJSAMP_420, static_cast<int>(jpegQuality * 100), TJFLAG_NOREALLOC);
        return jpegSize + zlib_.compress(eventBytes);
    }

private:
    tjhandle compressor_;
    unsigned long jpegCapacity_;
    unsigned char* jpeg_;
    QuorvaneBenchmarks::KeptDeflate zlib_;
};

void FrameToHubMessageVersusJpegPlusZlib(benchmark::State& state) {
    Scene scene(static_cast<double>(state.range(0)), static_cast<int>(state.range(1)));
    QuorvaneSDK::Screen screen;
    QuorvaneSDK::ScreenshotProcessor processor{jpegQuality};
    QuorvaneSDK::EventMessageWriter writer;

    // The floor's input: the same merged pixels and the same event, made once.
    auto screenshot = screen.captureScreenshot();
    if (!screenshot) return state.SkipWithError("nothing captured");
    screenshot->areas.push_back(QuorvaneSDK::HUDArea({{10, 740}, {370, 90}}));
    auto merged = processor.renderImage(screenshot->windows, screenshot->areas);
    auto encoded = processor.mergeAndEncode(*screenshot);
    if (!merged || !encoded) return state.SkipWithError("the frame did not merge");
    screenshot.reset();
    auto replay = ReplayTemplate::frameEvent(ReplayTemplate::incremental, encoded->jpegData, timestamp);
    auto eventBytes = replay ? PayloadTransport::latin1Bytes(*replay) : std::nullopt;
    if (!eventBytes) return state.SkipWithError("no event bytes");
    Floor floor(*merged, eventBytes->size());

    QuorvaneSDK::ScreenshotHashChecker duplicates;
    duplicates.setSkipScreenshotEnabled(true);
    bool failed = false;
    auto path = [&] {
        auto message = framePath(screen, processor, duplicates, writer);
        failed = failed || !message;
        benchmark::DoNotOptimize(message);
    };
    auto least = [&] { benchmark::DoNotOptimize(floor.run(*merged, *eventBytes)); };
    QuorvaneBenchmarks::alternate(state, framesPerRound, path, least);
    if (failed) return state.SkipWithError("a frame did not reach its hub message");
    state.counters["jpeg_bytes"] = static_cast<double>(encoded->jpegData.size());
}
BENCHMARK(FrameToHubMessageVersusJpegPlusZlib)
    ->ArgNames({"scale", "windows"})
    ->ArgsProduct({{3, 1}, {1, 4}})
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
