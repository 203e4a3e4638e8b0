#pragma once

// The one engine behind every REST and hub-contract operation of both service clients. An
// operation is a small constant descriptor (method, path template, where each argument
// travels, authentication flag); its two public forms only name the descriptor and pass their
// arguments on:
//
//   builder form     OperationEngine<&clientContext>::prepare<Result>(descriptor, arguments...)
//   completion form  OperationEngine<&clientContext>::run(builderForm(arguments...), queue,
//   completion)

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/dispatch/DispatchQueue.h"
#include "runtime/ClientContext.h"
#include "runtime/ErrorResponse.h"
#include "runtime/JSONEncodable.h"
#include "runtime/JSONEncodingHelper.h"
#include "runtime/ParameterValue.h"
#include "runtime/RequestBuilder.h"
#include "runtime/ResponseProcessing.h"

namespace QuorvaneRuntime {

// Where an operation's argument travels.
enum class ArgumentTravel {
    path,      // written over "{label}" in the path, percent-encoded for a URL path
    query,     // one query item named by the label; absent arguments give none
    body,      // the JSON body ("Content-Type": "application/json", also when absent)
    formFile,  // one multipart file part named by the label ("Content-Type": "multipart/form-data")
};

struct OperationArgument {
    std::string_view label;
    ArgumentTravel travel;
};

constexpr OperationArgument pathArgument(std::string_view label) { return {label, ArgumentTravel::path}; }
constexpr OperationArgument queryArgument(std::string_view label) { return {label, ArgumentTravel::query}; }
constexpr OperationArgument bodyArgument(std::string_view label) { return {label, ArgumentTravel::body}; }
constexpr OperationArgument formFileArgument(std::string_view label) { return {label, ArgumentTravel::formFile}; }

// Whether the builder is marked as requiring authentication. The mark is recorded only: the
// client's custom headers and credential go with every request.
enum class Authentication { required, notRequired };

// One operation, fixed by its row of the service's interface.
template <std::size_t ArgumentCount>
struct Operation {
    std::string_view method;
    std::string_view path;
    Authentication authentication;
    std::array<OperationArgument, ArgumentCount> arguments;
};

template <typename... Arguments>
constexpr Operation<sizeof...(Arguments)> operation(std::string_view method, std::string_view path,
                                                    Authentication authentication, Arguments... arguments) {
    return {method, path, authentication, {arguments...}};
}

// What a builder form gives: the prepared, unsent builder, or the error that kept the request
// from being prepared (an argument without JSON form), in which case nothing is ever sent.
template <typename T>
using RequestBuilderResult = std::expected<std::shared_ptr<RequestBuilder<T>>, ErrorResponse>;

// What a completion form's completion receives, exactly once: the result or the error.
template <typename T>
using OperationCompletion = std::function<void(std::expected<T, ErrorResponse>)>;

// Why an operation sent nothing: one of its arguments has no JSON form (a body or a record's
// query value). Names the argument's type, never its field values, which may hold a token.
struct ArgumentNotEncodable {
    std::string typeName;
    EncodingError error;
};
std::string describeError(const ArgumentNotEncodable& error);

namespace operation_detail {

// One argument after conversion, before it is placed by its descriptor entry.
struct ArgumentValue {
    // The path text, query value or form file; absent for an absent argument.
    std::optional<ParameterValue> value;
    // The body's parameters ("jsonData"); absent for an absent body.
    std::optional<Parameters> body;
    // Why the argument could not be converted; reported only where the argument would travel.
    std::shared_ptr<const Error> error;
};

// The builder's arguments, once every argument is placed.
struct PreparedRequest {
    std::string method;
    std::string URLString;
    std::optional<Parameters> parameters;
    Headers headers;
    bool requiresAuthentication = false;
};

std::expected<PreparedRequest, ErrorResponse> placeArguments(
    const std::string& basePath, std::string_view method, std::string_view path, Authentication authentication,
    std::span<const OperationArgument> slots,
    std::span<ArgumentValue> values);  // a body is taken over, not copied

template <typename T>
constexpr std::string_view argumentTypeName() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else {
        return typeName<T>();
    }
}

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

// The value kinds each travel takes: a body is a record or a text (written as a JSON string);
// a query value a text, flag, integer or record; a form file a file.
template <typename T>
inline constexpr bool isBodyValue = std::is_same_v<T, std::string> || Record<T>;
template <typename T>
inline constexpr bool isQueryValue =
    std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> || Record<T>;
template <typename T>
inline constexpr bool isFormFileValue = std::is_same_v<T, FileURL>;

ArgumentValue notEncodable(std::string_view typeName, const EncodingError& error);

template <typename T>
ArgumentValue convertArgument(const OperationArgument& slot, const T& argument, const CodableHelper& helper) {
    if constexpr (std::is_same_v<T, std::string>) {
        return ArgumentValue{ParameterValue(argument), std::nullopt, nullptr};
    } else {
        static_assert(IsOptional<T>::value, "every argument but a path value is optional");
        using Value = typename IsOptional<T>::Value;
        static_assert(isBodyValue<Value> || isQueryValue<Value> || isFormFileValue<Value>,
                      "no operation argument travels as this type");
        if (!argument) return {};
        if constexpr (isBodyValue<Value>) {
            if (slot.travel == ArgumentTravel::body) {
                auto parameters = JSONEncodingHelper::encodingParametersOrError(argument, helper);
                if (!parameters) return notEncodable(argumentTypeName<Value>(), parameters.error());
                return {std::nullopt, std::move(*parameters), nullptr};
            }
        }
        if constexpr (isQueryValue<Value>) {
            if (slot.travel == ArgumentTravel::query) {
                auto value = queryParameter(*argument, helper);
                if (!value) return notEncodable(argumentTypeName<Value>(), value.error());
                return {std::move(*value), std::nullopt, nullptr};
            }
        }
        if constexpr (isFormFileValue<Value>) {
            if (slot.travel == ArgumentTravel::formFile) return {ParameterValue(*argument), std::nullopt, nullptr};
        }
        return {};
    }
}

}  // namespace operation_detail

// The engine bound to one client's context (its settings and JSON coding).
template <ClientContext& (*context)()>
struct OperationEngine {
    // The builder form: prepares the operation's request and sends nothing. Reads the client's
    // base path, builder factory and JSON writer now.
    template <typename T, std::size_t N, typename... Arguments>
    static RequestBuilderResult<T> prepare(const Operation<N>& operation, const Arguments&... arguments) {
        static_assert(sizeof...(Arguments) == N, "one argument per descriptor entry");
        ClientContext& client = context();
        auto values = convertAll(client, operation, std::index_sequence_for<Arguments...>{}, arguments...);
        auto prepared = operation_detail::placeArguments(client.settings.basePath(), operation.method, operation.path,
                                                         operation.authentication, operation.arguments, values);
        if (!prepared) return std::unexpected(std::move(prepared.error()));

        auto factory = client.settings.requestBuilderFactory();
        std::shared_ptr<RequestExecutor> executor;
        if (factory) executor = std::is_same_v<T, Empty> ? factory->nonDecodableBuilder() : factory->decodableBuilder();
        return RequestBuilder<T>::make(client, std::move(executor), replyReaderFor<T>(client),
                                       std::move(prepared->method), std::move(prepared->URLString),
                                       std::move(prepared->parameters), std::move(prepared->headers),
                                       prepared->requiresAuthentication);
    }

    // The completion form: executes what the builder form prepared and calls `completion` once,
    // on `apiResponseQueue` (the client's current response queue when null), with the decoded
    // result or the error. A request that could not be prepared is not sent; its error arrives
    // the same way, and the returned task has nothing to cancel.
    template <typename T>
    static std::shared_ptr<RequestTask> run(RequestBuilderResult<T> builder,
                                            std::shared_ptr<QuorvanePlatform::DispatchQueue> apiResponseQueue,
                                            OperationCompletion<T> completion) {
        if (!apiResponseQueue) apiResponseQueue = context().settings.apiResponseQueue();
        if (!builder) {
            apiResponseQueue->async([completion = std::move(completion), error = std::move(builder.error())]() mutable {
                if (completion) completion(std::unexpected(std::move(error)));
            });
            return std::make_shared<RequestTask>();
        }
        return (*builder)->execute(std::move(apiResponseQueue),
                                   [completion = std::move(completion)](typename RequestBuilder<T>::Result result) {
            if (!completion) return;
            if (result) {
                completion(std::move(result->body));
            } else {
                completion(std::unexpected(std::move(result.error())));
            }
        });
    }

private:
    template <std::size_t N, std::size_t... Index, typename... Arguments>
    static std::array<operation_detail::ArgumentValue, N> convertAll(ClientContext& client,
                                                                     const Operation<N>& operation,
                                                                     std::index_sequence<Index...>,
                                                                     const Arguments&... arguments) {
        return {operation_detail::convertArgument(operation.arguments[Index], arguments, client.codableHelper)...};
    }
};

}  // namespace QuorvaneRuntime
