#pragma once

// The QuorvaneAPIAccess client's own instance of the client runtime: its settings and shared
// JSON coding, under the names the client's callers use.

#include <expected>
#include <string>

#include "runtime/APIHelper.h"
#include "runtime/ClientContext.h"
#include "runtime/Coding.h"
#include "runtime/ErrorResponse.h"
#include "runtime/JSONDataEncoding.h"
#include "runtime/JSONEncodable.h"
#include "runtime/JSONEncodingHelper.h"
#include "runtime/RequestBuilder.h"
#include "runtime/Response.h"
#include "runtime/Validator.h"

namespace QuorvaneAPIAccess {

// The client's one runtime context; lives for the whole process.
QuorvaneRuntime::ClientContext& clientContext();

// The client's settings: basePath, customHeaders, credential, requestBuilderFactory,
// apiResponseQueue (each with a setter), read and written under a lock.
using QuorvaneAPIAccessAPI = QuorvaneRuntime::APISettingsFacade<&clientContext>;
using CodableHelper = QuorvaneRuntime::CodableHelperFacade<&clientContext>;
using Configuration = QuorvaneRuntime::ConfigurationFacade<&clientContext>;
using JSONEncodingHelper = QuorvaneRuntime::JSONEncodingHelperFacade<&clientContext>;
using JSONDataEncoding = QuorvaneRuntime::JSONDataEncoding;

template <typename T>
using RequestBuilder = QuorvaneRuntime::RequestBuilder<T>;
using RequestBuilderFactory = QuorvaneRuntime::RequestBuilderFactory;
using APIHelper = QuorvaneRuntime::APIHelper;
template <typename T>
using Response = QuorvaneRuntime::Response<T>;
using ErrorResponse = QuorvaneRuntime::ErrorResponse;
using RequestTask = QuorvaneRuntime::RequestTask;
using DownloadException = QuorvaneRuntime::DownloadException;
using DecodableRequestBuilderError = QuorvaneRuntime::DecodableRequestBuilderError;
using OpenISO8601DateFormatter = QuorvaneRuntime::OpenISO8601DateFormatter;
using Validator = QuorvaneRuntime::Validator;
using StringRule = QuorvaneRuntime::StringRule;
template <typename T>
using NumericRule = QuorvaneRuntime::NumericRule<T>;
using ArrayRule = QuorvaneRuntime::ArrayRule;
using StringValidationErrorKind = QuorvaneRuntime::StringValidationErrorKind;
using NumericValidationErrorKind = QuorvaneRuntime::NumericValidationErrorKind;
using ArrayValidationErrorKind = QuorvaneRuntime::ArrayValidationErrorKind;
template <typename Kind>
using ValidationError = QuorvaneRuntime::ValidationError<Kind>;

// The query value of one of this client's records (found by argument-dependent lookup).
template <QuorvaneRuntime::Record T>
std::expected<std::string, QuorvaneRuntime::EncodingError> queryValue(const T& record) {
    return QuorvaneRuntime::recordQueryValue(record, clientContext().codableHelper);
}

// The query value of any operation parameter (text, flag, integer, bytes or record), through
// this client's JSON writer for records.
template <typename T>
std::expected<QuorvaneRuntime::ParameterValue, QuorvaneRuntime::EncodingError> queryParameter(const T& value) {
    return QuorvaneRuntime::queryParameter(value, clientContext().codableHelper);
}

}  // namespace QuorvaneAPIAccess
