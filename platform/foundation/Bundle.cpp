/*
 * Implements the two bundles and a process-wide registry of embedded resources. Generated code
 * adds resources to the registry, which keeps spans over their static bytes and copies them out on
 * each lookup. Every Bundle member takes the bundle's mutex. Resource lookups first consult the
 * test overrides, then the registry, but only for the SDK bundle.
 */
#include "platform/foundation/Bundle.h"

#include "platform/foundation/EmbeddedResource.h"

#include "BuildSettings.h"

namespace QuorvanePlatform {
namespace {

class EmbeddedResourceRegistry {
public:
    static EmbeddedResourceRegistry& shared() {
        static EmbeddedResourceRegistry registry;
        return registry;
    }

    void add(std::span<const EmbeddedResource> resources) {
        std::lock_guard lock(mutex_);
        for (const auto& resource : resources) {
            // try_emplace leaves an existing key alone, so a resource registered twice keeps its
            // first bytes.
            entries_.try_emplace({resource.name, resource.extension},
                                 std::span<const unsigned char>(resource.bytes, resource.size));
        }
    }

    std::optional<std::vector<std::uint8_t>> find(std::string_view name, std::string_view extension) const {
        std::lock_guard lock(mutex_);
        auto found = entries_.find(std::pair{std::string(name), std::string(extension)});
        if (found == entries_.end()) return std::nullopt;
        // The bytes are copied into a vector, so callers never hold a span into the registry's
        // static data.
        return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
    }

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::span<const unsigned char>> entries_;
};

}  // namespace

bool registerEmbeddedResources(std::span<const EmbeddedResource> resources) {
    EmbeddedResourceRegistry::shared().add(resources);
    return true;
}

Bundle::Bundle(std::optional<InfoDictionary> dictionary, bool holdsEmbeddedResources)
    : dictionary_(std::move(dictionary)), holdsEmbeddedResources_(holdsEmbeddedResources) {}

Bundle& Bundle::main() {
    // Created with no dictionary and no embedded resources; the dictionary comes only through
    // setInfoDictionary.
    static Bundle bundle(std::nullopt, false);
    return bundle;
}

Bundle& Bundle::sdk() {
    static Bundle bundle(InfoDictionary{{shortVersionStringKey, BuildSettings::sdkShortVersion}}, true);
    return bundle;
}

std::optional<InfoDictionary> Bundle::infoDictionary() const {
    std::lock_guard lock(mutex_);
    return dictionary_;
}

void Bundle::setInfoDictionary(std::optional<InfoDictionary> dictionary) {
    std::lock_guard lock(mutex_);
    dictionary_ = std::move(dictionary);
}

std::string Bundle::localizedString(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto found = localizedStrings_.find(key);
    // A missing translation falls back to the key itself, never to an empty string.
    return found == localizedStrings_.end() ? std::string(key) : found->second;
}

void Bundle::setLocalizedStrings(std::map<std::string, std::string, std::less<>> strings) {
    std::lock_guard lock(mutex_);
    localizedStrings_ = std::move(strings);
}

std::optional<std::string> Bundle::stringForInfoDictionaryKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (!dictionary_) return std::nullopt;
    auto found = dictionary_->find(std::string(key));
    // A present key whose value is not a JSON string reads as absent, the same as a missing key.
    if (found == dictionary_->end() || !found->second.is_string()) return std::nullopt;
    return found->second.get<std::string>();
}

std::optional<std::vector<std::uint8_t>> Bundle::resource(std::string_view name, std::string_view extension) const {
    {
        std::lock_guard lock(mutex_);
        auto found = overrides_.find(std::pair{std::string(name), std::string(extension)});
        // An override holding nullopt is found too and returns nothing, hiding an embedded
        // resource.
        if (found != overrides_.end()) return found->second;
    }
    if (!holdsEmbeddedResources_) return std::nullopt;
    // The bundle's lock is released by now, and the registry lookup takes the registry's own
    // mutex.
    return EmbeddedResourceRegistry::shared().find(name, extension);
}

void Bundle::overrideResource(std::string name, std::string extension, std::optional<std::vector<std::uint8_t>> bytes) {
    std::lock_guard lock(mutex_);
    overrides_[{std::move(name), std::move(extension)}] = std::move(bytes);
}

void Bundle::clearResourceOverrides() {
    std::lock_guard lock(mutex_);
    overrides_.clear();
}

}  // namespace QuorvanePlatform
