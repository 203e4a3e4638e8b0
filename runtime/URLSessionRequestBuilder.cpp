#include "runtime/URLSessionRequestBuilder.h"

#include <map>
#include <mutex>

#include "runtime/FormDataEncoding.h"
#include "runtime/HTTPHeaderFields.h"
#include "runtime/JSONDataEncoding.h"
#include "runtime/URLParts.h"

namespace QuorvaneRuntime {

namespace {

// Per-task values that the session's delegate looks up while the task runs. One lock per
// store, held only for a single lookup, insertion or removal.
template <typename Value>
class TaskStore {
public:
    void set(std::int64_t taskIdentifier, std::optional<Value> value) {
        std::lock_guard lock(mutex_);
        if (value) {
            values_[taskIdentifier] = std::move(*value);
        } else {
            values_.erase(taskIdentifier);
        }
    }
    std::optional<Value> find(std::int64_t taskIdentifier) const {
        std::lock_guard lock(mutex_);
        auto it = values_.find(taskIdentifier);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void erase(std::int64_t taskIdentifier) { set(taskIdentifier, std::nullopt); }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return values_.size();
    }

private:
    mutable std::mutex mutex_;
    std::map<std::int64_t, Value> values_;
};

struct ClientTransport;

class SessionDelegate : public URLSessionTaskDelegate {
public:
    explicit SessionDelegate(ClientTransport& transport) : transport_(transport) {}
    AuthChallengeAnswer didReceiveChallenge(URLSession& session, URLSessionDataTask& task,
                                            const URLAuthenticationChallenge& challenge) override;

private:
    ClientTransport& transport_;
};

// What one client keeps for the life of the process: its session, the session's delegate and
// the two per-task stores. Never shared between clients.
struct ClientTransport {
    std::shared_ptr<SessionDelegate> delegate = std::make_shared<SessionDelegate>(*this);
    TaskStore<TaskChallengeHandler> challengeHandlers;
    TaskStore<URLCredential> credentials;

    std::shared_ptr<URLSession> session() {
        std::call_once(sessionOnce_, [this] { session_ = URLSession::make({}, delegate); });
        return session_;
    }

private:
    std::once_flag sessionOnce_;
    std::shared_ptr<URLSession> session_;
};

ClientTransport& transportOf(const ClientContext& client) {
    static std::mutex mutex;
    // Deliberately never destroyed: sessions run until the process ends.
    static auto* transports = new std::map<const ClientContext*, std::unique_ptr<ClientTransport>>();
    std::lock_guard lock(mutex);
    auto& transport = (*transports)[&client];
    if (!transport) transport = std::make_unique<ClientTransport>();
    return *transport;
}

AuthChallengeAnswer SessionDelegate::didReceiveChallenge(URLSession&, URLSessionDataTask& task,
                                                         const URLAuthenticationChallenge& challenge) {
    auto id = task.taskIdentifier();
    if (auto handler = transport_.challengeHandlers.find(id); handler && *handler) { return (*handler)(challenge); }
    if (challenge.previousFailureCount > 0) { return {AuthChallengeDisposition::rejectProtectionSpace, std::nullopt}; }
    // The request's credential is for the request's own server, not for wherever a redirect
    // led.
    auto origin = URLParts::parse(task.originalRequest().url);
    const auto& space = challenge.protectionSpace;
    bool ownOrigin = origin && origin->scheme == space.protocol && equalsIgnoringASCIICase(origin->host, space.host) &&
                     origin->port == space.port;
    if (auto credential = transport_.credentials.find(id); credential && ownOrigin) {
        return {AuthChallengeDisposition::useCredential, std::move(credential)};
    }
    return {AuthChallengeDisposition::performDefaultHandling, std::nullopt};
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A "." or ".." segment (also percent-encoded) would let a path value climb to another
// endpoint, carrying the request's credentials there.
bool hasDotSegment(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = std::min(path.find('/', start), path.size());
        auto segment = percentDecoded(path.substr(start, end - start));
        if (!segment || *segment == "." || *segment == "..") return true;
        start = end + 1;
    }
    return false;
}

enum class TargetCheck { sendable, notAbsolute, dotSegment };

// Whether `url` is an absolute URL whose path climbs to no other endpoint. A client sends to the
// same few URLs over and over: each thread keeps the last URL it checked with the outcome, so
// that libcurl's URL parser runs once per new URL rather than once per request.
TargetCheck checkTarget(const std::string& url) {
    thread_local std::string lastURL;
    thread_local std::optional<TargetCheck> lastCheck;
    if (lastCheck && url == lastURL) return *lastCheck;
    auto parts = URLParts::parse(url);
    TargetCheck check = !parts                       ? TargetCheck::notAbsolute
                        : hasDotSegment(parts->path) ? TargetCheck::dotSegment
                                                     : TargetCheck::sendable;
    lastURL = url;
    lastCheck = check;
    return check;
}

std::shared_ptr<const Error> notBuildable(std::string message) { return makeError(GeneralError{std::move(message)}); }

}  // namespace

std::shared_ptr<URLSessionTaskDelegate> sessionDelegate(ClientContext& client) { return transportOf(client).delegate; }

std::size_t taskStoreEntryCount(ClientContext& client) {
    auto& transport = transportOf(client);
    return transport.challengeHandlers.size() + transport.credentials.size();
}

std::shared_ptr<URLSessionProtocol> URLSessionRequestBuilder::createURLSession(ClientContext& client) const {
    return transportOf(client).session();
}

std::optional<std::string> URLSessionRequestBuilder::contentTypeForFormPart(const FileURL&) const {
    return std::nullopt;
}

Headers URLSessionRequestBuilder::buildHeaders(const RequestBuilderBase& builder) const {
    Headers headers = builder.client().settings.customHeaders();
    for (const auto& [name, value] : builder.headers) headers[name] = value;
    return headers;
}

std::expected<URLRequest, std::shared_ptr<const Error>> URLSessionRequestBuilder::createURLRequest(
    const RequestBuilderBase& builder, URLSessionProtocol&, HTTPMethod method, const ParameterEncoding& encoding,
    const Headers&) const {
    switch (checkTarget(builder.URLString)) {
    case TargetCheck::notAbsolute: return std::unexpected(makeError(DownloadException::requestMissingURL));
    case TargetCheck::dotSegment:
        return std::unexpected(notBuildable("The request path holds a \".\" or \"..\" segment"));
    case TargetCheck::sendable: break;
    }
    URLRequest request;
    request.url = builder.URLString;
    request.httpMethod = std::string(toString(method));
    request.timeoutInterval = std::chrono::seconds(60);
    for (const auto& [name, value] : buildHeaders(builder)) {
        if (!isHTTPToken(name) || !isSafeHTTPHeaderValue(value)) {
            return std::unexpected(notBuildable("A header field name or value is not valid"));
        }
        request.setValue(value, name);
    }
    return encoding.encode(std::move(request), builder.parameters);
}

namespace {

// The encodings without state of their own are made once and shared by every request.
template <typename Encoding>
std::shared_ptr<const ParameterEncoding> sharedEncoding() {
    static const auto encoding = std::make_shared<const Encoding>();
    return encoding;
}

}  // namespace

std::expected<std::shared_ptr<const ParameterEncoding>, std::shared_ptr<const Error>>
URLSessionRequestBuilder::encodingFor(const RequestBuilderBase& builder, HTTPMethod method) const {
    if (method == HTTPMethod::get || method == HTTPMethod::head) { return sharedEncoding<URLEncoding>(); }
    auto found = builder.headers.find("Content-Type");
    const std::string contentType = found != builder.headers.end() ? found->second : std::string("application/json");
    if (startsWith(contentType, "application/") && contentType.find("json") != std::string::npos) {
        return sharedEncoding<JSONDataEncoding>();
    }
    if (startsWith(contentType, "multipart/form-data")) {
        return std::make_shared<const FormDataEncoding>(
            [this](const FileURL& file) { return contentTypeForFormPart(file); });
    }
    if (startsWith(contentType, "application/x-www-form-urlencoded")) { return sharedEncoding<FormURLEncoding>(); }
    if (startsWith(contentType, "application/octet-stream")) { return sharedEncoding<OctetStreamEncoding>(); }
    return std::unexpected(notBuildable("Unsupported Media Type - " + contentType));
}

void URLSessionRequestBuilder::execute(const std::shared_ptr<RequestBuilderBase>& builder,
                                       std::shared_ptr<QuorvanePlatform::DispatchQueue> queue,
                                       std::function<void(RawReply)> onReply) {
    if (!queue) queue = builder->client().settings.apiResponseQueue();
    auto refuse = [&](std::shared_ptr<const Error> error) {
        queue->async([onReply = std::move(onReply), error = std::move(error)] {
            onReply(RawReply{std::nullopt, std::nullopt, std::nullopt, nullptr, error});
        });
    };
    auto method = fromString<HTTPMethod>(builder->method);
    if (!method) return refuse(notBuildable("Unsupported Http method - " + builder->method));
    auto encoding = encodingFor(*builder, *method);
    if (!encoding) return refuse(std::move(encoding.error()));

    auto& transport = transportOf(builder->client());
    auto session = createURLSession(builder->client());
    auto request = createURLRequest(*builder, *session, *method, **encoding, builder->headers);
    if (!request) return refuse(std::move(request.error()));

    // The reply carries the request as sent, without its body, which may be large and which
    // reading a reply never needs.
    URLRequest sent{request->url, request->httpMethod, request->allHTTPHeaderFields, std::nullopt,
                    request->timeoutInterval};
    // A request without a challenge handler and without a credential leaves nothing in the
    // stores for the delegate to find, and so nothing to remove afterwards.
    const bool stored = builder->taskDidReceiveChallenge || builder->credential;
    // Known once the task exists, which is before it can complete; needed only to clear the
    // stores.
    auto taskIdentifier = stored ? std::make_shared<std::int64_t>(0) : nullptr;
    auto task = session->dataTaskFromProtocol(
        std::move(*request), [queue, onReply = std::move(onReply), sent = std::move(sent), &transport, taskIdentifier](
                                 std::optional<std::vector<std::uint8_t>> data, std::optional<URLResponse> response,
                                 std::optional<URLError> error) mutable {
            // Only hand over here: reading the reply belongs on the response queue.
            RawReply reply{std::move(sent), std::move(data), std::move(response),
                           error ? makeError(std::move(*error)) : nullptr, nullptr};
            queue->async([onReply = std::move(onReply), reply = std::move(reply), &transport,
                          taskIdentifier = std::move(taskIdentifier)]() mutable {
                onReply(std::move(reply));
                if (!taskIdentifier) return;
                transport.challengeHandlers.erase(*taskIdentifier);
                transport.credentials.erase(*taskIdentifier);
            });
        });
    if (builder->onProgressReady) builder->onProgressReady(task->progress());
    if (stored) {
        auto id = *taskIdentifier = task->taskIdentifier();
        transport.challengeHandlers.set(
            id, builder->taskDidReceiveChallenge ? std::optional(builder->taskDidReceiveChallenge) : std::nullopt);
        transport.credentials.set(id, builder->credential);
    }
    task->resume();
    builder->requestTask->attach(task);
}

std::shared_ptr<RequestExecutor> URLSessionRequestBuilderFactory::nonDecodableBuilder() const {
    static const auto builder = std::make_shared<URLSessionRequestBuilder>();
    return builder;
}

std::shared_ptr<RequestExecutor> URLSessionRequestBuilderFactory::decodableBuilder() const {
    static const auto builder = std::make_shared<URLSessionDecodableRequestBuilder>();
    return builder;
}

ClientSettings::FactoryMaker URLSessionRequestBuilderFactory::maker() {
    return [] { return std::make_shared<URLSessionRequestBuilderFactory>(); };
}

}  // namespace QuorvaneRuntime
