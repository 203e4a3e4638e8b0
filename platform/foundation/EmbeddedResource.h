#pragma once

#include <cstddef>
#include <span>

namespace QuorvanePlatform {

// A file compiled into a library by quorvane_embed_resources() (platform/EmbedResources.cmake):
// "meta_template.json" becomes the name "meta_template" with the extension "json".
struct EmbeddedResource {
    const char* name;
    const char* extension;
    const unsigned char* bytes;
    std::size_t size;
};

// Called by the generated code while the program starts. The resources (static data) become
// available through Bundle::sdk(); a name and extension registered twice keeps the first.
bool registerEmbeddedResources(std::span<const EmbeddedResource> resources);

}  // namespace QuorvanePlatform
