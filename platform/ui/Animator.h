#pragma once

#include <vector>

#include "platform/ui/View.h"

namespace QuorvanePlatform {

// Keeps the animations started with View::animate until their completions have run. Main thread
// only.
class Animator {
public:
    struct Record {
        double duration = 0;
        double delay = 0;
        AnimationOptions options;
        // The views whose animatable values the animation changed.
        std::vector<std::weak_ptr<View>> views;
    };

    // The animations whose completion is still to come, oldest first.
    static std::vector<Record> runningAnimations();

private:
    friend class View;
    friend class Layer;

    static void start(double duration, double delay, AnimationOptions options, std::function<void()> animations,
                      std::function<void(bool)> completion);
    // Called by the setters of animatable values.
    static void noteChange(View& view);
};

}  // namespace QuorvanePlatform
