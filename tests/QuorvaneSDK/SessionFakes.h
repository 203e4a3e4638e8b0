/*
 * Gives session tests a polling wait and four doubles. `eventually` waits for outcomes that
 * another thread produces. FakeProcessor and FakeHashChecker take the place of the encoding and
 * duplicate-skipping steps. frameOfSize builds the one-window frames those steps consume. Because
 * FakeProcessor's bytes depend on a frame's size and first window id, the hash checker can tell
 * frames of different sizes apart. RecordingCoBrowsingDelegate may be called from any thread,
 * since one mutex guards all three of its lists and its getters hand out copies taken under that
 * lock.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "QuorvaneSDK/Capture/ScreenshotProcessing.h"
#include "QuorvaneSDK/Models/CoBrowsingDelegate.h"
#include "loopback/HangGuard.h"

namespace QuorvaneSDKTests {

// Polls `condition` until it holds; for outcomes that arrive on other threads. Only a hang
// reaches the bound; the failure then says what `seen` describes.
inline ::testing::AssertionResult eventually(const std::function<bool()>& condition,
                                             const std::function<std::string()>& seen = {}) {
    // The deadline is fixed once before polling starts, so the total wait stays bounded however
    // long each call to `condition` takes.
    auto deadline = std::chrono::steady_clock::now() + test_support::hangGuard;
    while (!condition()) {
        // The strict comparison allows one more poll at the deadline itself; `seen` is called only
        // on failure.
        if (std::chrono::steady_clock::now() > deadline) {
            return ::testing::AssertionFailure() << "not reached within " << test_support::hangGuard.count() << " s"
                                                 << (seen ? "; seen: " + seen() : std::string());
        }
        // A local condition variable that nobody notifies acts as a 2 ms sleep between polls. A
        // spurious wake only causes an earlier re-check.
        std::mutex mutex;
        std::condition_variable never;
        std::unique_lock lock(mutex);
        never.wait_for(lock, std::chrono::milliseconds(2));
    }
    return ::testing::AssertionSuccess();
}

// Encodes a frame as its size written out, so each size gives distinct bytes; or fails.
class FakeProcessor final : public QuorvaneSDK::ScreenshotProcessing {
public:
    // When set, every frame fails with this value, after its areas are recorded.
    std::optional<Failure> failure;
    std::vector<std::uint8_t> jpegOverride;                // when set, every frame encodes to these bytes
    std::vector<QuorvaneSDK::Screenshot::Area> lastAreas;  // of the last frame merged

    double jpegQuality() const override { return 0.6; }
    std::expected<EncodedFrame, Failure> mergeAndEncode(const QuorvaneSDK::Screenshot& screenshot) override {
        // The areas are stored before any check, so a frame that fails or has no window still
        // updates them.
        lastAreas = screenshot.areas;
        if (failure) return std::unexpected(*failure);
        // The window check comes before `jpegOverride`, so a frame without windows yields noImage
        // even when override bytes are set.
        if (screenshot.windows.empty()) return std::unexpected(Failure::noImage);
        std::vector<std::uint8_t> bytes = jpegOverride;
        if (bytes.empty()) {
            // For example, frameOfSize(390, 844) becomes the text "JPEG 390x844 W", and 390x845
            // gives different bytes.
            auto text = fmt::format("JPEG {}x{} {}", screenshot.size.width, screenshot.size.height,
                                    screenshot.windows[0].windowId);
            bytes.assign(text.begin(), text.end());
        }
        // The frame's size is passed through unchanged beside the bytes.
        return EncodedFrame{screenshot.size, std::move(bytes)};
    }
};

// Drops a frame whose bytes equal the previous frame's while enabled.
class FakeHashChecker final : public QuorvaneSDK::ScreenshotHashChecking {
public:
    std::optional<QuorvaneSDK::Screenshot> process(QuorvaneSDK::Screenshot screenshot) override {
        // While disabled, every frame passes and `previous_` is left untouched. So after
        // re-enabling, the first frame is compared with the digest kept from before, unless
        // forgetPreviousDigest ran in between.
        if (!enabled_) return screenshot;
        // While enabled, a frame with no merged data is always dropped.
        if (!screenshot.mergedData) return std::nullopt;
        // Equality compares the byte contents. With `previous_` empty, the first frame that has
        // data always passes and becomes the new reference.
        if (previous_ == screenshot.mergedData) return std::nullopt;
        previous_ = screenshot.mergedData;
        return screenshot;
    }
    bool skipScreenshotEnabled() const override { return enabled_; }
    void setSkipScreenshotEnabled(bool enabled) override { enabled_ = enabled; }
    // After this call, the next frame with data passes even if its bytes equal the dropped
    // digest's.
    void forgetPreviousDigest() override { previous_.reset(); }

private:
    bool enabled_ = false;
    std::optional<std::vector<std::uint8_t>> previous_;
};

inline QuorvaneSDK::Screenshot frameOfSize(double width, double height, std::string windowId = "W") {
    QuorvaneSDK::Screenshot screenshot;
    screenshot.windows.push_back({std::move(windowId), 0, nullptr});
    screenshot.size = {width, height};
    return screenshot;
}

// Records every report of the co-browse manager as a line of text.
class RecordingCoBrowsingDelegate final : public QuorvaneSDK::CoBrowsingDelegate {
public:
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<QuorvaneSDK::CoBrowsingInvitation> invitations() const {
        std::lock_guard lock(mutex_);
        return invitations_;
    }
    std::vector<std::shared_ptr<QuorvaneSDK::Highlight>> highlights() const {
        std::lock_guard lock(mutex_);
        return highlights_;
    }
    // A prefix test via rfind at position 0: "position" matches both "position 3" and "position
    // none". It scans a copy, so the lock is not held during the loop.
    std::size_t count(std::string_view prefix) const {
        std::size_t n = 0;
        for (const auto& call : calls()) n += call.rfind(prefix, 0) == 0;
        return n;
    }
    // Only the text lines are cleared; recorded invitations and highlights stay.
    void clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

    // This callback and agentHighlightUpdated lock directly instead of using record, so that the
    // extra list and the text line are appended under one lock.
    void displayInvitationDialog(const QuorvaneSDK::CoBrowsingInvitation& invitation) override {
        std::lock_guard lock(mutex_);
        invitations_.push_back(invitation);
        calls_.push_back(fmt::format("invitation {} {}", invitation.id, invitation.fullname));
    }
    void coBrowseRequestPositionUpdated(std::optional<std::int64_t> position) override {
        record(position ? fmt::format("position {}", *position) : "position none");
    }
    void coBrowseRequestCancelledByAgent() override { record("cancelledByAgent"); }
    void agentCursorMoved(const std::shared_ptr<const std::string>& name, double x, double y) override {
        // An absent name is recorded as "none".
        record(fmt::format("cursor {} {} {}", name ? *name : "none", x, y));
    }
    void agentHighlightUpdated(const std::shared_ptr<QuorvaneSDK::Highlight>& highlight) override {
        std::lock_guard lock(mutex_);
        highlights_.push_back(highlight);
        calls_.push_back(fmt::format("highlight {} points", highlight->points().size()));
    }
    void agentHighlightsCleared() override { record("highlightsCleared"); }
    void agentClicked(double x, double y) override { record(fmt::format("click {} {}", x, y)); }
    void snapshotRequired() override { record("snapshotRequired"); }
    void coBrowseSessionStarted(QuorvaneSDK::CoBrowsing&, const QuorvaneSDK::CoBrowseSession& session) override {
        record(fmt::format("started {} {} {}", session.coBrowseId, session.agentName, session.webRTCURL));
    }
    void coBrowseSessionEnded() override { record("ended"); }

private:
    void record(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    // Marked mutable so that the const getters can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<QuorvaneSDK::CoBrowsingInvitation> invitations_;
    std::vector<std::shared_ptr<QuorvaneSDK::Highlight>> highlights_;
};

}  // namespace QuorvaneSDKTests
