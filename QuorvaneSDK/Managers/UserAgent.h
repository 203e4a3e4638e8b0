#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Bundle.h"

namespace QuorvaneSDK {

// The user-agent text that customer registration carries:
//   <name>/<version>-QuorvaneSDK <machine> <system>/<system version> CFNetwork/<network library
//   version> Darwin/<kernel release>
// The application part is empty when the host application has no information dictionary.
class UserAgent {
public:
    struct Environment {
        std::optional<QuorvanePlatform::InfoDictionary> hostInfo;  // the main bundle's information
        std::string machine;                                       // uname's machine field
        std::string systemName;
        std::string systemVersion;
        std::string networkLibraryVersion;  // the HTTP library's version
        std::string kernelRelease;          // uname's release field
    };

    // What this process runs on, read fresh on each call.
    static Environment currentEnvironment();
    static std::string text(const Environment& environment);
    static std::string text() { return text(currentEnvironment()); }
};

}  // namespace QuorvaneSDK
