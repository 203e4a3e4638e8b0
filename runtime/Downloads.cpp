/*
 * Stores downloaded bytes as a file under a per-user caches folder. storeDownload checks the data
 * and the request URL. It turns the URL path into a folder and the Content-Disposition header, or
 * a generated name, into a file name. It then creates the folder one level at a time below the
 * resolved caches root, checking each level's real location, and writes the bytes through a
 * temporary file that is renamed into place. The caches location is process-wide: an override
 * guarded by a mutex, else read from the environment on each call.
 */
#include "runtime/Downloads.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "platform/foundation/UUID.h"
#include "runtime/ErrorResponse.h"
#include "runtime/HTTPHeaderFields.h"
#include "runtime/URLParts.h"

namespace QuorvaneRuntime {

namespace {

namespace fs = std::filesystem;

constexpr const char* sdkCacheFolder = "QuorvaneSDK";

// Guards only the override; the environment variables are read outside the lock.
std::mutex cachesMutex;
std::optional<fs::path> cachesOverride;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view whitespace = " \t\r\n";
    auto first = text.find_first_not_of(whitespace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

std::shared_ptr<const Error> storageError(std::string operation, std::error_code error) {
    return makeError(DownloadStorageError{std::move(operation), error});
}

std::shared_ptr<const Error> outsideCaches() {
    return makeError(GeneralError{"The download's destination lies outside the caches directory"});
}

// Case-insensitive: HTTP/2 delivers lower-case names.
std::optional<std::string> headerValue(const URLResponse& response, std::string_view name) {
    for (const auto& [field, value] : response.allHeaderFields) {
        if (equalsIgnoringASCIICase(field, name)) return value;
    }
    return std::nullopt;
}

// Callers pass canonical paths, so a lexical comparison suffices. The directory itself counts as
// inside, because its relative path is ".". A path above it starts with "..", and one on another
// root gives an empty relative path.
bool isInside(const fs::path& path, const fs::path& directory) {
    auto relative = path.lexically_relative(directory);
    return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

// Writes the bytes to a new file of a random name beside `destination` (created exclusively,
// so no existing file or link is followed), then renames it into place.
std::optional<std::shared_ptr<const Error>> writeThenRename(const std::vector<std::uint8_t>& data,
                                                            const fs::path& destination) {
    auto temporary = destination.parent_path() / (".download-" + QuorvanePlatform::makeUUIDString());
    // O_EXCL makes the call fail on any existing entry, and mode 0600 limits the file to its owner
    // until it is renamed.
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) return storageError("create", std::error_code(errno, std::generic_category()));
    std::size_t written = 0;
    while (written < data.size()) {
        auto count = ::write(descriptor, data.data() + written, data.size() - written);
        // An interrupted write is retried, and a short write continues from `written`.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            auto error = std::error_code(errno, std::generic_category());
            ::close(descriptor);
            ::unlink(temporary.c_str());
            return storageError("write", error);
        }
        written += static_cast<std::size_t>(count);
    }
    // A failed close can mean buffered data was lost, so it counts as a failed write and the
    // partial file is removed.
    if (::close(descriptor) != 0) {
        auto error = std::error_code(errno, std::generic_category());
        ::unlink(temporary.c_str());
        return storageError("write", error);
    }
    std::error_code error;
    // The temporary file sits in the destination's folder, so the rename stays on one file system.
    // The rename replaces any entry already bearing the name, a link included, rather than writing
    // through it.
    fs::rename(temporary, destination, error);
    if (error) {
        ::unlink(temporary.c_str());
        return storageError("rename", error);
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> cachesDirectory() {
    {
        std::lock_guard lock(cachesMutex);
        if (cachesOverride) return cachesOverride;
    }
    // A relative or empty XDG_CACHE_HOME is ignored, and HOME is used instead.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / sdkCacheFolder;
    }
    if (const char* home = std::getenv("HOME"); home && *home) { return fs::path(home) / ".cache" / sdkCacheFolder; }
    return std::nullopt;
}

void setCachesDirectory(std::optional<fs::path> directory) {
    std::lock_guard lock(cachesMutex);
    cachesOverride = std::move(directory);
}

std::string describeError(const DownloadStorageError& error) {
    return "The download could not be stored (" + error.operation + "): " + error.error.message();
}

std::expected<std::string, std::shared_ptr<const Error>> getURL(const URLRequest& request) {
    if (request.url.empty()) return std::unexpected(makeError(DownloadException::requestMissingURL));
    return request.url;
}

std::expected<std::string, std::shared_ptr<const Error>> getPath(std::string_view url) {
    auto parts = URLParts::parse(url);
    auto path = parts ? percentDecoded(parts->path) : std::nullopt;
    if (!path) return std::unexpected(makeError(DownloadException::requestMissingPath));
    // Removing the leading slash makes "/files/report" yield the relative segments "files" and
    // "report" rather than a root element.
    if (!path->empty() && path->front() == '/') path->erase(0, 1);
    return *path;
}

std::optional<std::string> getFileName(const std::optional<std::string>& contentDisposition) {
    if (!contentDisposition) return std::nullopt;
    std::string_view text = *contentDisposition;
    constexpr std::string_view key = "filename=";
    // Items are split at ';'. The first item containing "filename=" decides, even when the name it
    // gives turns out unusable.
    while (!text.empty()) {
        auto end = std::min(text.find(';'), text.size());
        std::string item(text.substr(0, end));
        text = end < text.size() ? text.substr(end + 1) : std::string_view{};
        auto at = item.find(key);
        if (at == std::string::npos) continue;
        item.erase(at, key.size());
        std::erase(item, '"');
        // For `attachment; filename="../docs/report.pdf"` this is "../docs/report.pdf", and
        // cutting after the last separator leaves "report.pdf".
        std::string name(trimmed(item));
        auto separator = name.find_last_of("/\\");
        if (separator != std::string::npos) name.erase(0, separator + 1);
        std::erase_if(name, [](char c) { return isControl(static_cast<unsigned char>(c)); });
        if (name.empty() || name == "." || name == "..") return std::nullopt;
        return name;
    }
    return std::nullopt;
}

std::expected<FileURL, std::shared_ptr<const Error>> storeDownload(const std::optional<std::vector<std::uint8_t>>& data,
                                                                   const URLRequest& request,
                                                                   const URLResponse& response,
                                                                   std::string_view clientName) {
    // These checks touch no file, so a refusal here leaves the file system unchanged.
    if (!data) return std::unexpected(makeError(DownloadException::responseDataMissing));
    auto caches = cachesDirectory();
    if (!caches) return std::unexpected(makeError(GeneralError{"No caches directory is known"}));
    auto url = getURL(request);
    if (!url) return std::unexpected(url.error());
    auto path = getPath(*url);
    if (!path) return std::unexpected(path.error());

    fs::path folder;
    for (const auto& segment : fs::path(*path)) {
        auto text = segment.string();
        // A "." or ".." segment or an embedded NUL refuses the download before anything is
        // created.
        if (text == "." || text == ".." || text.find('\0') != std::string::npos) {
            return std::unexpected(outsideCaches());
        }
        folder /= segment;
    }
    // Without a usable reply name, the random UUID keeps unnamed downloads from overwriting each
    // other.
    auto fileName = getFileName(headerValue(response, "Content-Disposition"))
                        .value_or("tmp." + std::string(clientName) + "." + QuorvanePlatform::makeUUIDString());

    std::error_code error;
    fs::create_directories(*caches, error);
    if (error) return std::unexpected(storageError("create directory", error));
    // The root is resolved once, so links within the caches path itself are accepted and every
    // later level is compared against its real location.
    auto root = fs::canonical(*caches, error);
    if (error) return std::unexpected(storageError("resolve", error));
    // Step down one folder at a time, so that a link inside the caches that points elsewhere
    // is caught before anything is created behind it. Only the non-throwing file system calls:
    // the path comes from the network (a segment too long for the file system, for one).
    auto resolved = root;
    for (const auto& segment : folder) {
        auto next = resolved / segment;
        // symlink_status does not follow a link, so a link, even a dangling one, is never replaced
        // by a new folder. A type of none means the query itself failed.
        auto status = fs::symlink_status(next, error);
        if (status.type() == fs::file_type::none) return std::unexpected(storageError("resolve", error));
        if (!fs::exists(status)) {
            fs::create_directory(next, error);
            if (error) return std::unexpected(storageError("create directory", error));
        }
        // canonical follows links; a level whose real location lies outside the root is refused
        // before anything is created beneath it.
        next = fs::canonical(next, error);
        if (error) return std::unexpected(storageError("resolve", error));
        if (!isInside(next, root)) return std::unexpected(outsideCaches());
        bool directory = fs::is_directory(next, error);
        if (error) return std::unexpected(storageError("resolve", error));
        if (!directory) {
            return std::unexpected(storageError("create directory", std::make_error_code(std::errc::not_a_directory)));
        }
        resolved = next;
    }

    auto destination = resolved / fileName;
    if (auto failure = writeThenRename(*data, destination)) return std::unexpected(*failure);
    return FileURL{destination};
}

}  // namespace QuorvaneRuntime
