/*
 * Maps a file name extension to a MIME type through a fixed table of extension and type pairs,
 * kept in sorted order so it can be searched by binary search. The extension is lowercased before
 * the search, and anything not in the table falls back to the generic binary type.
 */
#include "runtime/MimeTypes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace QuorvaneRuntime {

namespace {

// Sorted by extension, for binary search.
constexpr std::array<std::pair<std::string_view, std::string_view>, 52> mimeTypes{{
    {"7z", "application/x-7z-compressed"},
    {"aac", "audio/aac"},
    {"avi", "video/avi"},
    {"bmp", "image/bmp"},
    {"css", "text/css"},
    {"csv", "text/csv"},
    {"doc", "application/msword"},
    {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {"epub", "application/epub+zip"},
    {"gif", "image/gif"},
    {"gz", "application/x-gzip"},
    {"heic", "image/heic"},
    {"heif", "image/heif"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"ics", "text/calendar"},
    {"jpeg", "image/jpeg"},
    {"jpg", "image/jpeg"},
    {"js", "text/javascript"},
    {"json", "application/json"},
    {"m4a", "audio/x-m4a"},
    {"m4v", "video/x-m4v"},
    {"md", "text/markdown"},
    {"mov", "video/quicktime"},
    {"mp3", "audio/mpeg"},
    {"mp4", "video/mp4"},
    {"mpeg", "video/mpeg"},
    {"odt", "application/vnd.oasis.opendocument.text"},
    {"ogg", "audio/ogg"},
    {"pdf", "application/pdf"},
    {"png", "image/png"},
    {"ppt", "application/vnd.ms-powerpoint"},
    {"pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {"rtf", "text/rtf"},
    {"svg", "image/svg+xml"},
    {"tar", "application/x-tar"},
    {"tif", "image/tiff"},
    {"tiff", "image/tiff"},
    {"tsv", "text/tab-separated-values"},
    {"txt", "text/plain"},
    {"vcf", "text/vcard"},
    {"wav", "audio/vnd.wave"},
    {"weba", "audio/webm"},
    {"webm", "video/webm"},
    {"webp", "image/webp"},
    {"xls", "application/vnd.ms-excel"},
    {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {"xml", "application/xml"},
    {"yaml", "application/x-yaml"},
    {"yml", "application/x-yaml"},
    {"zip", "application/zip"},
}};

// Pairs compare by extension first, so a new entry placed out of order stops the build instead of
// silently breaking lower_bound. Digits sort before letters, which is why "7z" comes first.
static_assert(std::is_sorted(mimeTypes.begin(), mimeTypes.end()));

}  // namespace

std::string mimeTypeForFileExtension(std::string_view pathExtension) {
    // A lowercased copy is searched, so "JPG" becomes "jpg" and finds "image/jpeg". Every
    // extension in the table is lowercase.
    std::string key(pathExtension);
    // The lambda takes unsigned char because std::tolower on a negative char (a byte above 0x7F)
    // is undefined.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // lower_bound gives the first entry not less than the key. It is only a candidate: for "jp" it
    // lands on "jpeg".
    auto it = std::lower_bound(mimeTypes.begin(), mimeTypes.end(), key,
                               [](const auto& entry, const std::string& wanted) { return entry.first < wanted; });
    // The equality check rejects such near misses. An empty key lands on "7z", fails this check
    // and falls through.
    if (it != mimeTypes.end() && it->first == key) return std::string(it->second);
    return "application/octet-stream";
}

}  // namespace QuorvaneRuntime
