/*
 * Keeps the client's settings as plain members behind one mutex: each getter copies under the lock
 * and each setter moves its value in under it. The factory and the response queue are filled in on
 * demand inside const getters, which is why those members are mutable.
 */
#include "runtime/ClientSettings.h"

namespace QuorvaneRuntime {

ClientSettings::ClientSettings(FactoryMaker defaultFactory) : defaultFactory_(std::move(defaultFactory)) {}

std::string ClientSettings::basePath() const {
    std::lock_guard lock(mutex_);
    return basePath_;
}

void ClientSettings::setBasePath(std::string path) {
    std::lock_guard lock(mutex_);
    basePath_ = std::move(path);
}

Headers ClientSettings::customHeaders() const {
    std::lock_guard lock(mutex_);
    return customHeaders_;
}

void ClientSettings::setCustomHeaders(Headers headers) {
    std::lock_guard lock(mutex_);
    customHeaders_ = std::move(headers);
}

std::optional<URLCredential> ClientSettings::credential() const {
    std::lock_guard lock(mutex_);
    return credential_;
}

void ClientSettings::setCredential(std::optional<URLCredential> credential) {
    std::lock_guard lock(mutex_);
    credential_ = std::move(credential);
}

std::shared_ptr<RequestBuilderFactory> ClientSettings::requestBuilderFactory() const {
    std::lock_guard lock(mutex_);
    // Whenever no factory is held, the default maker runs under the lock and its result is kept;
    // after a null result or a null assignment, the maker runs again on the next call.
    if (!requestBuilderFactory_ && defaultFactory_) requestBuilderFactory_ = defaultFactory_();
    return requestBuilderFactory_;
}

void ClientSettings::setRequestBuilderFactory(std::shared_ptr<RequestBuilderFactory> factory) {
    std::lock_guard lock(mutex_);
    requestBuilderFactory_ = std::move(factory);
}

void ClientSettings::setDefaultRequestBuilderFactoryMaker(FactoryMaker maker) {
    std::lock_guard lock(mutex_);
    // A maker given at construction or by an earlier call wins; later calls are ignored.
    if (!defaultFactory_) defaultFactory_ = std::move(maker);
}

std::shared_ptr<QuorvanePlatform::DispatchQueue> ClientSettings::apiResponseQueue() const {
    std::lock_guard lock(mutex_);
    // After null is assigned, the next read falls back to the main queue again.
    if (!apiResponseQueue_) apiResponseQueue_ = QuorvanePlatform::DispatchQueue::main();
    return apiResponseQueue_;
}

void ClientSettings::setAPIResponseQueue(std::shared_ptr<QuorvanePlatform::DispatchQueue> queue) {
    std::lock_guard lock(mutex_);
    apiResponseQueue_ = std::move(queue);
}

}  // namespace QuorvaneRuntime
