#pragma once

#include <optional>
#include <string_view>

#include "QuorvaneSDK/Models/Highlight.h"

namespace QuorvaneSDK {

// The overlay's layer that shows the agent's cursor, clicks and highlights, in frame points.
// Called on the main queue.
class AgentDrawing {
public:
    virtual ~AgentDrawing() = default;
    virtual void showClick(double x, double y) = 0;
    // The agent's name is read during the call only; none without a running session.
    virtual void updateCursor(std::optional<std::string_view> name, double x, double y) = 0;
    // The stroke as it stood when it was handed over; a later call brings its next state.
    virtual void drawHighlight(const Highlight::Snapshot& highlight) = 0;
    virtual void clearHighlights() = 0;
};

}  // namespace QuorvaneSDK
