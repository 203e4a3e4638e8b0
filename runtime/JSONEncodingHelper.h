#pragma once

#include <expected>
#include <iostream>
#include <optional>

#include "runtime/ClientContext.h"
#include "runtime/CodableHelper.h"
#include "runtime/JSONDataEncoding.h"

namespace QuorvaneRuntime {

// Request parameters of a JSON body, written with the client's current JSON writer.
struct JSONEncodingHelper {
    // Nothing for an absent value; otherwise the "jsonData" parameters, or the writing error.
    template <typename T>
    static std::expected<std::optional<Parameters>, EncodingError> encodingParametersOrError(
        const std::optional<T>& value, const CodableHelper& helper) {
        if (!value) return std::optional<Parameters>{};
        auto bytes = helper.encode(*value);
        if (!bytes) return std::unexpected(std::move(bytes.error()));
        return JSONDataEncoding::encodingParameters(std::optional(std::move(*bytes)));
    }

    // As above, but a value that cannot be written gives no parameters after one line on
    // standard output, and the request goes without a body.
    template <typename T>
    static std::optional<Parameters> encodingParameters(const std::optional<T>& value, const CodableHelper& helper) {
        auto parameters = encodingParametersOrError(value, helper);
        if (!parameters) {
            std::cout << parameters.error().description() << std::endl;
            return std::nullopt;
        }
        return *parameters;
    }

    // Any JSON value, serialised pretty-printed without the record engine.
    static std::optional<Parameters> encodingParameters(const std::optional<AnyJSON>& value);
};

template <ClientContext& (*context)()>
struct JSONEncodingHelperFacade {
    template <typename T>
    static std::optional<Parameters> encodingParameters(const std::optional<T>& value) {
        return JSONEncodingHelper::encodingParameters(value, context().codableHelper);
    }
    template <typename T>
    static std::expected<std::optional<Parameters>, EncodingError> encodingParametersOrError(
        const std::optional<T>& value) {
        return JSONEncodingHelper::encodingParametersOrError(value, context().codableHelper);
    }
};

}  // namespace QuorvaneRuntime
