#pragma once

#include <functional>
#include <optional>

namespace QuorvanePlatform {

// A kind of media the device captures.
enum class MediaType { audio, video };

// Whether the user lets the application capture a kind of media. The raw values are the
// platform's; a value outside the four is a state this side does not know.
enum class AuthorizationStatus : int { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

// The device's camera and microphone as far as the application asks about them: access rights
// and the torch. This machine has neither, so the answers are what the host or a test sets
// (settable from any thread): at first nothing is determined, a request is refused, and there
// is no torch.
class CaptureDevice {
public:
    static AuthorizationStatus authorizationStatus(MediaType type);
    // Asks the user for access when nothing is determined yet, else answers whether access is
    // authorised. `completion` gets the answer on the main queue; an answer decides the status.
    static void requestAccess(MediaType type, std::function<void(bool granted)> completion);
    // Whether the default video capture device has a torch.
    static bool defaultVideoDeviceHasTorch();

    static void setAuthorizationStatus(MediaType type, AuthorizationStatus status);
    static void setDefaultVideoDeviceHasTorch(bool hasTorch);
    // How the user answers a request: at once with the given answer, or, with none, not until
    // answerRequests() is called.
    static void setRequestAnswer(MediaType type, std::optional<bool> granted);
    // Answers the requests of `type` that are waiting.
    static void answerRequests(MediaType type, bool granted);
    // How many times the user was asked about `type`.
    static int requestCount(MediaType type);
    // Back to the first answers, forgetting requests.
    static void reset();
};

}  // namespace QuorvanePlatform
