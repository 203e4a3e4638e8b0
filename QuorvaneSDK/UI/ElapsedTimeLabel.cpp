/*
 * Counts elapsed seconds with a repeating one-second timer on the main run loop and rewrites the
 * label's text at each tick.
 */
#include "QuorvaneSDK/UI/ElapsedTimeLabel.h"

#include <fmt/format.h>
#include <chrono>
#include <memory>

#include "platform/dispatch/RunLoop.h"
#include "platform/ui/Font.h"

namespace QuorvaneSDK {

ElapsedTimeLabel::ElapsedTimeLabel() {
    setText("00:00");
    setTextColor(QuorvanePlatform::ViewColor::whiteColor());
    setFont(QuorvanePlatform::Font::systemFont(18, QuorvanePlatform::Font::Weight::light));
    setTextAlignment(QuorvanePlatform::TextAlignment::left);
}

void ElapsedTimeLabel::start() {
    if (timer_) return;
    // shared_from_this needs a shared owner. The timer holds the label weakly, so a released label
    // stops ticking.
    auto weak = std::weak_ptr(std::static_pointer_cast<ElapsedTimeLabel>(shared_from_this()));
    timer_ = QuorvanePlatform::RunLoop::main().scheduleTimer(std::chrono::seconds(1), true, [weak] {
        if (auto self = weak.lock()) self->tick();
    });
}

void ElapsedTimeLabel::tick() {
    ++elapsedSeconds_;
    // At 3725 seconds the text reads "62:05".
    setText(fmt::format("{:02d}:{:02d}", elapsedSeconds_ / 60, elapsedSeconds_ % 60));
}

}  // namespace QuorvaneSDK
