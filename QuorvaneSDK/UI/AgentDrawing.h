#pragma once

#include <optional>
#include <string>

#include "QuorvaneSDK/Models/Highlight.h"

namespace QuorvaneSDK {

// The overlay's layer that shows the agent's cursor, clicks and highlights, in frame points.
// Called on the main queue.
class AgentDrawing {
public:
    virtual ~AgentDrawing() = default;
    virtual void showClick(double x, double y) = 0;
    virtual void updateCursor(const std::optional<std::string>& name, double x, double y) = 0;
    // The stroke as it stood when it was handed over; a later call brings its next state.
    virtual void drawHighlight(const Highlight::Snapshot& highlight) = 0;
    virtual void clearHighlights() = 0;
};

}  // namespace QuorvaneSDK
