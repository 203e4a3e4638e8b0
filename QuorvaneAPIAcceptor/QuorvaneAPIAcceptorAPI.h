#pragma once

// The QuorvaneAPIAcceptor client's own instance of the client runtime: its settings and shared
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

namespace QuorvaneAPIAcceptor {

// The client's one runtime context; lives for the whole process.
runtime::ClientContext& clientContext();

// The client's settings: basePath, customHeaders, credential, requestBuilderFactory,
// apiResponseQueue (each with a setter), read and written under a lock.
using QuorvaneAPIAcceptorAPI = runtime::APISettingsFacade<&clientContext>;
using CodableHelper = runtime::CodableHelperFacade<&clientContext>;
using Configuration = runtime::ConfigurationFacade<&clientContext>;
using JSONEncodingHelper = runtime::JSONEncodingHelperFacade<&clientContext>;
using JSONDataEncoding = runtime::JSONDataEncoding;

template <typename T>
using RequestBuilder = runtime::RequestBuilder<T>;
using RequestBuilderFactory = runtime::RequestBuilderFactory;
using APIHelper = runtime::APIHelper;
template <typename T>
using Response = runtime::Response<T>;
using ErrorResponse = runtime::ErrorResponse;
using RequestTask = runtime::RequestTask;
using DownloadException = runtime::DownloadException;
using DecodableRequestBuilderError = runtime::DecodableRequestBuilderError;
using OpenISO8601DateFormatter = runtime::OpenISO8601DateFormatter;
using Validator = runtime::Validator;
using StringRule = runtime::StringRule;
template <typename T>
using NumericRule = runtime::NumericRule<T>;
using ArrayRule = runtime::ArrayRule;
using StringValidationErrorKind = runtime::StringValidationErrorKind;
using NumericValidationErrorKind = runtime::NumericValidationErrorKind;
using ArrayValidationErrorKind = runtime::ArrayValidationErrorKind;
template <typename Kind>
using ValidationError = runtime::ValidationError<Kind>;

// The query value of one of this client's records (found by argument-dependent lookup).
template <runtime::Record T>
std::expected<std::string, runtime::EncodingError> queryValue(const T& record) {
    return runtime::recordQueryValue(record, clientContext().codableHelper);
}

// The query value of any operation parameter (text, flag, integer, bytes or record), through
// this client's JSON writer for records.
template <typename T>
std::expected<runtime::ParameterValue, runtime::EncodingError> queryParameter(const T& value) {
    return runtime::queryParameter(value, clientContext().codableHelper);
}

}  // namespace QuorvaneAPIAcceptor
