/*
 * Maps a touch's window location into a view's space, else keeps the window location.
 */
#include "platform/ui/Event.h"

#include "platform/ui/Window.h"

namespace QuorvanePlatform {

Point Touch::location(const View* view) const {
    auto host = window();
    if (!view || !host) return location_;
    return host->convert(location_, *view).value_or(location_);
}

}  // namespace QuorvanePlatform
