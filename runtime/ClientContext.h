/*
 * Bundles one client's settings, codec helper and configuration under a name, and exposes them
 * through stateless facade templates. Each facade is instantiated with a function that returns the
 * client's context. Every static call goes through that function to a member of the live context,
 * so a change made through one facade is seen by later calls through the other facades of the same
 * client. Copying is deleted, so all facades keep reaching that one object.
 */
#pragma once

#include <string>

#include "runtime/ClientSettings.h"
#include "runtime/CodableHelper.h"
#include "runtime/Configuration.h"

namespace QuorvaneRuntime {

// Everything one service client keeps for the life of the process. Each client owns exactly
// one (QuorvaneAPIAcceptor::clientContext(), QuorvaneAPIAccess::clientContext()); the two
// never share state.
class ClientContext {
public:
    // `name` is the client's module name, such as "QuorvaneAPIAcceptor"; `defaultFactory`
    // makes the request builder factory used until the host assigns one.
    explicit ClientContext(std::string name, ClientSettings::FactoryMaker defaultFactory = nullptr)
        : settings(std::move(defaultFactory)), name_(std::move(name)) {}
    ClientContext(const ClientContext&) = delete;
    ClientContext& operator=(const ClientContext&) = delete;

    const std::string& name() const { return name_; }

    // Constructed from defaultFactory before name_, which is declared last; these members are
    // public so that the facades can reach them directly.
    ClientSettings settings;
    CodableHelper codableHelper;
    Configuration configuration;

private:
    const std::string name_;
};

// Static faces over a client's context, so that each client exposes the names it is known by
// (`CodableHelper::encode(value)`, `Configuration::successfulStatusCodeRange()`) while one
// implementation serves both. `context` returns the client's one ClientContext.
template <ClientContext& (*context)()>
struct CodableHelperFacade {
    // The getters hand out shared pointers, so a caller keeps the formatter or codec it received
    // even after a setter replaces it.
    static std::shared_ptr<const DateFormatter> dateFormatter() { return context().codableHelper.dateFormatter(); }
    static void setDateFormatter(std::shared_ptr<const DateFormatter> formatter) {
        context().codableHelper.setDateFormatter(std::move(formatter));
    }
    static std::shared_ptr<const JSONDecoder> jsonDecoder() { return context().codableHelper.jsonDecoder(); }
    static void setJSONDecoder(std::shared_ptr<const JSONDecoder> decoder) {
        context().codableHelper.setJSONDecoder(std::move(decoder));
    }
    static std::shared_ptr<const JSONEncoder> jsonEncoder() { return context().codableHelper.jsonEncoder(); }
    static void setJSONEncoder(std::shared_ptr<const JSONEncoder> encoder) {
        context().codableHelper.setJSONEncoder(std::move(encoder));
    }
    template <typename T>
    static std::expected<T, DecodingError> decode(std::span<const std::uint8_t> data) {
        return context().codableHelper.template decode<T>(data);
    }
    // Views the text's characters as bytes without copying them, then decodes them as the span
    // overload does; the text needs to live only for the duration of the call.
    template <typename T>
    static std::expected<T, DecodingError> decode(std::string_view text) {
        return decode<T>(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    template <typename T>
    static std::expected<Bytes, EncodingError> encode(const T& value) {
        return context().codableHelper.encode(value);
    }
};

template <ClientContext& (*context)()>
struct APISettingsFacade {
    // Each accessor is a separate locked read in ClientSettings. Reading the base path and then
    // the headers gives two snapshots, so a setter running in between can pair an old path with
    // new headers.
    static std::string basePath() { return context().settings.basePath(); }
    static void setBasePath(std::string path) { context().settings.setBasePath(std::move(path)); }
    static Headers customHeaders() { return context().settings.customHeaders(); }
    static void setCustomHeaders(Headers headers) { context().settings.setCustomHeaders(std::move(headers)); }
    static std::optional<URLCredential> credential() { return context().settings.credential(); }
    static void setCredential(std::optional<URLCredential> credential) {
        context().settings.setCredential(std::move(credential));
    }
    // Null when no factory is assigned and no default maker is known.
    static std::shared_ptr<RequestBuilderFactory> requestBuilderFactory() {
        return context().settings.requestBuilderFactory();
    }
    static void setRequestBuilderFactory(std::shared_ptr<RequestBuilderFactory> factory) {
        context().settings.setRequestBuilderFactory(std::move(factory));
    }
    // Falls back to the main queue when none has been assigned.
    static std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue() {
        return context().settings.apiResponseQueue();
    }
    static void setAPIResponseQueue(std::shared_ptr<QuorvanePlatform::DispatchQueue> queue) {
        context().settings.setAPIResponseQueue(std::move(queue));
    }
};

template <ClientContext& (*context)()>
struct ConfigurationFacade {
    static StatusCodeRange successfulStatusCodeRange() { return context().configuration.successfulStatusCodeRange(); }
    static void setSuccessfulStatusCodeRange(StatusCodeRange range) {
        context().configuration.setSuccessfulStatusCodeRange(range);
    }
};

}  // namespace QuorvaneRuntime
