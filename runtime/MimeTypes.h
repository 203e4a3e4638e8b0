#pragma once

#include <string>
#include <string_view>

namespace QuorvaneRuntime {

// The preferred MIME type of files with a name extension (compared without case), or
// "application/octet-stream" for an empty or unknown extension.
std::string mimeTypeForFileExtension(std::string_view pathExtension);

}  // namespace QuorvaneRuntime
