#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/dispatch/DispatchQueue.h"
#include "runtime/ClientContext.h"
#include "runtime/ErrorResponse.h"
#include "runtime/ParameterValue.h"
#include "runtime/RequestBuilderFactory.h"
#include "runtime/RequestTask.h"
#include "runtime/Response.h"
#include "runtime/URLAuthenticationChallenge.h"

namespace QuorvaneRuntime {

// One prepared request of a client, before its result type is known. Built, adjusted and
// executed by one caller; only its RequestTask is shared with the completion path.
class RequestBuilderBase : public std::enable_shared_from_this<RequestBuilderBase> {
public:
    // Creates the RequestTask, stores the arguments, then lays the client's current custom
    // headers over `headers` (a custom header wins) and copies the client's credential.
    RequestBuilderBase(ClientContext& client, std::shared_ptr<RequestExecutor> executor, std::string method,
                       std::string URLString, std::optional<Parameters> parameters, Headers headers,
                       bool requiresAuthentication);
    virtual ~RequestBuilderBase() = default;

    // Stores every entry, replacing values under the same key; empty values included.
    void addHeaders(const Headers& newHeaders);
    // Stores a non-empty value under `name`; an empty value changes nothing.
    RequestBuilderBase& addHeader(const std::string& name, const std::string& value);
    // Replaces `credential` with the client's current credential (which may be none).
    void addCredential();

    ClientContext& client() const { return client_; }
    const std::shared_ptr<RequestExecutor>& executor() const { return executor_; }

    const std::shared_ptr<RequestTask> requestTask;
    std::optional<URLCredential> credential;
    Headers headers;
    const std::optional<Parameters> parameters;
    const std::string method;
    const std::string URLString;
    const bool requiresAuthentication;
    // Handed the transfer's progress before the transfer starts.
    std::function<void(std::shared_ptr<Progress>)> onProgressReady;
    // Answers this request's HTTP authentication challenges in place of `credential`; set
    // before execute.
    TaskChallengeHandler taskDidReceiveChallenge;

private:
    ClientContext& client_;
    std::shared_ptr<RequestExecutor> executor_;
};

// A prepared request whose result is a T (QuorvaneRuntime::Empty for operations without a result body).
// The executor (from the client's factory) sends it; `readReply` turns the transport's reply
// into the result, on the response queue.
template <typename T>
class RequestBuilder : public RequestBuilderBase {
public:
    using Result = std::expected<Response<T>, ErrorResponse>;
    using Completion = std::function<void(Result)>;
    // Takes the reply over: its body bytes and header fields move into the result.
    using ReplyReader = std::function<Result(RawReply&&)>;

    RequestBuilder(ClientContext& client, std::shared_ptr<RequestExecutor> executor, ReplyReader readReply,
                   std::string method, std::string URLString, std::optional<Parameters> parameters, Headers headers,
                   bool requiresAuthentication)
        : RequestBuilderBase(client, std::move(executor), std::move(method), std::move(URLString),
                             std::move(parameters), std::move(headers), requiresAuthentication),
          readReply_(std::move(readReply)) {}

    template <typename... Arguments>
    static std::shared_ptr<RequestBuilder> make(Arguments&&... arguments) {
        return std::make_shared<RequestBuilder>(std::forward<Arguments>(arguments)...);
    }

    RequestBuilder& addHeader(const std::string& name, const std::string& value) {
        RequestBuilderBase::addHeader(name, value);
        return *this;
    }

    // Sends the request and delivers its result to `completion`, once, on `queue`; returns
    // `requestTask` at once. Without an executor nothing is sent and the completion never runs.
    // The builder must be held by a std::shared_ptr; it stays alive until its reply is read.
    std::shared_ptr<RequestTask> execute(std::shared_ptr<QuorvanePlatform::DispatchQueue> queue,
                                         Completion completion) {
        if (!executor() || !readReply_) return requestTask;
        auto self = std::static_pointer_cast<RequestBuilder>(shared_from_this());
        executor()->execute(self, std::move(queue), [self, completion = std::move(completion)](RawReply reply) {
            completion(self->readReply_(std::move(reply)));
        });
        return requestTask;
    }

private:
    ReplyReader readReply_;
};

}  // namespace QuorvaneRuntime
