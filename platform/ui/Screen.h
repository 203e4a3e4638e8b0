#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "platform/ui/Geometry.h"

namespace QuorvanePlatform {

// A display that scenes show their windows on: its bounds in points and its scale in pixels per
// point. A screen whose bounds the host never gave is as large as the windows of its connected
// scenes cover (the windows that fill the screen aside), and follows them as they come, go and
// change size. Windows that fill the screen take its bounds as their frame, and follow each
// change. Change the bounds and the windows on the main thread; the getters are safe anywhere.
class Screen {
public:
    // The device's screen, which scenes show their windows on unless made for another.
    static const std::shared_ptr<Screen>& main();

    Rect bounds() const;
    // The host's bounds; nothing goes back to what the windows cover.
    void setBounds(std::optional<Rect> bounds);
    double scale() const;
    // Ignored unless positive.
    void setScale(double scale);

    // Works the bounds out again and, when they changed, hands them to the windows that fill the
    // screen. Told when a window of one of its scenes appears, goes or changes size.
    void windowsChanged();

private:
    // The union of the frames of the windows that do not fill the screen; empty without any.
    Rect coveredBounds() const;

    mutable std::mutex mutex_;  // guards the fields below
    std::optional<Rect> givenBounds_;
    double scale_ = 1;
};

}  // namespace QuorvanePlatform
