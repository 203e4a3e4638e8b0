#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>

#include "runtime/ClientSettings.h"
#include "runtime/HTTPMethod.h"
#include "runtime/ParameterEncoding.h"
#include "runtime/RequestBuilder.h"
#include "runtime/URLSession.h"

namespace QuorvaneRuntime {

// Sends a builder's request on its client's one URL session: chooses the parameter encoding
// by method and content type, builds the request, keeps the builder's challenge handler and
// credential for the task while it runs, and hands the reply to the builder on the response
// queue. A request that cannot be built is not sent; its reply carries the reason (code 415).
// The virtual operations may be overridden by users of a client.
class URLSessionRequestBuilder : public RequestExecutor {
public:
    void execute(const std::shared_ptr<RequestBuilderBase>& builder,
                 std::shared_ptr<QuorvanePlatform::DispatchQueue> queue,
                 std::function<void(RawReply)> onReply) override;

    // The session the request is sent through: by default the client's one shared session.
    virtual std::shared_ptr<URLSessionProtocol> createURLSession(ClientContext& client) const;
    // The MIME type of a multipart file part; none takes it from the file's extension.
    virtual std::optional<std::string> contentTypeForFormPart(const FileURL& file) const;
    // URL, method, 60-second time-out and buildHeaders(), then the encoding applied last.
    virtual std::expected<URLRequest, std::shared_ptr<const Error>> createURLRequest(const RequestBuilderBase& builder,
                                                                                     URLSessionProtocol& session,
                                                                                     HTTPMethod method,
                                                                                     const ParameterEncoding& encoding,
                                                                                     const Headers& headers) const;
    // The client's current custom headers with the builder's headers laid over them.
    virtual Headers buildHeaders(const RequestBuilderBase& builder) const;

private:
    std::expected<std::shared_ptr<const ParameterEncoding>, std::shared_ptr<const Error>> encodingFor(
        const RequestBuilderBase& builder, HTTPMethod method) const;
};

// The transport of operations whose result is decoded from the reply; it sends exactly as
// URLSessionRequestBuilder does.
class URLSessionDecodableRequestBuilder : public URLSessionRequestBuilder {};

// Every client's default factory.
class URLSessionRequestBuilderFactory : public RequestBuilderFactory {
public:
    std::shared_ptr<RequestExecutor> nonDecodableBuilder() const override;
    std::shared_ptr<RequestExecutor> decodableBuilder() const override;

    // For ClientContext: makes the default factory on first use.
    static ClientSettings::FactoryMaker maker();
};

// The delegate of a client's session: answers a challenge with the request's challenge
// handler, else (before any failure) with the request's credential when the challenge comes
// from the request's own origin. Tests that need a session of their own (trusting a test
// certificate authority) make it with this delegate.
std::shared_ptr<URLSessionTaskDelegate> sessionDelegate(ClientContext& client);

// How many per-task entries (challenge handlers and credentials) the client's stores hold;
// none once every reply has been read. For tests.
std::size_t taskStoreEntryCount(ClientContext& client);

}  // namespace QuorvaneRuntime
