#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Error.h"
#include "runtime/ParameterValue.h"
#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

// Where downloads are stored: $XDG_CACHE_HOME (or ~/.cache) plus the SDK's own folder, unless
// replaced (tests do). None when no home is known.
std::optional<std::filesystem::path> cachesDirectory();
// Replaces the caches directory for the whole process; none returns to the default.
void setCachesDirectory(std::optional<std::filesystem::path> directory);

// A file-system operation of a download that failed.
struct DownloadStorageError {
    std::string operation;
    std::error_code error;
    bool operator==(const DownloadStorageError&) const = default;
};
std::string describeError(const DownloadStorageError& error);

// The request's URL; DownloadException::requestMissingURL when it has none.
std::expected<std::string, std::shared_ptr<const Error>> getURL(const URLRequest& request);
// The URL's path, percent-decoded, without its one leading "/";
// DownloadException::requestMissingPath when the URL cannot be taken apart.
std::expected<std::string, std::shared_ptr<const Error>> getPath(std::string_view url);
// The file name a "Content-Disposition" value names ("filename=" in its first item that has
// one, quotes removed, trimmed), reduced to a plain base name: the text after the last
// separator, without control characters; none when nothing usable remains.
std::optional<std::string> getFileName(const std::optional<std::string>& contentDisposition);

// Stores a download's bytes under the caches directory, in the folder named by the request's
// path, under the reply's file name or "tmp.<clientName>.<UUID>". The file is written under
// a random name and renamed into place; a destination that would leave the caches directory
// (after resolving links) is refused and nothing is written.
std::expected<FileURL, std::shared_ptr<const Error>> storeDownload(const std::optional<std::vector<std::uint8_t>>& data,
                                                                   const URLRequest& request,
                                                                   const URLResponse& response,
                                                                   std::string_view clientName);

}  // namespace QuorvaneRuntime
