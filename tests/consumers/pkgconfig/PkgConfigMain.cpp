// A host that builds with the flags of QuorvaneSDK.pc alone: it links every library and reads
// one of the SDK's embedded resources.
#include <cstdio>

#include "QuorvaneSDK/QuorvaneSDKVersion.h"
#include "platform/foundation/Bundle.h"

int main() {
    auto meta = QuorvanePlatform::Bundle::sdk().resource("meta_template", "json");
    std::printf("QuorvaneSDK %s, meta template of %zu bytes\n", QUORVANE_SDK_VERSION_TEXT, meta ? meta->size() : 0);
    return meta && !meta->empty() ? 0 : 1;
}
