#pragma once

#include <cstdint>
#include <optional>

#include "platform/foundation/Cancellable.h"
#include "platform/ui/Label.h"

namespace QuorvaneSDK {

// The call strip's elapsed time: a label that counts whole seconds on the main run loop and shows
// them as minutes and seconds, the minutes unwrapped ("01:05", "100:00"). Main queue only; made
// by std::make_shared, as its timer holds it weakly.
class ElapsedTimeLabel : public QuorvanePlatform::Label {
public:
    // Shows "00:00" in white.
    ElapsedTimeLabel();

    // Counts on from the seconds counted so far, unless it runs.
    void start();
    // Stops counting; the count and the text stay.
    void stop() { timer_.reset(); }
    bool isRunning() const { return timer_.has_value(); }
    std::int64_t elapsedSeconds() const { return elapsedSeconds_; }

private:
    void tick();

    std::optional<QuorvanePlatform::Cancellable> timer_;
    std::int64_t elapsedSeconds_ = 0;
};

}  // namespace QuorvaneSDK
