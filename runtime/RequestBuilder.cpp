/*
 * Gives each builder its starting headers and credential from the client when it is constructed.
 * Later calls to addHeader, addHeaders and addCredential change only the builder's own copies and
 * never the client's settings.
 */
#include "runtime/RequestBuilder.h"

namespace QuorvaneRuntime {

RequestBuilderBase::RequestBuilderBase(ClientContext& client, std::shared_ptr<RequestExecutor> executor,
                                       std::string method, std::string URLString, std::optional<Parameters> parameters,
                                       Headers headers, bool requiresAuthentication)
    : requestTask(std::make_shared<RequestTask>()),
      headers(std::move(headers)),
      parameters(std::move(parameters)),
      method(std::move(method)),
      URLString(std::move(URLString)),
      requiresAuthentication(requiresAuthentication),
      client_(client),
      executor_(std::move(executor)) {
    addHeaders(client_.settings.customHeaders());
    addCredential();
}

void RequestBuilderBase::addHeaders(const Headers& newHeaders) {
    // Each entry is a plain assignment, so an empty value here replaces an existing header, which
    // addHeader would refuse to do.
    for (const auto& [name, value] : newHeaders) headers[name] = value;
}

RequestBuilderBase& RequestBuilderBase::addHeader(const std::string& name, const std::string& value) {
    if (!value.empty()) headers[name] = value;
    return *this;
}

// Reads the client's settings each time it is called, so a later call picks up a credential
// changed since construction.
void RequestBuilderBase::addCredential() { credential = client_.settings.credential(); }

}  // namespace QuorvaneRuntime
