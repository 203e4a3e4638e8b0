#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/dispatch/DispatchQueue.h"
#include "runtime/RequestBuilderFactory.h"
#include "runtime/URLRequest.h"

namespace QuorvaneRuntime {

// A client's process-wide settings. Every read returns a copy taken under the lock and every
// assignment takes it, so the SDK may replace the headers while requests read them elsewhere.
class ClientSettings {
public:
    using FactoryMaker = std::function<std::shared_ptr<RequestBuilderFactory>()>;

    // `defaultFactory` makes the factory used until one is assigned; it runs once, on first use.
    explicit ClientSettings(FactoryMaker defaultFactory = nullptr);

    std::string basePath() const;
    void setBasePath(std::string path);

    Headers customHeaders() const;
    void setCustomHeaders(Headers headers);

    std::optional<URLCredential> credential() const;
    void setCredential(std::optional<URLCredential> credential);

    // Null while no factory is assigned and no default maker is known.
    std::shared_ptr<RequestBuilderFactory> requestBuilderFactory() const;
    void setRequestBuilderFactory(std::shared_ptr<RequestBuilderFactory> factory);
    // Installs the maker of the default factory (the transport's), unless one is already known.
    void setDefaultRequestBuilderFactoryMaker(FactoryMaker maker);

    // The main queue until assigned.
    std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue() const;
    void setAPIResponseQueue(std::shared_ptr<QuorvanePlatform::DispatchQueue> queue);

private:
    mutable std::mutex mutex_;
    std::string basePath_ = "http://localhost";
    Headers customHeaders_;
    std::optional<URLCredential> credential_;
    FactoryMaker defaultFactory_;
    mutable std::shared_ptr<RequestBuilderFactory> requestBuilderFactory_;
    mutable std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue_;
};

}  // namespace QuorvaneRuntime
