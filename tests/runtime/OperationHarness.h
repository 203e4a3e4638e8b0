#pragma once

// Checks every operation of a client against a table row written apart from the code: each
// operation is invoked with one distinct sample value per argument (or with every optional
// argument absent), and the builder it prepares through a capturing RequestBuilderFactory is
// compared with what the row says: method, URL with its path values and query items, body
// parameters, content type, result type, builder kind and authentication flag.

#include <gtest/gtest.h>

#include <concepts>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "loopback/HangGuard.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Base64.h"
#include "runtime/ClientContext.h"
#include "runtime/Operation.h"
#include "runtime/ParameterEncoding.h"
#include "runtime/URLParts.h"
#include "tests/runtime/OperationTableRow.h"

namespace operation_harness {

// What one sample argument declares of itself: its label, where it travels ("path", "query",
// "body" or "form") and its type's name.
struct ExpectedArgument {
    std::string label;
    std::string travel;
    std::string type;
};

// Records every builder a request is executed with and answers each with one fixed reply, on
// the response queue, as a transport does.
class CapturingExecutor : public QuorvaneRuntime::RequestExecutor {
public:
    void execute(const std::shared_ptr<QuorvaneRuntime::RequestBuilderBase>& builder,
                 std::shared_ptr<QuorvanePlatform::DispatchQueue> queue,
                 std::function<void(QuorvaneRuntime::RawReply)> onReply) override {
        QuorvaneRuntime::RawReply reply;
        {
            std::lock_guard lock(mutex_);
            executed_.push_back(builder);
            reply = reply_;
        }
        queue->async([reply = std::move(reply), onReply = std::move(onReply)] { onReply(reply); });
    }

    void setReply(QuorvaneRuntime::RawReply reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    std::vector<std::shared_ptr<QuorvaneRuntime::RequestBuilderBase>> executed() const {
        std::lock_guard lock(mutex_);
        return executed_;
    }
    // The recorded builders hold this executor; forgetting them breaks that cycle.
    void forgetExecuted() {
        std::lock_guard lock(mutex_);
        executed_.clear();
    }

private:
    mutable std::mutex mutex_;
    QuorvaneRuntime::RawReply reply_;
    std::vector<std::shared_ptr<QuorvaneRuntime::RequestBuilderBase>> executed_;
};

// Hands out the capturing executor and remembers which requirement each builder came from.
class CapturingFactory : public QuorvaneRuntime::RequestBuilderFactory {
public:
    ~CapturingFactory() override { executor->forgetExecuted(); }

    std::shared_ptr<QuorvaneRuntime::RequestExecutor> nonDecodableBuilder() const override {
        record("nonDecodable");
        return executor;
    }
    std::shared_ptr<QuorvaneRuntime::RequestExecutor> decodableBuilder() const override {
        record("decodable");
        return executor;
    }
    std::optional<std::string> lastRequirement() const {
        std::lock_guard lock(mutex_);
        if (requirements_.empty()) return std::nullopt;
        return requirements_.back();
    }

    const std::shared_ptr<CapturingExecutor> executor = std::make_shared<CapturingExecutor>();

private:
    void record(std::string requirement) const {
        std::lock_guard lock(mutex_);
        requirements_.push_back(std::move(requirement));
    }
    mutable std::mutex mutex_;
    mutable std::vector<std::string> requirements_;
};

// The row's spelling of a result type.
template <typename T>
struct ResultName {
    static std::string get() { return std::string(QuorvaneRuntime::typeName<T>()); }
};
template <>
struct ResultName<QuorvaneRuntime::Empty> {
    static std::string get() { return "Void"; }
};
template <>
struct ResultName<std::string> {
    static std::string get() { return "String"; }
};
template <>
struct ResultName<std::int64_t> {
    static std::string get() { return "Int64"; }
};
template <typename T>
struct ResultName<std::vector<T>> {
    static std::string get() { return "[" + ResultName<T>::get() + "]"; }
};

// What a builder form gave, with its result type spelled as in the rows.
struct Prepared {
    std::shared_ptr<QuorvaneRuntime::RequestBuilderBase> builder;
    std::optional<QuorvaneRuntime::ErrorResponse> error;
    std::string result;
};

template <typename T>
Prepared capture(QuorvaneRuntime::RequestBuilderResult<T> prepared) {
    Prepared captured;
    captured.result = ResultName<T>::get();
    if (prepared) {
        captured.builder = *prepared;
    } else {
        captured.error = prepared.error();
    }
    return captured;
}

// A sample argument that converts to exactly its own type, so that an operation declaring
// another argument type does not compile against the invocation.
template <typename T>
struct Exact {
    T value;
    template <typename U>
        requires std::same_as<U, T>
    operator U() const {
        return value;
    }
};

template <typename T>
std::string sampleTypeName() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Bool";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "Int64";
    } else if constexpr (std::is_same_v<T, QuorvaneRuntime::FileURL>) {
        return "File";
    } else {
        return std::string(QuorvaneRuntime::typeName<T>());
    }
}

// One sample per argument, with what it must turn into: the path text, the query value
// before URL encoding, or the body bytes.
struct SampleArgument {
    ExpectedArgument declared;
    bool present = true;
    std::string pathText;
    std::string queryValue;
    std::vector<std::uint8_t> bodyBytes;
    std::optional<QuorvaneRuntime::FileURL> file;
};

// Makes the sample arguments of one invocation. With `present` false every optional argument
// is absent; path values are always given.
class Samples {
public:
    Samples(const QuorvaneRuntime::CodableHelper& helper, bool present) : helper_(helper), present_(present) {}

    Exact<std::string> path(const std::string& label) {
        SampleArgument sample{{label, "path", "String"}, true, "id-" + label, {}, {}, {}};
        arguments_.push_back(sample);
        return {sample.pathText};
    }

    template <typename T>
    Exact<std::optional<T>> query(const std::string& label) {
        SampleArgument sample{{label, "query", sampleTypeName<T>()}, present_, {}, {}, {}, {}};
        T value = queryValue<T>(label);
        if constexpr (std::is_same_v<T, std::string>) {
            sample.queryValue = value;
        } else if constexpr (std::is_same_v<T, bool>) {
            sample.queryValue = value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            sample.queryValue = std::to_string(value);
        } else {
            sample.queryValue = QuorvanePlatform::base64Encode(helper_.encode(value).value());
        }
        arguments_.push_back(sample);
        if (!present_) return {std::nullopt};
        return {value};
    }

    template <typename T>
    Exact<std::optional<T>> body(const std::string& label) {
        SampleArgument sample{{label, "body", sampleTypeName<T>()}, present_, {}, {}, {}, {}};
        T value{};
        if constexpr (std::is_same_v<T, std::string>) value = "probe \"" + label + "\"";
        sample.bodyBytes = helper_.encode(value).value();
        arguments_.push_back(sample);
        if (!present_) return {std::nullopt};
        return {value};
    }

    Exact<std::optional<QuorvaneRuntime::FileURL>> form(const std::string& label) {
        QuorvaneRuntime::FileURL file{"/tmp/upload-" + label + ".pdf"};
        SampleArgument sample{{label, "form", "File"}, present_, {}, {}, {}, file};
        arguments_.push_back(sample);
        if (!present_) return {std::nullopt};
        return {file};
    }

    const std::vector<SampleArgument>& arguments() const { return arguments_; }

private:
    template <typename T>
    T queryValue(const std::string& label) {
        if constexpr (std::is_same_v<T, std::string>) {
            return "q " + label + " &=+/?#é";
        } else if constexpr (std::is_same_v<T, bool>) {
            return label.size() % 2 == 0;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return -9'007'199'254'740'993 - static_cast<std::int64_t>(label.size());
        } else {
            return T{};
        }
    }

    const QuorvaneRuntime::CodableHelper& helper_;
    bool present_;
    std::vector<SampleArgument> arguments_;
};

// Receives a completion form's result: whether it came, on which thread, and what it held.
class CompletionProbe {
public:
    template <typename T>
    void operator()(const std::expected<T, QuorvaneRuntime::ErrorResponse>& result) {
        std::lock_guard lock(mutex_);
        ++calls_;
        succeeded_ = result.has_value();
        if (!result) code_ = result.error().code;
        changed_.notify_all();
    }
    // Waits (with a generous bound) until the completion ran at least once.
    bool waitForCall() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, test_support::hangGuard, [&] { return calls_ > 0; });
    }
    int calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    bool succeeded() const {
        std::lock_guard lock(mutex_);
        return succeeded_;
    }
    std::int64_t code() const {
        std::lock_guard lock(mutex_);
        return code_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int calls_ = 0;
    bool succeeded_ = false;
    std::int64_t code_ = 0;
};

// One operation as the tests call it: its builder form, and its completion form reporting to
// a probe.
struct Invocation {
    std::string group;
    std::string name;
    std::function<Prepared(Samples&)> builderForm;
    std::function<std::shared_ptr<QuorvaneRuntime::RequestTask>(
        Samples&, std::shared_ptr<QuorvanePlatform::DispatchQueue>, std::shared_ptr<CompletionProbe>)>
        completionForm;
};

// Invocation of `Group().name(arguments...)` in both forms. The sample arguments are made in a
// braced list, so they are made (and recorded) left to right.
#define OPERATION_INVOCATION(Group, name, ...)                                                               \
    ::operation_harness::Invocation {                                                                        \
        #Group, #name,                                                                                       \
            []([[maybe_unused]] ::operation_harness::Samples& s) {                                           \
            return std::apply(                                                                               \
                [](const auto&... arguments) {                                                               \
                return ::operation_harness::capture(Group().name##WithRequestBuilder(arguments...));         \
                },                                                                                           \
                std::tuple{__VA_ARGS__});                                                                    \
        },                                                                                                   \
            []([[maybe_unused]] ::operation_harness::Samples& s,                                             \
               std::shared_ptr<QuorvanePlatform::DispatchQueue> queue,                                       \
               std::shared_ptr<::operation_harness::CompletionProbe> probe) {                                \
            return std::apply(                                                                               \
                [&](const auto&... arguments) {                                                              \
                return Group().name(arguments..., queue, [probe](const auto& result) { (*probe)(result); }); \
                },                                                                                           \
                std::tuple{__VA_ARGS__});                                                                    \
            }                                                                                                \
    }

// The query of a URL as (name, value) pairs in order, decoded; none without a "?".
inline std::optional<std::vector<std::pair<std::string, std::string>>> decodedQuery(const std::string& url) {
    auto mark = url.find('?');
    if (mark == std::string::npos) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> items;
    std::string_view query(url);
    query.remove_prefix(mark + 1);
    while (!query.empty()) {
        auto end = std::min(query.find('&'), query.size());
        auto item = query.substr(0, end);
        auto equals = std::min(item.find('='), item.size());
        auto name = QuorvaneRuntime::percentDecoded(item.substr(0, equals)).value_or("<malformed>");
        auto value = equals < item.size()
                         ? QuorvaneRuntime::percentDecoded(item.substr(equals + 1)).value_or("<malformed>")
                         : std::string();
        items.emplace_back(std::move(name), std::move(value));
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return items;
}

// Compares what `row`'s operation prepared, with `samples` as its arguments, with the row.
inline void expectPreparedAsRow(const operation_table::Row& row, const Samples& samples, const Prepared& prepared,
                                const CapturingFactory& factory, const std::string& basePath) {
    ASSERT_TRUE(prepared.builder) << "the builder form prepared no builder: "
                                  << (prepared.error ? prepared.error->description() : "");
    const auto& builder = *prepared.builder;

    std::vector<std::tuple<std::string, std::string, std::string>> declared;
    for (const auto& sample : samples.arguments()) {
        declared.emplace_back(sample.declared.label, sample.declared.travel, sample.declared.type);
    }
    std::vector<std::tuple<std::string, std::string, std::string>> expected;
    for (const auto& argument : row.arguments) {
        expected.emplace_back(argument.label, operation_table::travelName(argument.travel), argument.type);
    }
    EXPECT_EQ(declared, expected) << "arguments, in order: label, where it travels, type";

    EXPECT_EQ(builder.method, row.method);
    EXPECT_EQ(builder.requiresAuthentication, row.requiresAuthentication);
    EXPECT_EQ(prepared.result, row.result);
    EXPECT_EQ(factory.lastRequirement(), row.result == "Void" ? "nonDecodable" : "decodable");

    if (row.contentType.empty()) {
        EXPECT_FALSE(builder.headers.contains("Content-Type"));
    } else {
        EXPECT_EQ(builder.headers.count("Content-Type") ? builder.headers.at("Content-Type") : "<none>",
                  row.contentType);
    }

    std::string path(row.path);
    std::vector<std::pair<std::string, std::string>> queryItems;
    std::optional<QuorvaneRuntime::Parameters> parameters;
    for (const auto& sample : samples.arguments()) {
        const auto& label = sample.declared.label;
        const auto& travel = sample.declared.travel;
        if (travel == "path") {
            auto placeholder = "{" + label + "}";
            for (auto at = path.find(placeholder); at != std::string::npos; at = path.find(placeholder)) {
                path.replace(at, placeholder.size(), sample.pathText);
            }
        } else if (travel == "query" && sample.present) {
            queryItems.emplace_back(label, sample.queryValue);
        } else if (travel == "body" && sample.present) {
            parameters = QuorvaneRuntime::Parameters{{"jsonData", QuorvaneRuntime::ParameterValue(sample.bodyBytes)}};
        } else if (travel == "form" && sample.present) {
            parameters = QuorvaneRuntime::Parameters{{label, QuorvaneRuntime::ParameterValue(*sample.file)}};
        }
    }
    std::stable_sort(queryItems.begin(), queryItems.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });

    auto mark = builder.URLString.find('?');
    EXPECT_EQ(builder.URLString.substr(0, mark), basePath + path);
    auto query = decodedQuery(builder.URLString);
    if (queryItems.empty()) {
        EXPECT_FALSE(query.has_value()) << builder.URLString;
    } else {
        EXPECT_EQ(query, queryItems) << builder.URLString;
    }
    EXPECT_EQ(builder.parameters, parameters);
}

inline const Invocation& invocationNamed(const std::vector<Invocation>& invocations, std::string_view name) {
    for (const auto& invocation : invocations) {
        if (invocation.name == name) return invocation;
    }
    throw std::out_of_range("no invocation of " + std::string(name));
}

// Points a client (its API settings class) at a capturing factory and a fixed base path, and
// puts its settings back when it goes.
template <typename ClientAPI>
class CapturingClientScope {
public:
    explicit CapturingClientScope(std::string basePath)
        : basePath(std::move(basePath)),
          savedBasePath_(ClientAPI::basePath()),
          savedFactory_(ClientAPI::requestBuilderFactory()),
          savedHeaders_(ClientAPI::customHeaders()) {
        ClientAPI::setBasePath(this->basePath);
        ClientAPI::setCustomHeaders({});
        ClientAPI::setRequestBuilderFactory(factory);
    }
    ~CapturingClientScope() {
        ClientAPI::setBasePath(savedBasePath_);
        ClientAPI::setRequestBuilderFactory(savedFactory_);
        ClientAPI::setCustomHeaders(savedHeaders_);
    }
    CapturingClientScope(const CapturingClientScope&) = delete;
    CapturingClientScope& operator=(const CapturingClientScope&) = delete;

    const std::string basePath;
    const std::shared_ptr<CapturingFactory> factory = std::make_shared<CapturingFactory>();

private:
    std::string savedBasePath_;
    std::shared_ptr<QuorvaneRuntime::RequestBuilderFactory> savedFactory_;
    QuorvaneRuntime::Headers savedHeaders_;
};

// The row's operation in its builder form, with every argument given (`present`) or every
// optional one absent, prepares the row's request.
inline void expectBuilderFormPreparesRow(const operation_table::Row& row, const std::vector<Invocation>& invocations,
                                         const QuorvaneRuntime::CodableHelper& helper, bool present,
                                         const CapturingFactory& factory, const std::string& basePath) {
    SCOPED_TRACE(std::string(row.name));
    Samples samples(helper, present);
    auto prepared = invocationNamed(invocations, row.name).builderForm(samples);
    expectPreparedAsRow(row, samples, prepared, factory, basePath);
}

// The operation's completion form sends exactly what its builder form prepares, and hands the
// refusal that the factory answers with (status 503) to its completion, once.
inline void expectCompletionFormSendsItsBuilderForm(const Invocation& invocation,
                                                    const QuorvaneRuntime::CodableHelper& helper,
                                                    CapturingFactory& factory,
                                                    const std::shared_ptr<QuorvanePlatform::DispatchQueue>& queue) {
    SCOPED_TRACE(invocation.name);
    Samples builderSamples(helper, true);
    auto prepared = invocation.builderForm(builderSamples);
    ASSERT_TRUE(prepared.builder);

    auto probe = std::make_shared<CompletionProbe>();
    Samples samples(helper, true);
    auto task = invocation.completionForm(samples, queue, probe);
    ASSERT_TRUE(probe->waitForCall());
    queue->waitUntilIdle();

    auto executed = factory.executor->executed();
    ASSERT_FALSE(executed.empty());
    const auto& sent = *executed.back();
    EXPECT_EQ(task, sent.requestTask);
    EXPECT_EQ(sent.method, prepared.builder->method);
    EXPECT_EQ(sent.URLString, prepared.builder->URLString);
    EXPECT_EQ(sent.parameters, prepared.builder->parameters);
    EXPECT_EQ(sent.headers, prepared.builder->headers);
    EXPECT_EQ(probe->calls(), 1);
    EXPECT_FALSE(probe->succeeded());
    EXPECT_EQ(probe->code(), 503);
}

// Makes every request the factory executes end in a 503 with a short body.
inline void refuseEveryRequest(CapturingFactory& factory, const std::string& url) {
    QuorvaneRuntime::RawReply refused;
    refused.data = std::vector<std::uint8_t>{'n', 'o'};
    refused.response = QuorvaneRuntime::URLResponse{url, 503, {}};
    factory.executor->setReply(refused);
}

}  // namespace operation_harness
