#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QuorvanePlatform {

// A bundle's information dictionary: each value is text (a JSON string) or some other value.
using InfoDictionary = std::map<std::string, nlohmann::json>;

// Information about a body of code and its files. Two exist: the host application's main
// bundle, whose information dictionary the host (or a test) provides and which may have none,
// and the SDK's own bundle, which knows the SDK's short version and the resources compiled into
// the SDK. All members are safe from any thread.
class Bundle {
public:
    static constexpr const char* shortVersionStringKey = "CFBundleShortVersionString";

    static Bundle& main();
    static Bundle& sdk();

    std::optional<InfoDictionary> infoDictionary() const;
    void setInfoDictionary(std::optional<InfoDictionary> dictionary);
    // The value of `key` when the dictionary exists, holds the key and its value is text.
    std::optional<std::string> stringForInfoDictionaryKey(std::string_view key) const;

    // The bundle's translation of `key`, or `key` itself when it has none.
    std::string localizedString(std::string_view key) const;
    // The bundle's translations, keyed by the text they translate (the host, or a test, sets
    // them; a bundle has none at first).
    void setLocalizedStrings(std::map<std::string, std::string, std::less<>> strings);

    // The bytes of the resource `name`.`extension`, or nothing when there is none.
    std::optional<std::vector<std::uint8_t>> resource(std::string_view name, std::string_view extension) const;
    // For tests: make the lookup of one resource return other bytes, or nothing.
    void overrideResource(std::string name, std::string extension, std::optional<std::vector<std::uint8_t>> bytes);
    void clearResourceOverrides();

private:
    Bundle(std::optional<InfoDictionary> dictionary, bool holdsEmbeddedResources);

    using ResourceKey = std::pair<std::string, std::string>;

    mutable std::mutex mutex_;
    std::optional<InfoDictionary> dictionary_;
    const bool holdsEmbeddedResources_;
    std::map<ResourceKey, std::optional<std::vector<std::uint8_t>>, std::less<>> overrides_;
    std::map<std::string, std::string, std::less<>> localizedStrings_;
};

}  // namespace QuorvanePlatform
