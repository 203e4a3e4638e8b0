#pragma once

namespace QuorvanePlatform {

// An input of the call that can be switched on and off by itself.
enum class OutboundMediaType { camera, microphone };

}  // namespace QuorvanePlatform
