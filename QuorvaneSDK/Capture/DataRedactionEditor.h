#pragma once

#include <vector>

#include "platform/ui/Geometry.h"

namespace QuorvanePlatform {
class View;
}

namespace QuorvaneSDK {

// A view whose tag is this value is painted over in captures, with everything it covers.
inline constexpr int DataRedactionTag = 1337;
// Posted once per captured window; every DataRedaction view in a window answers it with its
// frame.
inline constexpr const char* quorvaneUpdateDataRedaction = "UpdateDataRedaction";

// One rectangle to paint over.
struct DataRedactionInformation {
    enum class SourceType {
        SwiftUI,    // a DataRedaction view; frame in its window's coordinates
        UIKit,      // a tagged view; frame in the root view's coordinates
        Developer,  // given to QuorvaneCore::setDataRedactionFrames, in window coordinates
    };

    SourceType source = SourceType::Developer;
    QuorvanePlatform::Rect frame;

    friend bool operator==(const DataRedactionInformation&, const DataRedactionInformation&) = default;
};

// Gathers the rectangles to paint over one window at capture time. The process keeps one
// shared list of reported rectangles: DataRedaction views add theirs during each collection,
// and the host's explicit rectangles stay in it for good. The list may be touched from any
// thread.
class DataRedactionEditor {
public:
    static std::vector<DataRedactionInformation> redactions();
    static void appendRedactions(const std::vector<DataRedactionInformation>& records);
    // Empties the shared list; the host never needs this, tests start from an empty list.
    static void removeAllRedactions();

    // The window's tagged views (depth first, a view before its subviews), then what the
    // shared list holds once the DataRedaction views have answered. Main thread only.
    std::vector<DataRedactionInformation> collectRedactions(const QuorvanePlatform::View& rootView) const;
};

}  // namespace QuorvaneSDK
